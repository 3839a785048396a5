// Level codes: both kinds round-trip, every shipped level's code names the same level, a 9x12
// level fits in 200 characters, and bad codes (random, mutated, cut, unknown versions) give one
// LevelCodeError each, never a crash or a record that fails the record check.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "generation/level_code.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_pack_data.hpp"
#include "puzzle/level_factory.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora {
namespace {

// Two records count as equal in these tests when their JSON texts match, so a failed comparison
// prints both of them in readable form.
std::string Text(const SerializedLevelModel& record) {
    return ToJsonText(record);
}

// A code that decodes to the other kind is noted as a failure and gives back an empty record, so
// the caller's comparison still runs instead of std::get throwing. A LevelCodeError is not caught
// here and fails the calling test.
SerializedLevelModel DecodeRecord(const std::string& code) {
    DecodedLevelCode decoded = DecodeLevelCode(code);
    EXPECT_TRUE(std::holds_alternative<SerializedLevelModel>(decoded)) << code;
    return std::holds_alternative<SerializedLevelModel>(decoded) ? std::get<SerializedLevelModel>(decoded)
                                                                 : SerializedLevelModel{};
}

SerializedTileModel Tile(Point2D at, int32_t id, TileType type, int32_t rotation,
                         std::vector<ConnectionLayer> layers) {
    SerializedTileModel t;
    t.position = at;
    t.id = id;
    t.tileType = type;
    t.rotation = rotation;
    t.connectionLayers = std::move(layers);
    return t;
}

// A small record as the editor writes it: column order, ids x * height + y, values 0.
SerializedLevelModel EditorStyleRecord() {
    SerializedLevelModel r;
    // With height 2 the id of a cell is x * 2 + y: (1, 1) gets 3 and (2, 1) gets 5. The cells (1,
    // 0) and (2, 0) hold no tile, so ids 2 and 4 are skipped.
    r.size = {3, 2};
    r.stars = 1;
    r.serializedTiles = {
        Tile({0, 0}, 0, TileType::Source, 1, {ConnectionLayer(0, 2, {Point2D::N})}),
        Tile({0, 1}, 1, TileType::Standard, 3, {ConnectionLayer(0, 0, {Point2D::E, Point2D::S})}),
        Tile({1, 1}, 3, TileType::Multicolor, 0,
             {ConnectionLayer(0, 0, {Point2D::N, Point2D::S}),
              ConnectionLayer(0, 0, {Point2D::E, Point2D::W})}),
        Tile({2, 1}, 5, TileType::Star, 2, {ConnectionLayer(0, 0, {Point2D::W})}),
    };
    return r;
}

std::vector<LevelGeneratorParameters> ShippedSets() {
    return LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params");
}

TEST(LevelCode, GeneratedCodesRoundTrip) {
    EXPECT_EQ(EncodeLevelCode(GeneratedLevelCode{4, 81234}), "V1-4-81234");
    // The blanks in front and the newline behind must not change the result, as happens when a
    // code is pasted.
    const DecodedLevelCode decoded = DecodeLevelCode("  V1-4-81234\n");
    ASSERT_TRUE(std::holds_alternative<GeneratedLevelCode>(decoded));
    EXPECT_EQ(std::get<GeneratedLevelCode>(decoded), (GeneratedLevelCode{4, 81234}));
    // A negative set id would print as "V1--1-3", a form the decoder refuses (see "V1--4-5" in the
    // bad codes), so the encoder has to throw instead.
    EXPECT_THROW(EncodeLevelCode(GeneratedLevelCode{-1, 3}), LevelCodeError);
}

TEST(LevelCode, RecordsRoundTripWithEveryField) {
    SerializedLevelModel usual = EditorStyleRecord();
    // The same level written in an unusual way: tiles out of order, ids by index, sides out of
    // order, live values, conflicted values and distances, an extra layer, a target on a star.
    SerializedLevelModel unusual = usual;
    // After the swap index 0 is the star, 1 the standard tile, 2 the multicolor tile and 3 the
    // source; the edits below rely on these places.
    std::swap(unusual.serializedTiles[0], unusual.serializedTiles[3]);
    for (size_t i = 0; i < unusual.serializedTiles.size(); ++i)
        unusual.serializedTiles[i].id = static_cast<int32_t>(i);
    unusual.serializedTiles[1].connectionLayers[0].connections = {Point2D::S, Point2D::E};
    unusual.serializedTiles[3].connectionLayers[0].value = 2;
    unusual.serializedTiles[1].connectionLayers[0].conflictedValues = {1, -1};
    unusual.serializedTiles[1].connectionLayers[0].distance = 7;
    unusual.serializedTiles[1].connectionLayers[0].recursivelyChecked = true;
    // The value 300 does not fit in one byte, so a target stored in eight bits would come back
    // changed.
    unusual.serializedTiles[0].connectionLayers[0].targetValue = 300;
    unusual.serializedTiles[0].connectionLayers.push_back(ConnectionLayer(0, 0, {}));
    unusual.id = -12;
    unusual.isTutorial = true;
    for (const SerializedLevelModel& record : {usual, unusual}) {
        const std::string code = EncodeLevelCode(record);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(code.rfind("R1-", 0), 0u) << code;
        EXPECT_EQ(Text(DecodeRecord(code)), Text(record)) << code;
    }
    // Both forms must survive, but the editor's own layout has to cost fewer characters than the
    // one that departs from it.
    EXPECT_LT(EncodeLevelCode(usual).size(), EncodeLevelCode(unusual).size());
}

TEST(LevelCode, EveryShippedLevelsCodeNamesTheSameLevel) {
    const LevelPacksData packs =
        LoadLevelPacksFile(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
    int records = 0, baked = 0;
    for (const LevelPackData& pack : packs.levelPacks)
        for (const auto& entry : pack.levels) {
            // The entry's dynamic type decides which kind of code is tried. A null entry fails
            // both casts and is passed over without being counted.
            if (const auto* record = dynamic_cast<const SerializedLevelModel*>(entry.get())) {
                const SerializedLevelModel plain = *record;  // without the file name
                EXPECT_EQ(Text(DecodeRecord(EncodeLevelCode(plain))), Text(plain));
                ++records;
            } else if (const auto* seed = dynamic_cast<const BakedLevelConfig*>(entry.get())) {
                const GeneratedLevelCode level{seed->parametersID, seed->seed};
                // std::get throws if the code decodes to a record, so a mixed-up kind fails the
                // test as surely as a wrong set or seed does.
                EXPECT_EQ(std::get<GeneratedLevelCode>(DecodeLevelCode(EncodeLevelCode(level))), level);
                ++baked;
            }
        }
    // Without these two counts the test would pass on a pack file that holds no level of one kind,
    // having checked nothing.
    EXPECT_GT(records, 0);
    EXPECT_GT(baked, 0);
}

// A drawn level as the editor writes it: ids x * height + y, sides in N, E, S, W order, values 0.
SerializedLevelModel AsDrawn(SerializedLevelModel record) {
    const Point2D order[] = {Point2D::N, Point2D::E, Point2D::S, Point2D::W};
    for (SerializedTileModel& t : record.serializedTiles) {
        // On a grid 12 high, the tile at (2, 3) gets id 2 * 12 + 3 = 27.
        t.id = t.position.x * record.size.y + t.position.y;
        for (ConnectionLayer& layer : t.connectionLayers) {
            SideList sorted;
            for (const Point2D& side : order)
                if (layer.HasSide(side)) sorted.push_back(side);
            // Building a new layer keeps just the target and the sorted sides. The live value
            // becomes 0, and whatever the constructor is not given returns to its default.
            layer = ConnectionLayer(0, layer.targetValue, sorted);
        }
    }
    return record;
}

TEST(LevelCode, DrawnLevelsOfTheLargestGridFitInTwoHundredCharacters) {
    LevelGeneratorWrapper wrapper(ShippedSets());
    int checked = 0;
    // Candidates can be rejected, so up to 60 seeds are tried and the loop stops early once 12
    // levels have been checked.
    for (int32_t seed = 0; seed < 60 && checked < 12; ++seed) {
        auto level = wrapper.RegenerateLevel(seed, 6);
        if (!level) continue;
        const SerializedLevelModel generated = LevelFactory::SerializeLevelModel(*level);
        // The length limit is meant for the widest grid; if parameter set 6 stopped producing 9
        // columns, the check below would measure smaller levels.
        ASSERT_EQ(generated.size.x, 9);
        // A generated record keeps its own ids and side order; it round-trips at any length.
        EXPECT_EQ(Text(DecodeRecord(EncodeLevelCode(generated))), Text(generated));
        const SerializedLevelModel drawn = AsDrawn(generated);
        const std::string code = EncodeLevelCode(drawn);
        EXPECT_LE(code.size(), 200u) << "seed " << seed << " (" << generated.size.ToString() << "): " << code;
        EXPECT_EQ(Text(DecodeRecord(code)), Text(drawn));
        ++checked;
    }
    EXPECT_GT(checked, 0);
    // Every cell filled with a two-sided tile still fits.
    SerializedLevelModel full;
    // All 9 * 12 = 108 cells are filled, with ids from 0 to 8 * 12 + 11 = 107, a single source at
    // (0, 0) and rotations that change from cell to cell. Only the length is checked for this
    // record, not the round trip.
    full.size = {9, 12};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 12; ++y)
            full.serializedTiles.push_back(
                Tile({x, y}, x * 12 + y, x + y == 0 ? TileType::Source : TileType::Standard, (x + y) % 4,
                     {ConnectionLayer(0, 0, {Point2D::N, Point2D::E})}));
    EXPECT_LE(EncodeLevelCode(full).size(), 200u);
}

// The encoder and the decoder share one length limit: what `EncodeLevelCode` writes is read back,
// and a record too large for a code is refused with the limit named.
TEST(LevelCode, EveryWrittenCodeIsReadBackAndLongerOnesAreRefused) {
    SerializedLevelModel full;
    full.size = {kMaxGridSide, kMaxGridSide};
    for (int x = 0; x < kMaxGridSide; ++x)
        for (int y = 0; y < kMaxGridSide; ++y)
            full.serializedTiles.push_back(
                Tile({x, y}, x * kMaxGridSide + y, x + y == 0 ? TileType::Source : TileType::Standard,
                     (x + y) % 4, {ConnectionLayer(0, 0, {Point2D::N, Point2D::E})}));
    const std::string drawn = EncodeLevelCode(full);
    EXPECT_LE(drawn.size(), kMaxLevelCodeLength);
    EXPECT_EQ(Text(DecodeRecord(drawn)), Text(full));

    // The same grid with ids of its own: every id is written out.
    SerializedLevelModel ownIds = full;
    for (size_t i = 0; i < ownIds.serializedTiles.size(); ++i)
        ownIds.serializedTiles[i].id = static_cast<int32_t>(100000 + 7 * i);
    try {
        const std::string code = EncodeLevelCode(ownIds);
        ADD_FAILURE() << "a code of " << code.size() << " characters was written";
    } catch (const LevelCodeError& e) {
        EXPECT_NE(std::string(e.what()).find("more than the 8192 a code may have"), std::string::npos)
            << e.what();
    }
}

TEST(LevelCode, BadCodesAreOneLineErrors) {
    const std::string good = EncodeLevelCode(EditorStyleRecord());
    std::string flipped = good;
    // The replacement is chosen so that it always differs from the character it overwrites, and
    // both candidates are valid base-64url digits. The text therefore stays well formed and the
    // checksum has to notice the change.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    // The member says is a part of the expected message. An empty one is found in every message,
    // which suits the cut and lengthened codes: they must fail, but which check stops them is left
    // open.
    struct Case {
        std::string code;
        std::string says;
    };
    // The seed 99999999999 is beyond the int32_t maximum of 2147483647. "R1-abcde" has five
    // digits, one more than a full group of four, and a single base-64 digit cannot make up a
    // byte. The 9000 letters also lack a valid prefix, yet the error expected is the one about
    // length.
    const std::vector<Case> cases = {
        {"", "empty"},
        {"   ", "empty"},
        {"X1-abc", "starts with"},
        {"V2-4-81234", "unknown version 2"},
        {"R7-AAAA", "unknown version 7"},
        {"V1-4", "V1-<parameter set>-<seed>"},
        {"V1--4-5", "V1-<parameter set>-<seed>"},
        {"V1-4-99999999999", "V1-<parameter set>-<seed>"},
        {"V1-4-12x", "V1-<parameter set>-<seed>"},
        {"Vx-4-1", "version"},
        {"R1", "version"},
        {"R1-", "too short"},
        {"R1-ab*d", "base-64url"},
        {"R1-abcde", "bad length"},
        {flipped, "checksum"},
        {good.substr(0, good.size() - 3), ""},
        {good + "AAAA", ""},
        {std::string(9000, 'R'), "too long"},
    };
    for (const Case& c : cases) {
        try {
            DecodeLevelCode(c.code);
            ADD_FAILURE() << "'" << c.code.substr(0, 40) << "' was accepted";
        } catch (const LevelCodeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << c.code.substr(0, 40) << ": " << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
    SerializedLevelModel outside = EditorStyleRecord();
    // Position (5, 5) lies outside the 3x2 grid, so the encoder must refuse the record rather than
    // produce a code for it.
    outside.serializedTiles[0].position = {5, 5};
    EXPECT_THROW(EncodeLevelCode(outside), LevelCodeError);
}

// A fuzz-style sweep: random texts, random payloads with a valid checksum, and single-character
// mutations of real codes. The decoder throws LevelCodeError or returns a record that passes the
// record check; nothing else.
TEST(LevelCode, RandomAndMutatedCodesNeverCrashTheDecoder) {
    // A xorshift generator with a fixed start gives the same codes on every run, so a failure can
    // be repeated. The start must not be zero, because shifts and xors would then yield zero
    // forever.
    uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    // The first 64 characters are the base-64url digits and the last four are not. Random texts
    // draw from all 68, while the mutations below take the remainder by 64 and so do not fail
    // merely for a foreign character.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=+/ ";
    // Only LevelCodeError is swallowed; any other exception escapes and fails the test. A decoded
    // record must pass the record check, while a decoded set and seed pair is accepted as it is.
    auto tryDecode = [](const std::string& code) {
        try {
            DecodedLevelCode decoded = DecodeLevelCode(code);
            if (auto* record = std::get_if<SerializedLevelModel>(&decoded)) {
                EXPECT_NO_THROW(CheckLevelRecord(*record, "fuzz")) << code;
            }
        } catch (const LevelCodeError&) {
        }
    };
    std::vector<std::string> seeds = {EncodeLevelCode(EditorStyleRecord())};
    LevelGeneratorWrapper wrapper(ShippedSets());
    // Seeds 0 to 5 are paired with parameter sets 0 to 5. Rejected candidates are left out, so the
    // list holds between one and seven codes.
    for (int32_t seed = 0; seed < 6; ++seed) {
        if (auto level = wrapper.RegenerateLevel(seed, static_cast<int32_t>(seed % 7)))
            seeds.push_back(EncodeLevelCode(LevelFactory::SerializeLevelModel(*level)));
    }
    for (int i = 0; i < 3000; ++i) {
        std::string code = (i % 2 ? "R1-" : "V1-");
        const size_t length = next() % 120;
        for (size_t c = 0; c < length; ++c) code.push_back(alphabet[next() % alphabet.size()]);
        tryDecode(code);
    }
    // Packed bytes with a good checksum reach the unpacker itself.
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> packed(1 + next() % 60);
        for (uint8_t& b : packed) b = static_cast<uint8_t>(next());
        if (i % 3 == 0) packed[0] = static_cast<uint8_t>(packed[0] & 0x0F);  // small grids more often
        // The wrapper adds a matching checksum, without which nearly all random bytes would be
        // stopped before their contents are unpacked.
        tryDecode(WrapPackedLevel(packed));
    }
    for (const std::string& seed : seeds)
        for (int i = 0; i < 1500; ++i) {
            std::string code = seed;
            // Starting at 3 leaves the "R1-" prefix whole, so mutations reach the checks behind
            // it. The position runs from 3 to the last character, and the code must be longer than
            // 3 or the remainder would divide by zero.
            const size_t at = 3 + next() % (code.size() - 3);
            // One character is replaced, removed or inserted. A replacement may happen to draw the
            // same character, which leaves a valid code that should still decode.
            switch (next() % 3) {
                case 0:
                    code[at] = alphabet[next() % 64];
                    break;
                case 1:
                    code.erase(at, 1);
                    break;
                default:
                    code.insert(at, 1, alphabet[next() % 64]);
                    break;
            }
            tryDecode(code);
        }
}

}  // namespace
}  // namespace vora

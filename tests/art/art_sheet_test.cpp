// Checks the game's own art: sprite files, the joins of connection sprites, the colour configurations,
// and (VORA_WRITE_ART_SHEET=1) writes a contact sheet to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/render/image.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

// Loads the sprites and colour configurations from the source tree and measures them. Sprite
// rasterises an SVG; EdgeAlpha and CodeOf read back which sides have an arm; FindWithRotation
// picks a canonical sprite and a turn, which TurnClockwise applies so the result can be compared
// with the wanted code. LoadPalettes feeds the colour tests, which hold contrast and perceived
// distance to fixed minimums. The same lookup, turning and palettes drive Canvas, DrawTile and
// DrawLevel, which paint the optional contact sheet. A code has four characters for north, east,
// south and west, with '1' for an open side.
const fs::path kSprites = fs::path(VORA_SOURCE_DIR) / "assets/sprites";
const fs::path kColorConfigs = fs::path(VORA_SOURCE_DIR) / "assets/visual/color_configs.json";
// Pixel size at which sprites are rasterised for checking. The literal 63.5 in the tests is the
// centre of pixels 0 to 127, so it has to change together with this value.
constexpr int kTile = 128;
// Arm width in pixels at a size of kTile. An exactly centred arm covers pixels 50 to 77 of an
// edge.
constexpr int kArmWidth = 28;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns names without the extension. Directory order is unspecified, so the sort is what keeps
// the icon order on the contact sheet the same from run to run.
std::vector<std::string> SpriteNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kSprites))
        if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Nothing is cached here: each call loads the file again, at the size asked for. Names come
// without folder or extension, as SpriteNames returns them.
Image Sprite(const std::string& name, int size = kTile) {
    return Image::LoadSvg(kSprites / (name + ".svg"), size, size);
}

/// The picture turned `quarters` quarter turns clockwise on screen.
Image TurnClockwise(const Image& image, int quarters) {
    Image out = image;
    // Any integer is first brought into 0..3. The extra + 4 is needed because % keeps the sign in
    // C++: -1 becomes 3, three clockwise turns.
    for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) {
        Image turned(out.Height(), out.Width());
        // One clockwise turn sends pixel (x, y) to (height - 1 - y, x). In a 128-pixel tile the
        // top pixel (64, 0) lands at (127, 64) on the right edge, so north becomes east. Width and
        // height swap, as the size of the new image shows.
        for (int y = 0; y < out.Height(); ++y)
            for (int x = 0; x < out.Width(); ++x) turned.SetPixel(out.Height() - 1 - y, x, out.Pixel(x, y));
        out = turned;
    }
    return out;
}

// ------------------------------------------------------------------------------------------ edges

/// Alpha along one tile edge (0 N, 1 E, 2 S, 3 W), in the order that runs through the edge's midpoint.
std::vector<int> EdgeAlpha(const Image& image, int side) {
    std::vector<int> alpha;
    // Expects a square image: the width also serves as the length of the vertical edges and as the
    // position of the bottom row. Horizontal edges are read left to right, vertical ones top to
    // bottom.
    const int last = image.Width() - 1;
    for (int i = 0; i < image.Width(); ++i) {
        switch (side) {
            case 0:
                alpha.push_back(image.Pixel(i, 0).a);
                break;
            case 1:
                alpha.push_back(image.Pixel(last, i).a);
                break;
            case 2:
                alpha.push_back(image.Pixel(i, last).a);
                break;
            default:
                alpha.push_back(image.Pixel(0, i).a);
                break;
        }
    }
    return alpha;
}

/// "1" for every side whose midpoint is covered by an opaque arm, over N, E, S, W.
std::string CodeOf(const Image& image) {
    std::string code;
    // Samples one pixel per side, index 64 of a 128-pixel edge. The true middle lies between 63
    // and 64, and a turn can map one onto the other, but an arm 28 pixels wide covers both.
    for (int side = 0; side < 4; ++side) code += EdgeAlpha(image, side)[image.Width() / 2] >= 128 ? '1' : '0';
    return code;
}

/// Every "1" moves one place clockwise (N to E, E to S, ...).
std::string RotateCode(const std::string& code) {
    // The new north is the old west, the new east the old north, and so on: "1000" becomes "0100".
    return std::string{code[3], code[0], code[1], code[2]};
}

struct Match {
    std::string code;  // entry found
    int quarters = 0;  // clockwise quarter turns of its sprite
};

/// First entry of `entries` matching `code`, trying the code turned 0..3 times; turns as the tile views do.
std::optional<Match> FindWithRotation(const std::vector<std::string>& entries, std::string code) {
    // The code is tried as given first, so an exact entry wins over a turned one. Reaching an
    // entry took i clockwise turns of the code, so its sprite needs the remaining 4 - i to come
    // back. For "0110" among the standard entries the tries are 0110, 0011, 1001 and 1100; the
    // last matches at i = 3, which gives one clockwise turn of the 1100 sprite.
    for (int i = 0; i < 4; ++i) {
        if (std::find(entries.begin(), entries.end(), code) != entries.end()) return Match{code, (4 - i) % 4};
        code = RotateCode(code);
    }
    // With the standard entries this is reached for "0000"; with the multicolour entries also for
    // codes such as "1110" that do not have exactly two open sides.
    return std::nullopt;
}

// One entry per shape. Their turns give 4 + 4 + 2 + 4 + 1 = 15 codes, which is every set of
// connections except the empty one.
const std::vector<std::string> kStandardEntries = {"1000", "1100", "1010", "1110", "1111"};
// Both straight codes are listed although each is a turn of the other. They lead to different
// sprites, and since an exact match is tried first, each keeps its own without a turn.
const std::vector<std::string> kMultiEntries = {"1010", "0101", "1100", "0011"};
// Callers look up codes found in kMultiEntries here with at(), which throws for an absent key, so
// a code added there needs a sprite here as well.
const std::map<std::string, std::string> kMultiSprites = {{"1010", "multi_bridge_under"},
                                                          {"0101", "multi_bridge_over"},
                                                          {"1100", "multi_corner_ne"},
                                                          {"0011", "multi_corner_sw"}};

// ------------------------------------------------------------------------------------------ files

TEST(SpriteFilesTest, EverySpriteIsSelfContainedCentredAndDrawsSomething) {
    const std::vector<std::string> names = SpriteNames();
    // A floor on the count, so that a nearly empty folder cannot pass by giving the loop little to
    // check.
    ASSERT_GE(names.size(), 40u);
    const std::regex viewBox(R"re(viewBox="0 0 (128 128|96 96)")re");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string text = ReadText(kSprites / (name + ".svg"));
        EXPECT_TRUE(std::regex_search(text, viewBox));
        // The SVG namespace is a name, not a reference; anything else that points outside the file is banned.
        const std::string ns = R"(xmlns="http://www.w3.org/2000/svg")";
        // Has to happen before the search below, because the namespace itself contains "http:",
        // which is on the banned list.
        if (const auto at = text.find(ns); at != std::string::npos) text.erase(at, ns.size());
        for (const char* banned : {"<script", "<image", "<text", "<style", "<foreignObject", "href",
                                   "@import", "data:", "http:", "https:"})
            EXPECT_EQ(text.find(banned), std::string::npos) << banned;
        // Each search resumes one character after the last hit, so every url( in the file is
        // looked at. Comparing five characters demands the # of a local reference.
        for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1))
            EXPECT_EQ(text.compare(at, 5, "url(#"), 0) << "only references inside the file";

        const Image image = Sprite(name);
        // Bounding box of the pixels with alpha 32 or more; fainter ones do not shift the measured
        // centre. Starting the minimums at kTile and the maximums at -1 lets the first covered
        // pixel set all four.
        int minX = kTile, minY = kTile, maxX = -1, maxY = -1, covered = 0;
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
                if (image.Pixel(x, y).a >= 32) {
                    ++covered;
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        // More than one percent of the tile: 16384 / 100 is 163 in integer arithmetic, so at least
        // 164 pixels must be covered.
        EXPECT_GT(covered, kTile * kTile / 100);
        // Connection sprites are placed by their edges; everything else sits in the middle.
        if (name.starts_with("conn_") || name.starts_with("multi_")) continue;
        // A box over pixels 10 to 117 has its centre at exactly 63.5. The centre may lie up to 6
        // pixels off on either axis.
        EXPECT_NEAR((minX + maxX) / 2.0, 63.5, 6.0);
        EXPECT_NEAR((minY + maxY) / 2.0, 63.5, 6.0);
    }
}

TEST(SpriteFilesTest, ReadmeListsExactlyTheSpriteFiles) {
    const std::string readme = ReadText(kSprites / "README.md");
    std::set<std::string> listed;
    // A name counts as listed only in backticks, with the .svg ending, and made of lower-case
    // letters, digits and underscores. The set comparison then fails both for a file without an
    // entry and for an entry without a file.
    const std::regex file(R"(`([a-z0-9_]+)\.svg`)");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), file); it != std::sregex_iterator();
         ++it)
        listed.insert((*it)[1]);
    const std::vector<std::string> names = SpriteNames();
    EXPECT_EQ(listed, std::set<std::string>(names.begin(), names.end()));
}

// ------------------------------------------------------------------------------------------ connections

struct ArmCase {
    std::string sprite;
    std::string code;
};

// Pairs each connection sprite with the code its unturned picture should show. Five standard and
// four multicolour sprites in two states make 18 cases, with names such as conn_1100_off.
std::vector<ArmCase> ArmCases() {
    std::vector<ArmCase> cases;
    for (const char* state : {"off", "on"}) {
        for (const std::string& code : kStandardEntries)
            cases.push_back({"conn_" + code + "_" + state, code});
        for (const auto& [code, sprite] : kMultiSprites) cases.push_back({sprite + "_" + state, code});
    }
    return cases;
}

// Open sides carry one arm of the common width centred on the midpoint; nothing else touches an edge, so
// neighbouring tiles join without seams or stray marks.
TEST(ConnectionArtTest, ArmsReachTheEdgeMidpointsWithOneWidth) {
    for (const ArmCase& c : ArmCases()) {
        SCOPED_TRACE(c.sprite);
        const Image image = Sprite(c.sprite);
        EXPECT_EQ(CodeOf(image), c.code);
        for (int side = 0; side < 4; ++side) {
            SCOPED_TRACE(side);
            const std::vector<int> alpha = EdgeAlpha(image, side);
            // First and last pixel with alpha of at least 128. Both stay -1 on an edge that has
            // none, which is what a closed side must give.
            int first = -1, last = -1;
            for (int i = 0; i < kTile; ++i)
                if (alpha[i] >= 128) {
                    if (first < 0) first = i;
                    last = i;
                }
            if (c.code[side] == '1') {
                ASSERT_GE(first, 0);
                // Pixels 50 to 77 give 77 - 50 + 1 = 28 and a centre of 63.5. Both figures come
                // from the two ends alone, so the loop below is needed to notice a hole between
                // them.
                EXPECT_NEAR(last - first + 1, kArmWidth, 1);
                EXPECT_NEAR((first + last) / 2.0, 63.5, 1.0);
                for (int i = first; i <= last; ++i) EXPECT_GE(alpha[i], 128) << "gap in the arm at " << i;
            } else {
                EXPECT_EQ(first, -1);
            }
            // A soft halo may spread a little beside an arm, but no further.
            for (int i = 0; i < kTile; ++i) {
                // The limit is 28 / 2 + 12 = 26, so pixels 0 to 37 and 90 to 127 must be fully
                // transparent, on open and closed sides alike. Nearer the middle of a closed side,
                // alpha below 128 is still accepted.
                if (std::abs(i - 63.5) > kArmWidth / 2 + 12) {
                    EXPECT_EQ(alpha[i], 0) << "mark on the edge at " << i;
                }
            }
        }
    }
}

// The views find a sprite by turning the code and then turn the sprite back; the drawn arms must then be
// exactly the tile's connections, for every connection set.
TEST(ConnectionArtTest, LookupTurnsTheCanonicalSpritesOntoEveryCode) {
    // 1 to 15 are the non-empty connection sets. North is the highest bit, so bits = 6 gives
    // "0110".
    for (int bits = 1; bits < 16; ++bits) {
        std::string code;
        for (int side = 0; side < 4; ++side) code += (bits >> (3 - side)) & 1 ? '1' : '0';
        SCOPED_TRACE(code);
        const std::optional<Match> match = FindWithRotation(kStandardEntries, code);
        ASSERT_TRUE(match.has_value());
        for (const char* state : {"_off", "_on"})
            EXPECT_EQ(CodeOf(TurnClockwise(Sprite("conn_" + match->code + state), match->quarters)), code);
    }
}

// Both layers of a multicolour tile turn by the first layer's match; the second layer must still land on
// its own connections, and the layers never cover each other, so drawing order does not matter.
TEST(ConnectionArtTest, MulticolourLayersLandOnTheirCodesWithoutOverlap) {
    // The two codes of a tile share no side and together open all four. Each pair appears in both
    // orders, because the first layer alone decides the turn.
    const std::vector<std::pair<std::string, std::string>> tiles = {{"1010", "0101"}, {"0101", "1010"},
                                                                    {"1100", "0011"}, {"0011", "1100"},
                                                                    {"0110", "1001"}, {"1001", "0110"}};
    for (const auto& [first, second] : tiles) {
        SCOPED_TRACE(first + "/" + second);
        const std::optional<Match> one = FindWithRotation(kMultiEntries, first);
        const std::optional<Match> two = FindWithRotation(kMultiEntries, second);
        ASSERT_TRUE(one && two);
        for (const char* state : {"_off", "_on"}) {
            const Image a = TurnClockwise(Sprite(kMultiSprites.at(one->code) + state), one->quarters);
            // Turned by one->quarters and not by the second match's own turn, just as DrawTile
            // does. For "0110" with "1001" the entries found are 0011 and 1100, and three
            // clockwise turns bring both home.
            const Image b = TurnClockwise(Sprite(kMultiSprites.at(two->code) + state), one->quarters);
            EXPECT_EQ(CodeOf(a), first);
            EXPECT_EQ(CodeOf(b), second);
            // Counts pixels where both layers have alpha of at least 128, so fainter halos may
            // still lie over each other.
            int overlap = 0;
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x) overlap += a.Pixel(x, y).a >= 128 && b.Pixel(x, y).a >= 128;
            EXPECT_EQ(overlap, 0);
        }
    }
}

// ------------------------------------------------------------------------------------------ colours

struct Rgba {
    // Defaults to opaque white, which leaves a sprite unchanged when used as a tint. The default
    // argument of Canvas::Draw relies on that.
    double r = 1, g = 1, b = 1, a = 1;
};

// The order of the on colours carries meaning, since an energy value minus one is the index. The
// conflicted colours are the two ends between which DrawTile blends.
struct Palette {
    std::string name;
    std::vector<Rgba> on;
    std::vector<Rgba> conflicted;
    Rgba off;
    Rgba background;
};

// Accepts only numbers from 0 to 1. A channel of 1.2, or one written on a 0 to 255 scale such as
// 128, throws instead of being clamped, and the message names the channel.
Rgba ColourFrom(const Json& j) {
    if (!j.is_object()) throw std::runtime_error("colour is not an object");
    Rgba c;
    double* channels[] = {&c.r, &c.g, &c.b, &c.a};
    const char* keys[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        const Json& v = j.at(keys[i]);
        if (!v.is_number()) throw std::runtime_error(std::string("channel ") + keys[i] + " is not a number");
        *channels[i] = v.get<double>();
        if (*channels[i] < 0 || *channels[i] > 1)
            throw std::runtime_error(std::string("channel ") + keys[i] + " outside 0..1");
    }
    return c;
}

// Keeps the order of the file, which matters because callers take front() as the default skin. The
// first malformed entry ends the load with an exception, so a partly filled list is never
// returned.
std::vector<Palette> LoadPalettes() {
    const Json doc = Json::parse(ReadText(kColorConfigs));
    std::vector<Palette> palettes;
    for (const Json& config : doc.at("colorConfigs")) {
        Palette p;
        p.name = config.at("name").get<std::string>();
        for (const Json& c : config.at("foregroundOnColors")) p.on.push_back(ColourFrom(c));
        for (const Json& c : config.at("conflictedColors")) p.conflicted.push_back(ColourFrom(c));
        p.off = ColourFrom(config.at("foregroundOffColor"));
        p.background = ColourFrom(config.at("backgroundColor"));
        // Runs before the next check, which reads the texture name as a string and looks for its
        // sprite file.
        if (!config.at("backgroundTexture").is_string() || !config.at("particles").is_array())
            throw std::runtime_error("texture or particles malformed in " + p.name);
        if (!fs::exists(kSprites / (config.at("backgroundTexture").get<std::string>() + ".svg")))
            throw std::runtime_error("background texture of " + p.name + " has no sprite");
        palettes.push_back(p);
    }
    return palettes;
}

// Turns a stored sRGB channel into linear light; 0.5 becomes about 0.214. The vision matrices and
// the luminance weights apply to linear values, so both Seen and Contrast convert first.
double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

// Dichromat simulation in linear RGB (Vienot, Brettel and Mollon, 1999).
const Mat3 kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// The first two rows are equal, so red and green come out the same: pure red becomes about (0.112,
// 0.112, 0.004). Each row adds up to 1, which leaves greys unchanged.
const Mat3 kProtanopia = {{{0.11238, 0.88762, 0.0}, {0.11238, 0.88762, 0.0}, {0.00401, -0.00401, 1.0}}};
const Mat3 kDeuteranopia = {{{0.29275, 0.70725, 0.0}, {0.29275, 0.70725, 0.0}, {-0.02234, 0.02234, 1.0}}};

// The clamp is needed because the matrices have negative terms: pure green through kProtanopia
// gives a blue of -0.004, which becomes 0. Alpha is ignored.
Vec3 Seen(const Rgba& c, const Mat3& m) {
    const Vec3 lin = {Linear(c.r), Linear(c.g), Linear(c.b)};
    Vec3 out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
    return out;
}

/// CIELAB (D65) of a linear RGB colour.
Vec3 Lab(const Vec3& l) {
    // Dividing x and z by 0.95047 and 1.08883 relates them to the white point; the weights of y
    // already add up to 1. White therefore comes out at L = 100 with the other two values close to
    // 0.
    const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
    const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
    const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        // A cube root above (6/29)^3, about 0.0089, and a straight line below it; the two meet
        // without a jump. Black gives f(0) = 4/29, so L = 116 * 4/29 - 16 = 0.
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Both colours pass through the same simulated vision before the straight-line distance in Lab is
// taken. The result is 0 for colours that look identical and does not depend on the argument
// order.
double DeltaE(const Rgba& a, const Rgba& b, const Mat3& vision) {
    const Vec3 la = Lab(Seen(a, vision)), lb = Lab(Seen(b, vision));
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// Runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black against white. Taking the larger
// value as numerator makes the argument order irrelevant, and the 0.05 keeps the divisor above
// zero.
double Contrast(const Rgba& a, const Rgba& b) {
    const auto lum = [](const Rgba& c) {
        return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Compares each unordered pair once and returns the closest. With fewer than two colours the
// result stays 1e9 and would meet any minimum, so the number of colours needs a check of its own.
double MinPairDistance(const std::vector<Rgba>& colours, const Mat3& vision) {
    double best = 1e9;
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            best = std::min(best, DeltaE(colours[i], colours[j], vision));
    return best;
}

TEST(ColorConfigTest, EveryConfigIsCompleteWithDefaultFirst) {
    std::vector<Palette> palettes;
    ASSERT_NO_THROW(palettes = LoadPalettes());
    // Ends the test on a short list, so front() below has an element to return.
    ASSERT_GE(palettes.size(), 3u);
    EXPECT_EQ(palettes.front().name, "default");
    std::set<std::string> names;
    for (const Palette& p : palettes) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(names.insert(p.name).second) << "duplicate name";
        EXPECT_GE(p.on.size(), 6u);
        // Exactly two, because the pulse in DrawTile blends from the first to the last of them.
        EXPECT_EQ(p.conflicted.size(), 2u);
        // Skins other than the default are decorative, but must still read on their own board.
        for (const Rgba& c : p.on) EXPECT_GE(Contrast(c, p.background), 3.0);
        EXPECT_GE(MinPairDistance(p.on, kIdentity), 15.0);
        EXPECT_GE(Contrast(p.off, p.background), 1.5) << "off connections vanish into the tiles";
    }
}

// Figures documented in docs/art.md; energy colours must stay apart for red-green colour-blind players.
TEST(ColorConfigTest, DefaultPaletteStaysDistinctForColourBlindPlayers) {
    // Copies the first palette while the temporary vector still exists; a reference would dangle
    // after this statement.
    const Palette p = LoadPalettes().front();
    struct Vision {
        const char* name;
        const Mat3* matrix;
        double minimum;
    };
    // The limit between energy colours is 30 for normal vision and 15 for the two simulated ones,
    // where red and green merge and distances shrink. The limits of 20 inside the loop are the
    // same for all three.
    for (const Vision& v : {Vision{"normal", &kIdentity, 30}, Vision{"protanopia", &kProtanopia, 15},
                            Vision{"deuteranopia", &kDeuteranopia, 15}}) {
        SCOPED_TRACE(v.name);
        EXPECT_GE(MinPairDistance(p.on, *v.matrix), v.minimum);
        for (const Rgba& c : p.on)
            EXPECT_GE(DeltaE(c, p.off, *v.matrix), 20) << "energy looks like no energy";
        // The pulse ends must not pass for an energy colour.
        for (const Rgba& alarm : p.conflicted)
            for (const Rgba& c : p.on) EXPECT_GE(DeltaE(alarm, c, *v.matrix), 20);
    }
    // Stricter than the 3.0 that the completeness test asks of every skin.
    for (const Rgba& c : p.on) EXPECT_GE(Contrast(c, p.background), 4.0);
}

// ------------------------------------------------------------------------------------------ contact sheet

/// Straight-alpha drawing onto an opaque picture, with the tint and blend modes the tile views use.
class Canvas {
public:
    // Every pixel starts with alpha 255 and Draw writes 255 as well, so the picture stays opaque
    // and blending never has to consider the alpha underneath.
    Canvas(int width, int height, Rgba fill) : image_(width, height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image_.SetPixel(x, y, ToColor(fill));
    }

    void Draw(const Image& sprite, int left, int top, Rgba tint = {}, int quarters = 0,
              bool additive = false) {
        const Image turned = TurnClockwise(sprite, quarters);
        for (int y = 0; y < turned.Height(); ++y)
            for (int x = 0; x < turned.Width(); ++x) {
                const int tx = left + x, ty = top + y;
                // Pixels outside the picture are skipped, so a sprite may hang over an edge or
                // start at a negative position. The cut is silent, which matters for the fixed
                // size of the contact sheet.
                if (tx < 0 || ty < 0 || tx >= image_.Width() || ty >= image_.Height()) continue;
                const Color s = turned.Pixel(x, y);
                // The tint's alpha scales the sprite's own: 51 / 255 * 0.5 = 0.1.
                const double a = s.a / 255.0 * tint.a;
                if (a <= 0) continue;
                const Color d = image_.Pixel(tx, ty);
                const auto mix = [&](std::uint8_t dc, std::uint8_t sc, double t) {
                    const double src = sc / 255.0 * t;
                    // With a = 0.2, a sprite value of 200 over 100 gives 80 + 40 = 120 in normal
                    // mode and 100 + 40 = 140 in additive mode. Additive sums and tints above 1
                    // can exceed the range, so the clamp must come before the conversion to a
                    // byte.
                    const double out = additive ? dc / 255.0 + src * a : dc / 255.0 * (1 - a) + src * a;
                    return static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0, 1.0) * 255));
                };
                image_.SetPixel(
                    tx, ty, Color{mix(d.r, s.r, tint.r), mix(d.g, s.g, tint.g), mix(d.b, s.b, tint.b), 255});
            }
    }

    const Image& Picture() const { return image_; }

private:
    static Color ToColor(Rgba c) {
        const auto ch = [](double v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        };
        return {ch(c.r), ch(c.g), ch(c.b), 255};
    }
    Image image_;
};

// A t of 0 gives a and 1 gives b, with alpha blended too; t itself is not clamped.
Rgba Blend(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba WithAlpha(Rgba c, double a) {
    return {c.r, c.g, c.b, a};
}
/// The dark centre of sources and lit destinations: tile background plus a little of the energy colour.
Rgba GlowInto(Rgba background, Rgba colour, double glowAlpha = 0.3) {
    // A channel may pass 1, for example 0.9 + 0.3 * 1 = 1.2. Canvas::Draw takes such a tint and
    // clamps the blended result.
    return {background.r + glowAlpha * colour.r, background.g + glowAlpha * colour.g,
            background.b + glowAlpha * colour.b, 1};
}
Rgba Darker(Rgba c, double f) {
    return {c.r * f, c.g * f, c.b * f, 1};
}

enum class Kind { Standard, Source, Destination, Wifi, Star, Forced, Multi };

// The tables below fill this by position, so the field order matters. In {Kind::Multi, "1010", 3,
// 0, "0101", 1} the 0 stands in for target, which has to be given to reach the second layer.
struct MockTile {
    Kind kind;
    std::string code;
    int colour;           // energy value: 0 none, k palette entry k - 1, -1 conflicted
    int target = 0;       // destination and forced colour: the colour asked for
    std::string code2{};  // multicolour second layer
    int colour2 = 0;
};

/// Draws one tile the way the views layer it: background, glow, connections, special sprites.
void DrawTile(Canvas& canvas, const Palette& p, const MockTile& t, int left, int top, int size,
              double pulse = 0.2) {
    // A positive value must not exceed the number of on colours. The contact sheet goes up to 7,
    // so the default palette needs at least seven; the mock levels, drawn with every skin, stay at
    // 3 or below.
    const auto colourOf = [&](int value) {
        if (value < 0) return Blend(p.conflicted.front(), p.conflicted.back(), pulse);
        return value == 0 ? p.off : p.on[static_cast<std::size_t>(value - 1)];
    };
    canvas.Draw(Sprite("tile_background", size), left, top, p.background);
    const Rgba colour = colourOf(t.colour);
    const std::vector<std::string>& entries = t.kind == Kind::Multi ? kMultiEntries : kStandardEntries;
    const std::optional<Match> match = FindWithRotation(entries, t.code);
    // A code without a match, such as "0000", leaves only the tile background.
    if (!match) return;
    // Among standard tiles only those with three or four arms glow: "1011" does, "1100" does not.
    // The colour > 0 test below also leaves the glow off conflicted tiles.
    const bool glow = t.kind != Kind::Multi &&
                      (t.kind != Kind::Standard || std::count(t.code.begin(), t.code.end(), '1') > 2);
    if (glow && t.colour > 0) canvas.Draw(Sprite("glow", size), left, top, WithAlpha(colour, 0.55), 0, true);
    // Uses the _on sprite for any value but 0, so a conflicted layer at -1 counts as energised.
    // Each layer brings its own value, which lets one multicolour tile show two colours.
    const auto layer = [&](const std::string& entry, int value, int quarters) {
        const std::string base = t.kind == Kind::Multi ? kMultiSprites.at(entry) : "conn_" + entry;
        canvas.Draw(Sprite(base + (value != 0 ? "_on" : "_off"), size), left, top, colourOf(value), quarters);
    };
    layer(match->code, t.colour, match->quarters);
    if (t.kind == Kind::Multi) {
        // Only the entry of this match is used; the turn stays that of the first layer, as in the
        // multicolour test above.
        const std::optional<Match> second = FindWithRotation(kMultiEntries, t.code2);
        if (second) layer(second->code, t.colour2, match->quarters);
    }
    const bool lit = t.colour != 0;
    switch (t.kind) {
        case Kind::Source:
            canvas.Draw(Sprite("source_background", size), left, top, colour);
            canvas.Draw(Sprite("source_foreground", size), left, top, GlowInto(p.background, colour));
            break;
        case Kind::Destination: {
            // Read before the lit check, so a destination needs a target of at least 1 even when
            // it is lit.
            const Rgba want = p.on[static_cast<std::size_t>(t.target - 1)];
            if (lit) {
                canvas.Draw(Sprite("destination_background_on", size), left, top, colour);
                canvas.Draw(Sprite("destination_foreground", size), left, top,
                            GlowInto(p.background, colour));
            } else {
                canvas.Draw(Sprite("destination_background_off", size), left, top, p.off);
                // Unlit, the centre carries the colour asked for; lit, it carries a dark glow of
                // the colour received.
                canvas.Draw(Sprite("destination_foreground", size), left, top, want);
            }
            break;
        }
        case Kind::Wifi:
        case Kind::Star:
            canvas.Draw(Sprite(t.kind == Kind::Wifi ? "wireless" : "star", size), left, top,
                        lit ? colour : p.off);
            break;
        case Kind::Forced:
            canvas.Draw(Sprite("forced_color", size), left, top,
                        lit ? colour : p.on[static_cast<std::size_t>(t.target - 1)]);
            break;
        default:
            break;
    }
}

/// A small solved-in-part level: two sources, a wireless relay, a lit star and one that is still off.
const std::vector<MockTile> kMockLevel = {
    {Kind::Source, "0100", 1}, {Kind::Forced, "0101", 1, 1}, {Kind::Standard, "0011", 1},
    {Kind::Wifi, "0010", 2},   {Kind::Standard, "0110", 1},  {Kind::Standard, "1011", 1},
    {Kind::Source, "1000", 2}, {Kind::Star, "0100", 0},      {Kind::Destination, "1000", 1, 1},
};
/// A second layout: two colours crossing on multicolour tiles, and two colours meeting in a conflict.
const std::vector<MockTile> kMockLevel2 = {
    {Kind::Source, "0010", 3},
    {Kind::Source, "0010", 2},
    {Kind::Standard, "1100", 0},
    {Kind::Multi, "1010", 3, 0, "0101", 1},
    {Kind::Multi, "1100", 2, 0, "0011", 1},
    {Kind::Standard, "1011", -1},
    {Kind::Destination, "1000", 3, 3},
    {Kind::Source, "1100", 1},
    {Kind::Standard, "1001", -1},
};

/// Draws a 3x3 level centred in a board of 5x5 cells whose top-left corner is (left, top).
void DrawLevel(Canvas& canvas, const Palette& p, const std::vector<MockTile>& tiles, int left, int top,
               int size) {
    // All 25 cells are painted before the first tile, so the tiles lie over them.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            canvas.Draw(Sprite("board_cell", size), left + x * size, top + y * size,
                        WithAlpha(p.background, 0.5));
    // Tile i goes to column 1 + i % 3 and row 1 + i / 3, which leaves a rim one cell wide; i = 5
    // lands in column 3, row 2. A tenth tile would fall into the bottom rim.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        DrawTile(canvas, p, tiles[i], left + (1 + static_cast<int>(i % 3)) * size,
                 top + (1 + static_cast<int>(i / 3)) * size, size);
}

TEST(ArtSheetTest, WritesTheContactSheetWhenAsked) {
    const char* flag = std::getenv("VORA_WRITE_ART_SHEET");
    // Only the exact text 1 starts the drawing; a value such as "true" still skips.
    if (!flag || std::string(flag) != "1") GTEST_SKIP() << "set VORA_WRITE_ART_SHEET=1 to write the sheet";
    const std::vector<Palette> palettes = LoadPalettes();
    const Palette& p = palettes.front();
    // Eleven tiles at a pitch of 144 give a width of 80 + 1584 = 1664. The height does not follow
    // the content: with three rows of icons the last boards end at 616 + 360 + 664 + 320 = 1960. A
    // fourth row adds 110 and passes 2010, where Draw cuts the boards off, so kHeight has to grow
    // with the icons.
    constexpr int kPitch = 144, kMargin = 40, kWidth = kMargin * 2 + kPitch * 11, kHeight = 2010;
    Canvas canvas(kWidth, kHeight, Darker(p.background, 0.62));
    const auto at = [&](int column) { return kMargin + column * kPitch; };

    // Connections: off, then energised in the palette order.
    int top = kMargin;
    // Off tiles take columns 0 to 4 and lit ones columns 6 to 10, in colours 1 to 5; column 5
    // stays free.
    for (std::size_t i = 0; i < kStandardEntries.size(); ++i) {
        DrawTile(canvas, p, {Kind::Standard, kStandardEntries[i], 0}, at(static_cast<int>(i)), top, kTile);
        DrawTile(canvas, p, {Kind::Standard, kStandardEntries[i], static_cast<int>(i) + 1},
                 at(static_cast<int>(i) + 6), top, kTile);
    }
    top += kPitch;
    const std::vector<MockTile> row2 = {{Kind::Multi, "1010", 0, 0, "0101", 0},
                                        {Kind::Multi, "1010", 1, 0, "0101", 2},
                                        {Kind::Multi, "0101", 5, 0, "1010", 4},
                                        {Kind::Multi, "1100", 0, 0, "0011", 0},
                                        {Kind::Multi, "1100", 3, 0, "0011", 6},
                                        {Kind::Multi, "0110", 7, 0, "1001", 2},
                                        {Kind::Standard, "1110", -1},
                                        {Kind::Standard, "1010", -1},
                                        {Kind::Standard, "1111", 6},
                                        {Kind::Standard, "1100", 7},
                                        {Kind::Standard, "1000", 4}};
    // The pulse affects only the two conflicted tiles: item 6 shows the first conflict colour and
    // item 7 the last.
    for (std::size_t i = 0; i < row2.size(); ++i)
        DrawTile(canvas, p, row2[i], at(static_cast<int>(i)), top, kTile, i == 6 ? 0.0 : 1.0);
    top += kPitch;
    const std::vector<MockTile> row3 = {{Kind::Source, "1000", 1},         {Kind::Source, "1110", 2},
                                        {Kind::Destination, "1000", 0, 3}, {Kind::Destination, "1000", 3, 3},
                                        {Kind::Wifi, "1000", 0},           {Kind::Wifi, "1010", 5},
                                        {Kind::Star, "1100", 0},           {Kind::Star, "1100", 4},
                                        {Kind::Forced, "1010", 0, 6},      {Kind::Forced, "1010", 6, 6},
                                        {Kind::Destination, "1100", 0, 1}};
    for (std::size_t i = 0; i < row3.size(); ++i)
        DrawTile(canvas, p, row3[i], at(static_cast<int>(i)), top, kTile);
    top += kPitch;
    // Loose sprites: glow (additive), hint outline, win ring, background pieces.
    canvas.Draw(Sprite("glow"), at(0), top, WithAlpha(p.on[1], 1.0), 0, true);
    // The hint outline is drawn over this tile, so the tile has to come first.
    DrawTile(canvas, p, {Kind::Standard, "1100", 0}, at(1), top, kTile);
    canvas.Draw(Sprite("hint"), at(1), top, WithAlpha({1, 1, 1, 1}, 0.75));
    canvas.Draw(Sprite("destination_win"), at(2), top, p.on[0]);
    canvas.Draw(Sprite("tile_background"), at(3), top, p.background);
    canvas.Draw(Sprite("board_cell"), at(4), top, WithAlpha(p.background, 0.9));
    // Palette swatches: energy colours, off colour, conflict ends.
    std::vector<Rgba> swatches = p.on;
    swatches.push_back(p.off);
    swatches.insert(swatches.end(), p.conflicted.begin(), p.conflicted.end());
    // Swatches of 56 pixels stand five to a row at steps of 64, so index 7 sits 128 right and 64
    // down. Two rows fit above the icons, which is room for seven on colours beside the off colour
    // and the two conflict ends.
    for (std::size_t i = 0; i < swatches.size(); ++i)
        canvas.Draw(Sprite("tile_background", 56), at(5) + static_cast<int>(i % 5) * 64,
                    top + static_cast<int>(i / 5) * 64, swatches[i]);
    top += kPitch;

    // Interface icons, white and tinted as the screens would show them.
    std::vector<std::string> icons;
    for (const std::string& name : SpriteNames())
        if (name.starts_with("icon_") || name.starts_with("medal_") || name.starts_with("level_stars_"))
            icons.push_back(name);
    const Rgba gold = {1.0, 0.79, 0.29, 1}, soft = {0.78, 0.82, 0.9, 1};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const int column = static_cast<int>(i % 14), row = static_cast<int>(i / 14);
        Rgba tint = {1, 1, 1, 1};
        if (icons[i] == "icon_coin" || icons[i] == "icon_star_filled" || icons[i].starts_with("level_stars_"))
            tint = gold;
        else if (icons[i] == "icon_lock" || icons[i] == "icon_star_empty")
            tint = soft;
        else if (icons[i] == "icon_gift")
            tint = p.on[2];
        canvas.Draw(Sprite(icons[i], 88), kMargin + column * 110, top + row * 110, tint);
    }
    // Adding 13 before dividing by 14 rounds up to whole rows: 14 icons take one, 15 take two.
    top += 110 * static_cast<int>((icons.size() + 13) / 14) + 30;

    // Mock levels: the default skin large, then every skin small.
    DrawLevel(canvas, p, kMockLevel, kMargin, top, kTile);
    DrawLevel(canvas, p, kMockLevel2, kMargin + kTile * 5 + 24, top, kTile);
    top += kTile * 5 + 24;
    // Starts at 1 because the default skin has just been drawn large. Boards stand 320 + 24 = 344
    // apart, so the fourth ends at 40 + 3 * 344 + 320 = 1392, while a fifth would end at 1736,
    // beyond the width of 1664.
    for (std::size_t s = 1; s < palettes.size(); ++s) {
        const int left = kMargin + static_cast<int>(s - 1) * (64 * 5 + 24);
        // A canvas of its own gives each board the darkened background of its skin. The finished
        // board is opaque, so drawing it onto the sheet replaces the pixels beneath.
        Canvas board(64 * 5, 64 * 5, Darker(palettes[s].background, 0.62));
        DrawLevel(board, palettes[s], s % 2 ? kMockLevel : kMockLevel2, 0, 0, 64);
        canvas.Draw(board.Picture(), left, top);
    }
    const fs::path out = fs::path(VORA_BINARY_DIR) / "art/art-sheet.png";
    canvas.Picture().SavePng(out);
    std::cout << "contact sheet: " << out.string() << "\n";
    EXPECT_TRUE(fs::exists(out));
}

}  // namespace
}  // namespace vora

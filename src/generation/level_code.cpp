/*
 * Converts levels to short text codes and back. A generated level becomes "V" with its parameter
 * set and seed, while a drawn one is packed bit by bit, given a checksum and written in base-64url
 * after "R". `Pack` first asks `ChooseModes` which fields can be derived from others, writes those
 * choices in the header and leaves the derivable fields out. `Unpack` reads the same fields in the
 * same order, so a change to one side needs the same change to the other. Failures reach the
 * caller as `LevelCodeError`, and records are checked both before packing and after unpacking.
 */
#include "generation/level_code.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/log.hpp"
#include "puzzle/level_record_check.hpp"

namespace vora {
namespace {

// Bounds that keep a hostile code from asking for large allocations.
constexpr uint32_t kMaxLayersPerTile = 16;
// Like the layer limit, this is tested when encoding too, so the encoder refuses a record that the
// decoder would reject.
constexpr uint32_t kMaxConflictedValues = 16;

// A reason may quote the code: it is kept escaped for the terminal or panel it reaches.
[[noreturn]] void Fail(const std::string& why) {
    throw LevelCodeError("Level code: " + EscapeControlBytes(why));
}

// --- bits ------------------------------------------------------------------

class BitWriter {
public:
    // Writes the low `count` bits, highest first. A count of 0 writes nothing, which the packed
    // format uses for fields that need no bits.
    void Bits(uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) Bit(((value >> i) & 1u) != 0);
    }
    // `used_` is the number of bits taken in the last byte, and 0 means that the next bit opens a
    // new one. Bits fill from the top, so the unused end of the last byte stays zero, as
    // `ExpectEnd` demands.
    void Bit(bool on) {
        if (used_ == 0) bytes_.push_back(0);
        if (on) bytes_.back() = static_cast<uint8_t>(bytes_.back() | (0x80u >> used_));
        used_ = (used_ + 1) % 8;
    }
    // Exp-Golomb: small numbers take few bits (0 -> 1 bit, 1..2 -> 3 bits).
    void Unsigned(uint32_t value) {
        // The sum is 64 bits wide because the largest 32-bit value plus one would wrap to 0. For
        // value 5, `v` is 6 (binary 110) and `width` is 2, so the bits written are 00110.
        const uint64_t v = static_cast<uint64_t>(value) + 1;
        int width = 0;
        while ((v >> width) > 1) ++width;
        for (int i = 0; i < width; ++i) Bit(false);
        for (int i = width; i >= 0; --i) Bit(((v >> i) & 1u) != 0);
    }
    // Folds the sign into the lowest bit so that small negative numbers stay short too: 0, -1, 1,
    // -2 become 0, 1, 2, 3.
    void Signed(int32_t value) {
        const uint32_t u = static_cast<uint32_t>(value);
        Unsigned((u << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u));
    }
    // Gives out the buffer itself, which lets `Pack` move it into its result without copying.
    std::vector<uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    int used_ = 0;
};

// Reads what `BitWriter` wrote, throwing instead of running past the end. It keeps a pointer and
// owns nothing, so the bytes must outlive it.
class BitReader {
public:
    BitReader(const uint8_t* data, size_t size) : data_(data), bits_(size * 8) {}

    bool Bit() {
        if (at_ >= bits_) Fail("the packed level ends early");
        const bool on = (data_[at_ / 8] & (0x80u >> (at_ % 8))) != 0;
        ++at_;
        return on;
    }
    // `count` may be at most 32; with more, the first bits read would be shifted out of the
    // result.
    uint32_t Bits(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 1) | (Bit() ? 1u : 0u);
        return value;
    }
    // Counts the leading zeros, then reads that many bits after the one that ended them. The limit
    // of 32 zeros stops a long run of them and keeps `v` within 33 bits.
    uint32_t Unsigned() {
        int width = 0;
        while (!Bit())
            if (++width > 32) Fail("a number in the packed level is too long");
        uint64_t v = 1;
        for (int i = 0; i < width; ++i) v = (v << 1) | (Bit() ? 1u : 0u);
        // With 32 leading zeros, 4294967295 is the one value that still fits. Anything above it is
        // refused rather than cut to 32 bits.
        if (v - 1 > std::numeric_limits<uint32_t>::max()) Fail("a number in the packed level is too large");
        return static_cast<uint32_t>(v - 1);
    }
    // Undoes the sign folding: an odd number has its half inverted, so 3 becomes 1 with all bits
    // flipped, which is -2.
    int32_t Signed() {
        const uint32_t u = Unsigned();
        return static_cast<int32_t>((u >> 1) ^ (0u - (u & 1u)));
    }
    // Only zero padding may follow the last field.
    void ExpectEnd() {
        // Padding to a full byte takes at most 7 bits, so 8 or more left over mean an extra byte.
        // Together with the zero test below, this refuses data appended to a packed level.
        if (bits_ - at_ >= 8) Fail("the packed level has bytes after its end");
        while (at_ < bits_)
            if (Bit()) Fail("the packed level has bits after its end");
    }

private:
    const uint8_t* data_;
    size_t bits_;
    size_t at_ = 0;
};

// The same folding as `BitWriter::Signed`, kept apart because targets are written with a fixed
// width and need the folded number itself.
uint32_t ZigZag(int32_t value) {
    return (static_cast<uint32_t>(value) << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u);
}

int32_t UnZigZag(uint32_t u) {
    return static_cast<int32_t>((u >> 1) ^ (0u - (u & 1u)));
}

// The number of bits that holds any value up to `maxValue`: 0 needs 0, 5 needs 3. The test against
// 32 comes first because shifting a 32-bit value by 32 is undefined.
int BitsFor(uint32_t maxValue) {
    int width = 0;
    while (width < 32 && (maxValue >> width) != 0) ++width;
    return width;
}

// --- checksum and text -------------------------------------------------------

// CRC-16/CCITT-FALSE.
uint16_t Crc16(const uint8_t* data, size_t size) {
    // The start value, the bit order and the polynomial are part of the format; changing one makes
    // existing codes fail their checksum.
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc = static_cast<uint16_t>(crc ^ (static_cast<uint16_t>(data[i]) << 8));
        for (int b = 0; b < 8; ++b) {
            const unsigned shifted = static_cast<unsigned>(crc) << 1u;
            crc = static_cast<uint16_t>((crc & 0x8000u) ? shifted ^ 0x1021u : shifted);
        }
    }
    return crc;
}

// The position of a character is its 6-bit value. The decoder builds its table from this same
// string, so the two directions cannot drift apart, but reordering it breaks existing codes.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Base64Url(const std::vector<uint8_t>& bytes) {
    std::string text;
    // The exact length without padding, rounded up: 4 bytes give 18 / 3 = 6 characters.
    text.reserve((bytes.size() * 4 + 2) / 3);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1) chunk |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) chunk |= bytes[i + 2];
        // A group of `n` bytes needs `n + 1` characters, and no "=" is added. A single last byte
        // gives two characters, the second with four zero bits at its end.
        for (size_t c = 0; c < n + 1; ++c) text.push_back(kAlphabet[(chunk >> (18 - 6 * c)) & 63u]);
    }
    return text;
}

std::vector<uint8_t> FromBase64Url(std::string_view text) {
    // Built once, at the first call. Characters outside the alphabet keep -1, and the index is
    // cast to unsigned because `char` may be negative.
    static const std::array<int8_t, 256> table = [] {
        std::array<int8_t, 256> t{};
        t.fill(-1);
        for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
        return t;
    }();
    // One character left over from the groups of four holds 6 bits, too few for a byte, so no
    // encoder output has this length.
    if (text.size() % 4 == 1) Fail("the packed level has a bad length");
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t chunk = 0;
    int held = 0;
    for (char c : text) {
        const int8_t v = table[static_cast<uint8_t>(c)];
        if (v < 0) {
            std::string message(1, '\'');
            message += c;
            Fail(message + "' is not a base-64url character");
        }
        // Older bits leave at the top of `chunk`, which is harmless because `held` stays below 8
        // between characters and just those low bits are still needed.
        chunk = (chunk << 6) | static_cast<uint32_t>(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<uint8_t>((chunk >> held) & 0xFFu));
        }
    }
    // Two or four bits can remain after the last byte, and the encoder leaves them zero. Requiring
    // that keeps two different texts from decoding to the same bytes.
    if ((chunk & ((1u << held) - 1u)) != 0) Fail("the packed level has stray bits");
    return bytes;
}

// --- the packed record -------------------------------------------------------

enum class IdMode : uint32_t { Cell = 0, Index = 1, Explicit = 2 };
// The numbers of both enums go into the code as 2-bit fields, so they must stay as they are. The
// value 3 is unused, and `Unpack` refuses it.
enum class ValueMode : uint32_t { Zero = 0, SourceTarget = 1, Explicit = 2 };

// The kinds whose target colour is written. For the others the field is left out while their
// targets are all 0.
bool CarriesTarget(TileType type) {
    return type == TileType::Source || type == TileType::Destination || type == TileType::ForcedColor;
}

size_t DefaultLayerCount(TileType type) {
    return type == TileType::Multicolor ? 2 : 1;
}

// Numbers the cells column by column. In a grid 4 cells high, (2, 1) is cell 9, and `Unpack` gets
// it back as 9 / 4 = 2 and 9 % 4 = 1.
int32_t CellOf(const Point2D& p, const Point2D& size) {
    return p.x * size.y + p.y;
}

// Any point other than N, E or S counts as W, so callers must pass one of the four sides.
int SideIndex(const Point2D& side) {
    if (side == Point2D::N) return 0;
    if (side == Point2D::E) return 1;
    if (side == Point2D::S) return 2;
    return 3;
}

const Point2D& SideAt(uint32_t index) {
    static const std::array<Point2D, 4> sides{Point2D::N, Point2D::E, Point2D::S, Point2D::W};
    return sides[index & 3u];
}

// The comparison is strict, so a repeated side fails as well. A mask can keep neither order nor
// repeats, so such a list needs the longer form.
bool InSideOrder(const SideList& sides) {
    for (size_t i = 1; i < sides.size(); ++i)
        if (SideIndex(sides[i - 1]) >= SideIndex(sides[i])) return false;
    return true;
}

// The value a reader assumes when none is written: a source repeats its target under
// `SourceTarget`, and everything else is 0. It reads `targetValue`, which must be set before the
// call.
int32_t DefaultValue(ValueMode mode, TileType type, const ConnectionLayer& layer) {
    return mode == ValueMode::SourceTarget && type == TileType::Source ? layer.targetValue : 0;
}

// Facts that hold for the whole record and let fields be left out. The defaults describe a regular
// level, and `ChooseModes` drops those that the record breaks.
struct Modes {
    bool columnOrder = true;
    IdMode ids = IdMode::Cell;
    bool defaultLayers = true;
    bool sideMasks = true;
    ValueMode values = ValueMode::Zero;
    bool extras = false;
    bool targetsOnColours = true;
    int targetBits = 0;
};

// Finds the shortest form that loses nothing. The flags start at the regular case, and a single
// tile or layer that departs from it switches the entire record to the longer form.
Modes ChooseModes(const SerializedLevelModel& record) {
    Modes m;
    bool idsCell = true, idsIndex = true, valuesZero = true, valuesSource = true;
    uint32_t maxTarget = 0;
    int32_t previousCell = -1;
    for (size_t i = 0; i < record.serializedTiles.size(); ++i) {
        const SerializedTileModel& t = record.serializedTiles[i];
        const int32_t cell = CellOf(t.position, record.size);
        // Cells must strictly rise. Two tiles on one cell also end column order, since the
        // presence bits could show just one of them.
        if (cell <= previousCell) m.columnOrder = false;
        previousCell = cell;
        idsCell = idsCell && t.id == cell;
        idsIndex = idsIndex && t.id == static_cast<int32_t>(i);
        if (t.connectionLayers.size() != DefaultLayerCount(t.tileType)) m.defaultLayers = false;
        for (const ConnectionLayer& layer : t.connectionLayers) {
            m.sideMasks = m.sideMasks && InSideOrder(layer.connections);
            valuesZero = valuesZero && layer.value == 0;
            valuesSource =
                valuesSource && layer.value == DefaultValue(ValueMode::SourceTarget, t.tileType, layer);
            m.extras = m.extras || !layer.conflictedValues.empty() || layer.recursivelyChecked ||
                       layer.distance != 0;
            if (!CarriesTarget(t.tileType) && layer.targetValue != 0) m.targetsOnColours = false;
            // Targets share one width, taken from the largest folded number. Targets of -1 and 3
            // fold to 1 and 6, so each written target takes 3 bits.
            maxTarget = std::max(maxTarget, ZigZag(layer.targetValue));
        }
    }
    // The modes are tried from cheapest to dearest. A record without tiles passes both tests and
    // takes `Cell`.
    m.ids = idsCell ? IdMode::Cell : idsIndex ? IdMode::Index : IdMode::Explicit;
    m.values = valuesZero ? ValueMode::Zero : valuesSource ? ValueMode::SourceTarget : ValueMode::Explicit;
    m.targetBits = BitsFor(maxTarget);
    return m;
}

// The order is sides, target, value, extras. `ReadLayer` depends on it, because the fields carry
// no marks of their own.
void WriteLayer(BitWriter& out, const Modes& m, TileType type, const ConnectionLayer& layer) {
    if (m.sideMasks) {
        uint32_t mask = 0;
        // N, E, S and W stand for 8, 4, 2 and 1, so a straight piece from N to S is written as 10.
        for (const Point2D& side : layer.connections) mask |= 8u >> SideIndex(side);
        out.Bits(mask, 4);
    } else {
        out.Bits(static_cast<uint32_t>(layer.connections.size()), 3);
        for (const Point2D& side : layer.connections) out.Bits(static_cast<uint32_t>(SideIndex(side)), 2);
    }
    if (!m.targetsOnColours || CarriesTarget(type)) out.Bits(ZigZag(layer.targetValue), m.targetBits);
    if (m.values == ValueMode::Explicit) out.Signed(layer.value);
    if (m.extras) {
        out.Unsigned(static_cast<uint32_t>(layer.conflictedValues.size()));
        for (int32_t v : layer.conflictedValues) out.Signed(v);
        out.Bit(layer.recursivelyChecked);
        out.Signed(layer.distance);
    }
}

ConnectionLayer ReadLayer(BitReader& in, const Modes& m, TileType type) {
    ConnectionLayer layer;
    if (m.sideMasks) {
        const uint32_t mask = in.Bits(4);
        for (uint32_t i = 0; i < 4; ++i)
            if (mask & (8u >> i)) layer.connections.push_back(SideAt(i));
    } else {
        const uint32_t count = in.Bits(3);
        // Three bits can say up to 7, more than the list can hold, so the count is tested before
        // anything is added.
        if (count > SideList::kCapacity) Fail("a layer has more than four sides");
        for (uint32_t i = 0; i < count; ++i) layer.connections.push_back(SideAt(in.Bits(2)));
    }
    if (!m.targetsOnColours || CarriesTarget(type)) layer.targetValue = UnZigZag(in.Bits(m.targetBits));
    // Must follow the target: under `SourceTarget`, the value of a source is copied from the
    // `targetValue` just read.
    layer.value = m.values == ValueMode::Explicit ? in.Signed() : DefaultValue(m.values, type, layer);
    if (m.extras) {
        const uint32_t count = in.Unsigned();
        // Tested before the loop, so a huge count in a bad code does not make the list grow.
        if (count > kMaxConflictedValues) Fail("a layer has too many conflicted values");
        for (uint32_t i = 0; i < count; ++i) layer.conflictedValues.push_back(in.Signed());
        layer.recursivelyChecked = in.Bit();
        layer.distance = in.Signed();
    }
    return layer;
}

// Expects a record that has passed `CheckLevelRecord`: sizes, types and rotations are cast to
// narrow fields, and cells index a vector, without tests here.
std::vector<uint8_t> Pack(const SerializedLevelModel& record) {
    const Modes m = ChooseModes(record);
    const Point2D size = record.size;
    const uint32_t cells = static_cast<uint32_t>(size.x * size.y);
    BitWriter out;
    // Storing the size less one lets 6 bits cover 1 to 64 cells a side.
    out.Bits(static_cast<uint32_t>(size.x - 1), 6);
    out.Bits(static_cast<uint32_t>(size.y - 1), 6);
    out.Signed(record.id);
    out.Signed(record.stars);
    out.Bit(record.isTutorial);
    out.Unsigned(static_cast<uint32_t>(record.serializedTiles.size()));
    out.Bit(m.columnOrder);
    out.Bits(static_cast<uint32_t>(m.ids), 2);
    out.Bit(m.defaultLayers);
    out.Bit(m.sideMasks);
    out.Bits(static_cast<uint32_t>(m.values), 2);
    out.Bit(m.extras);
    out.Bit(m.targetsOnColours);
    out.Bits(static_cast<uint32_t>(m.targetBits), 6);
    // In column order, one bit per cell replaces the positions: the n-th set bit is the cell of
    // the n-th tile.
    if (m.columnOrder) {
        std::vector<bool> present(cells, false);
        for (const auto& t : record.serializedTiles)
            present[static_cast<size_t>(CellOf(t.position, size))] = true;
        for (bool p : present) out.Bit(p);
    }
    // The highest cell number is `cells - 1`. A grid of 12 cells takes 4 bits, and a single cell
    // takes none.
    const int cellBits = BitsFor(cells - 1);
    for (const SerializedTileModel& t : record.serializedTiles) {
        if (!m.columnOrder) out.Bits(static_cast<uint32_t>(CellOf(t.position, size)), cellBits);
        if (m.ids == IdMode::Explicit) out.Signed(t.id);
        out.Bits(static_cast<uint32_t>(t.tileType), 3);
        out.Bits(static_cast<uint32_t>(t.rotation), 2);
        if (!m.defaultLayers) out.Unsigned(static_cast<uint32_t>(t.connectionLayers.size()));
        for (const ConnectionLayer& layer : t.connectionLayers) WriteLayer(out, m, t.tileType, layer);
    }
    return std::move(out.Bytes());
}

// Rebuilds the record and refuses counts, modes and cells that `Pack` could not have written. The
// rules of the puzzle itself are left to the check in `DecodeLevelCode`.
SerializedLevelModel Unpack(const std::vector<uint8_t>& bytes) {
    BitReader in(bytes.data(), bytes.size());
    SerializedLevelModel record;
    record.size.x = static_cast<int32_t>(in.Bits(6)) + 1;
    record.size.y = static_cast<int32_t>(in.Bits(6)) + 1;
    record.id = in.Signed();
    record.stars = in.Signed();
    record.isTutorial = in.Bit();
    const uint32_t count = in.Unsigned();
    const uint32_t cells = static_cast<uint32_t>(record.size.x * record.size.y);
    // The grid has at most 64 by 64 cells, so this also bounds the `reserve` below to 4096 tiles.
    if (count > cells) Fail("more tiles than cells");
    Modes m;
    m.columnOrder = in.Bit();
    const uint32_t ids = in.Bits(2);
    if (ids > 2) Fail("unknown id mode");
    m.ids = static_cast<IdMode>(ids);
    m.defaultLayers = in.Bit();
    m.sideMasks = in.Bit();
    const uint32_t values = in.Bits(2);
    if (values > 2) Fail("unknown value mode");
    m.values = static_cast<ValueMode>(values);
    m.extras = in.Bit();
    m.targetsOnColours = in.Bit();
    m.targetBits = static_cast<int>(in.Bits(6));
    // The 6-bit field can say 63, but `Bits` returns no more than 32 bits.
    if (m.targetBits > 32) Fail("targets wider than 32 bits");

    std::vector<int32_t> cellOfTile;
    if (m.columnOrder) {
        for (uint32_t c = 0; c < cells; ++c)
            if (in.Bit()) cellOfTile.push_back(static_cast<int32_t>(c));
        // `cellOfTile` is indexed by tile number below, so its length must equal the count in the
        // header.
        if (cellOfTile.size() != count) Fail("the tile count does not match the cells");
    }
    const int cellBits = BitsFor(cells - 1);
    record.serializedTiles.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        SerializedTileModel t;
        int32_t cell = 0;
        if (m.columnOrder) {
            cell = cellOfTile[i];
        } else {
            cell = static_cast<int32_t>(in.Bits(cellBits));
            // The width is rounded up to whole bits: a grid of 5 cells uses 3 bits, which could
            // also say 5, 6 or 7.
            if (static_cast<uint32_t>(cell) >= cells) Fail("a tile lies outside the grid");
        }
        t.position = {cell / record.size.y, cell % record.size.y};
        // An explicit id is read at this point because `Pack` writes it between the cell and the
        // type.
        t.id = m.ids == IdMode::Cell ? cell : m.ids == IdMode::Index ? static_cast<int32_t>(i) : in.Signed();
        t.tileType = static_cast<TileType>(in.Bits(3));
        t.rotation = static_cast<int32_t>(in.Bits(2));
        const uint32_t layers =
            m.defaultLayers ? static_cast<uint32_t>(DefaultLayerCount(t.tileType)) : in.Unsigned();
        if (layers > kMaxLayersPerTile) Fail("a tile has too many layers");
        for (uint32_t l = 0; l < layers; ++l) t.connectionLayers.push_back(ReadLayer(in, m, t.tileType));
        record.serializedTiles.push_back(std::move(t));
    }
    in.ExpectEnd();
    return record;
}

// --- the text ------------------------------------------------------------------

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// A plain decimal number 0..INT32_MAX (no sign, at most ten digits).
std::optional<int32_t> ParseNumber(std::string_view text) {
    // Ten digits are enough for 2147483647 and cannot overflow the 64-bit value, so the conversion
    // below needs no error test.
    if (text.empty() || text.size() > 10) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

// The code holds just the two numbers, so its reader must generate the level again to see it.
std::string EncodeLevelCode(const GeneratedLevelCode& level) {
    if (level.parametersID < 0 || level.seed < 0) Fail("parameter set and seed must not be negative");
    std::string code = "V";
    code += std::to_string(kLevelCodeVersion);
    code += '-';
    code += std::to_string(level.parametersID);
    code += '-';
    code += std::to_string(level.seed);
    return code;
}

std::string EncodeLevelCode(const SerializedLevelModel& record) {
    try {
        // Runs before `Pack`, which relies on it. The error is thrown again as `LevelCodeError`,
        // so callers need to catch one type.
        CheckLevelRecord(record, "level");
    } catch (const LevelRecordError& e) {
        Fail(e.what());
    }
    for (const auto& t : record.serializedTiles) {
        if (t.connectionLayers.size() > kMaxLayersPerTile) Fail("a tile has too many layers");
        for (const auto& layer : t.connectionLayers)
            if (layer.conflictedValues.size() > kMaxConflictedValues)
                Fail("a layer has too many conflicted values");
    }
    std::string code = WrapPackedLevel(Pack(record));
    // The decoder reads no longer code: a code that is written can always be read back.
    if (code.size() > kMaxLevelCodeLength)
        Fail("the level's code would be " + std::to_string(code.size()) + " characters, more than the " +
             std::to_string(kMaxLevelCodeLength) + " a code may have");
    return code;
}

// Takes the bytes by value because the checksum is appended to them, high byte first, and the
// decoder takes it off the end in that order.
std::string WrapPackedLevel(std::vector<uint8_t> bytes) {
    const uint16_t crc = Crc16(bytes.data(), bytes.size());
    bytes.push_back(static_cast<uint8_t>(crc >> 8));
    bytes.push_back(static_cast<uint8_t>(crc & 0xFFu));
    std::string code = "R";
    code += std::to_string(kLevelCodeVersion);
    code += '-';
    code += Base64Url(bytes);
    return code;
}

// Goes from cheap tests to dear ones: length, kind and version come before the body is decoded,
// and the checksum before the record is unpacked.
DecodedLevelCode DecodeLevelCode(std::string_view code) {
    code = Trim(code);
    if (code.empty()) Fail("the code is empty");
    if (code.size() > kMaxLevelCodeLength)
        Fail("the code is too long (more than " + std::to_string(kMaxLevelCodeLength) + " characters)");
    const char kind = code.front();
    if (kind != 'V' && kind != 'R') Fail("a code starts with V (generated) or R (drawn)");
    // The first dash ends the version. Later ones belong to the body, where "-" is also a
    // base-64url character.
    const size_t dash = code.find('-');
    if (dash == std::string_view::npos) Fail("a code has a version and a dash after its first letter");
    const std::optional<int32_t> version = ParseNumber(code.substr(1, dash - 1));
    if (!version) Fail("a code has a version and a dash after its first letter");
    if (*version != kLevelCodeVersion) Fail("unknown version " + std::to_string(*version));
    const std::string_view body = code.substr(dash + 1);

    if (kind == 'V') {
        // Without a second dash, `substr` takes the whole body as the id and the seed stays empty,
        // which fails below. A third dash lands in the seed, where `ParseNumber` refuses it.
        const size_t second = body.find('-');
        const auto id = ParseNumber(body.substr(0, second));
        const auto seed =
            second == std::string_view::npos ? std::nullopt : ParseNumber(body.substr(second + 1));
        if (!id || !seed) Fail("a generated level's code is V1-<parameter set>-<seed>");
        return GeneratedLevelCode{*id, *seed};
    }

    std::vector<uint8_t> bytes = FromBase64Url(body);
    // Two bytes are the checksum, so at least one must be left for the level.
    if (bytes.size() < 3) Fail("the packed level is too short");
    const uint16_t stored = static_cast<uint16_t>((bytes[bytes.size() - 2] << 8) | bytes.back());
    bytes.resize(bytes.size() - 2);
    // Compared before `Unpack`, so a mistyped or shortened code is reported as such and not as
    // some odd field inside the record.
    if (Crc16(bytes.data(), bytes.size()) != stored) Fail("bad checksum (the code was changed or cut)");
    SerializedLevelModel record = Unpack(bytes);
    try {
        CheckLevelRecord(record, "level code");
    } catch (const LevelRecordError& e) {
        Fail(e.what());
    }
    return record;
}

}  // namespace vora

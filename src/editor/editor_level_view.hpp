#pragma once
// The editor grid: editor tiles in column order, turned into a level record and loaded back.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_tile.hpp"
#include "puzzle/level_record.hpp"

namespace vora {

/// The drawing as the editor's history keeps it: the grid size and every tile's state, in the
/// grid's column order.
struct EditorDrawing {
    struct Tile {
        std::array<bool, 4> open{};
        EditorTileType type = EditorTileType::Standard;
        int specialBridgeRotation = 0;
        int targetValue = 0;
        int rotation = 0;
        bool operator==(const Tile&) const = default;
    };
    Point2D size;
    std::vector<Tile> tiles;
    bool operator==(const EditorDrawing&) const = default;
};

/// Text shown when a record does not fit the editor grid.
inline constexpr const char* kSizeMismatch = "SIZE MISMATCH!";

class EditorLevelView {
public:
    /// Makes a width x height grid (replacing any previous one); ids x * height + y.
    void Initialize(Point2D size);

    /// The record of the drawing: every tile with an open side, in list order.
    SerializedLevelModel CreateLevel() const;
    /// Loads a record into the grid. A record larger than the grid leaves the grid alone and gives
    /// kSizeMismatch; a smaller one first sizes the grid to it. Empty on success.
    std::optional<std::string> LoadLevel(const SerializedLevelModel& record);

    /// The state of every tile, for the history.
    EditorDrawing Snapshot() const;
    /// Puts the grid back to `drawing`, remaking it when the size differs (Rebuilt is told).
    void Restore(const EditorDrawing& drawing);

    void SetRotationMode(bool on);
    /// Every tile's rotation 0.
    void ResetRotation();
    /// Every tile's rotation drawn in 0..3 from the grid's own generator (not the pinned one).
    void RandomRotation();
    /// Every tile back to a closed Standard tile.
    void Clear();

    EditorTile* TileAt(Point2D position) const;
    EditorTile* TileById(int id) const;

    Point2D size;
    std::vector<std::unique_ptr<EditorTile>> tiles;
    /// Given to every tile: the controller's colour number.
    std::function<int()> colourNumber;
    /// Told when Initialize has replaced the tiles.
    Event<> Rebuilt;

    /// Seeds the grid's own generator (tests).
    void SeedDraws(uint64_t seed) { drawState_ = seed; }

private:
    uint32_t NextDraw();

    bool rotationMode_ = false;
    uint64_t drawState_ = 0x5eed;
};

}  // namespace vora

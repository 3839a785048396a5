#pragma once
// One cell of the editor grid: four side buttons, a centre button, the kind, colour, orientation
// of a bridge or crossroads and the scramble rotation written to the record. Mouse clicks arrive
// through OnCenterClicked and OnSideClicked; Refreshed tells the tile's view to redraw.
#include <array>
#include <functional>
#include <utility>

#include "editor/editor_tile_type.hpp"
#include "engine/core/event.hpp"
#include "puzzle/point2d.hpp"

namespace vora {

/// The mouse buttons the editor tells apart.
enum class EditorMouseButton { Left, Right, Middle };

/// A side button: its side and whether it is open.
struct EditorTileConnection {
    DirectionTetra conn = DirectionTetra::N;
    Point2D connection = Point2D::N;
    bool on = false;
    std::function<void(Point2D)> Clicked;
};

/// The centre button's callbacks.
struct EditorTileCenter {
    std::function<void()> Rotate;
    std::function<void()> ChangeType;
    std::function<void()> Refresh;
};

class EditorTile {
public:
    EditorTile();
    EditorTile(const EditorTile&) = delete;
    EditorTile& operator=(const EditorTile&) = delete;

    EditorTileConnection n, e, s, w;
    EditorTileCenter center;
    /// N, E, S, W to the four buttons, in that order.
    std::array<std::pair<Point2D, EditorTileConnection*>, 4> connections{};
    bool referencesInitialized = false;
    bool rotationMode = false;
    EditorTileType type = EditorTileType::Standard;
    int specialBridgeRotation = 0;
    int targetValue = 0;
    Point2D position;
    int id = 0;
    int rotation = 0;
    /// Where the tile sits under the grid (x - width / 2, y - height / 2).
    float localX = 0, localY = 0;

    /// The controller's colour number; 1 when none is given.
    std::function<int()> colourNumber;
    /// Told after every change that needs a redraw.
    Event<> Refreshed;

    /// Sets up the side map and the button callbacks (once).
    void InitializeReferences();

    /// A mouse click on the centre button.
    void OnCenterClicked(EditorMouseButton button);
    /// A click (any button) on the side button `side` (N, E, S or W).
    void OnSideClicked(Point2D side);

    /// Rotation mode: turns the tile a quarter turn (its scramble rotation).
    void Rotate();
    /// Moves every open side a quarter turn clockwise and turns a bridge or crossroads with it.
    void RotateConnections();
    /// Advances to the next kind and gives it its colour number.
    void ChangeType();
    /// Gives the tile `kind` with the colour number, as the tool bar's kind does on a click; a
    /// bridge or crossroads opens all four sides, which it needs.
    void SetType(EditorTileType kind);
    /// Gives the current kind the controller's colour number (0 for kinds without colour).
    void ApplyColourNumber();
    /// A bridge or crossroads needs all four sides; advances the kind until it fits.
    void Validate();
    void SetRotationMode(bool on);
    /// Back to a closed Standard tile with no rotation.
    void Clear();

    EditorTileConnection* Side(Point2D side);
    const EditorTileConnection* Side(Point2D side) const;
    bool IsOpen(Point2D side) const;
    int OpenCount() const;
    /// Degrees the whole tile is drawn turned by: -90 * rotation in rotation mode, else 0.
    float DrawAngle() const { return rotationMode ? -90.0f * static_cast<float>(rotation) : 0.0f; }

private:
    void Refresh();
};

}  // namespace vora

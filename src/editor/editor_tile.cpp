/*
 * Holds the editing rules of one grid cell: clicks toggle or turn its sides, step its kind or turn
 * the whole tile in rotation mode. Changes to sides or kind pass through Validate, which keeps a
 * bridge or crossroads from standing with a closed side. Public edits end by dispatching
 * Refreshed, except RotateConnections, ApplyColourNumber and Validate, whose callers do it.
 */
#include "editor/editor_tile.hpp"

namespace vora {

// The directions must be set first: InitializeReferences derives each button's side from conn,
// which defaults to N for all four.
EditorTile::EditorTile() {
    n.conn = DirectionTetra::N;
    e.conn = DirectionTetra::E;
    s.conn = DirectionTetra::S;
    w.conn = DirectionTetra::W;
    InitializeReferences();
}

// The callbacks capture this tile and the map points at its own members, so the tile must stay at
// one address; the deleted copy operations ensure that.
void EditorTile::InitializeReferences() {
    if (referencesInitialized) return;
    EditorTileConnection* buttons[] = {&n, &e, &s, &w};
    for (size_t i = 0; i < 4; ++i) {
        buttons[i]->connection = Point2D::FromDirection(buttons[i]->conn);
        buttons[i]->Clicked = [this](Point2D side) { OnSideClicked(side); };
        connections[i] = {buttons[i]->connection, buttons[i]};
    }
    center.Rotate = [this] { Rotate(); };
    center.ChangeType = [this] { ChangeType(); };
    center.Refresh = [this] { Refresh(); };
    referencesInitialized = true;
}

// Null for a point that is none of the four sides, so callers check before use.
EditorTileConnection* EditorTile::Side(Point2D side) {
    for (auto& [at, button] : connections)
        if (at == side) return button;
    return nullptr;
}

const EditorTileConnection* EditorTile::Side(Point2D side) const {
    for (const auto& [at, button] : connections)
        if (at == side) return button;
    return nullptr;
}

bool EditorTile::IsOpen(Point2D side) const {
    const EditorTileConnection* button = Side(side);
    return button && button->on;
}

int EditorTile::OpenCount() const {
    int open = 0;
    for (const auto& entry : connections) open += entry.second->on ? 1 : 0;
    return open;
}

// In rotation mode left and right both turn the tile, while middle sets the colour in either mode.
void EditorTile::OnCenterClicked(EditorMouseButton button) {
    switch (button) {
        case EditorMouseButton::Left:
            if (rotationMode) {
                Rotate();
            } else {
                RotateConnections();
                Refresh();
            }
            break;
        case EditorMouseButton::Right:
            if (rotationMode)
                Rotate();
            else
                ChangeType();
            break;
        case EditorMouseButton::Middle:
            ApplyColourNumber();
            Refresh();
            break;
    }
}

void EditorTile::OnSideClicked(Point2D side) {
    if (rotationMode) {
        Rotate();
        return;
    }
    EditorTileConnection* button = Side(side);
    if (!button) return;
    button->on = !button->on;
    // Closing a side of a bridge or crossroads makes its kind invalid, so the check follows the
    // toggle and comes before the redraw.
    Validate();
    Refresh();
}

void EditorTile::Rotate() {
    // Quarter turns wrap from 3 back to 0.
    rotation = (rotation + 1) % 4;
    Refresh();
}

// The states are saved first because each write would overwrite one still needed. With N and E
// open, the result is E and S open.
void EditorTile::RotateConnections() {
    // The open state of N goes to E, E to S, S to W and W to N.
    const bool wasN = n.on, wasE = e.on, wasS = s.on, wasW = w.on;
    e.on = wasN;
    s.on = wasE;
    w.on = wasS;
    n.on = wasW;
    specialBridgeRotation = (specialBridgeRotation + 1) % 4;
}

void EditorTile::ChangeType() {
    // Wraps after the last kind, so the kinds must be numbered from 0 without gaps.
    type = static_cast<EditorTileType>((static_cast<int32_t>(type) + 1) % kEditorTileTypeCount);
    ApplyColourNumber();
    Validate();
    Refresh();
}

void EditorTile::SetType(EditorTileType kind) {
    type = kind;
    // The sides open before Validate runs, which would otherwise step past the requested kind.
    if (kind == EditorTileType::Bridge || kind == EditorTileType::Crossroads)
        for (auto& entry : connections) entry.second->on = true;
    ApplyColourNumber();
    Validate();
    Refresh();
}

// Kinds without colour get 0; the others get the callback's number, or 1 when no callback is set.
void EditorTile::ApplyColourNumber() {
    targetValue = CarriesColour(type) ? (colourNumber ? colourNumber() : 1) : 0;
}

void EditorTile::Validate() {
    bool advanced = false;
    // Stepping the kind leaves the sides alone, so the loop ends at the first kind that is neither
    // of the two.
    while ((type == EditorTileType::Bridge || type == EditorTileType::Crossroads) && OpenCount() < 4) {
        type = static_cast<EditorTileType>((static_cast<int32_t>(type) + 1) % kEditorTileTypeCount);
        advanced = true;
    }
    // The kind skipped to (ForcedColor after Crossroads) takes its colour number like any other.
    if (advanced) ApplyColourNumber();
}

// The stored rotation survives switching the mode off; only the drawn angle returns to 0.
void EditorTile::SetRotationMode(bool on) {
    rotationMode = on;
    Refresh();
}

// Leaves rotationMode as it is, since the mode is not part of the tile's content.
void EditorTile::Clear() {
    for (auto& entry : connections) entry.second->on = false;
    type = EditorTileType::Standard;
    specialBridgeRotation = 0;
    targetValue = 0;
    rotation = 0;
    Refresh();
}

void EditorTile::Refresh() {
    Refreshed.Dispatch();
}

}  // namespace vora

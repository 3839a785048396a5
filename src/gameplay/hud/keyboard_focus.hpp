#pragma once
// Keyboard play on the gameplay tab: a focus ring over one tile of the board. The arrow keys move it
// to the nearest tile in that direction on the screen (it never leaves the board: with no tile that
// way it stays), Space and Enter press the screen where the focused tile is drawn, as a touch
// there would (so the tile turns, and after a win the continue prompt over the board takes it).
// Every level starts with the focus on its first tile (the top row's leftmost); the ring shows once
// the keyboard was used and stays shown from then on.
#include <optional>
#include <vector>

#include "engine/render/geometry.hpp"
#include "engine/scene/ui_image.hpp"
#include "framework/views/scene_view.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/gameplay_input_map.hpp"
#include "ui/kit/ui_sprites.hpp"

namespace vora {

class SceneObject;

/// The focus ring and the focused tile.
class KeyboardFocusView : public SceneView {
public:
    /// The ring, a child of the view's object, which covers the gameplay tab's screen.
    UiImage* ring = nullptr;

    /// The focus goes back to the level's first tile.
    void ResetFocus();
    /// Moves the focus one tile right (dx 1), left (-1), down (dy 1) or up (-1) on the screen; false
    /// when no tile lies that way (the focus stays).
    bool MoveFocus(int dx, int dy);
    /// The focused tile's id (the first tile when none was chosen), none without a level on the board.
    std::optional<int> FocusedTile();
    /// Where the focused tile is drawn on the screen, in pixels; none without one.
    std::optional<FPoint> FocusedPoint();
    /// From now on the ring shows over the focused tile.
    void ShowRing() { ringShown_ = true; }
    bool RingShown() const { return ringShown_; }

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
    void LateUpdate() override;

private:
    struct Spot {
        int id = 0;
        FPoint centre;
        FPoint size;
    };
    std::vector<Spot> Spots() const;
    const Spot* Focused(const std::vector<Spot>& spots);

    std::optional<int> focused_;
    bool ringShown_ = false;
};

/// Binds the arrows, Space and Enter of the gameplay tab's input map to the focus.
class KeyboardFocusMediator : public VoraMediator<KeyboardFocusView> {
public:
    /// The pointer id of the presses the keyboard makes (the touch of the player is pointer 0).
    static constexpr int kKeyPointerId = 7;

    GameplayInputMap* inputMap = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<KeyboardFocusView>, inputMap, gameplayLoaded)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }

private:
    void Move(int dx, int dy);
    void Press();
    /// Shift+Space: the focused tile turns a quarter anticlockwise.
    void TurnBack();
};

/// Adds the focus view over `screen` (the gameplay tab's screen, whose rectangle the board's picture
/// fills one to one), with its ring hidden.
KeyboardFocusView& AddKeyboardFocus(SceneObject& screen, const UiSprites& sprites);

}  // namespace vora

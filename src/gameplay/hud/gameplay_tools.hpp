#pragma once
// The player's tools in the heads-up display: the undo and redo buttons in the button band (Ctrl+Z
// and Ctrl+Shift+Z press them) and the counter of lit destinations beside the level's name ("3/5").
// They follow the level being played: the buttons take a press only while the level has a step to
// take back or do again (never after the win), and the counter shows the level's count, hidden on
// a tutorial level and while no level is on the board.
#include <string>

#include "framework/views/scene_view.hpp"
#include "framework/views/vora_button.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/hud/gameplay_input_map.hpp"

namespace vora {

class UiText;

/// Takes back the level's last turn or lock.
class UndoButton : public VoraButton {
protected:
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Does again the last step taken back.
class RedoButton : public VoraButton {
protected:
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Mediator of UndoButton: the click and Ctrl+Z.
class UndoButtonMediator : public VoraButtonMediator<UndoButton> {
public:
    GameplayInputMap* inputMap = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<UndoButton>, inputMap)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;
};

/// Mediator of RedoButton: the click and Ctrl+Shift+Z.
class RedoButtonMediator : public VoraButtonMediator<RedoButton> {
public:
    GameplayInputMap* inputMap = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<RedoButton>, inputMap)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;
};

/// The counter of lit destinations ("3/5") on its own text element.
class LitCounterView : public SceneView {
public:
    UiText* text = nullptr;
    /// What the counter shows now ("" while hidden).
    const std::string& shown() const { return shown_; }

protected:
    void LateUpdate() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    std::string shown_;
};

}  // namespace vora

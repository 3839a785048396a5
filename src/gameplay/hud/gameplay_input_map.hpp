#pragma once
// The gameplay tab's keyboard: one map from a key press (with its modifiers) to an action, bound by
// whoever owns the action (the focus ring binds the arrows, Space and Enter; the restart button R;
// the hint button H), each press once. The map takes keys only while the gameplay tab is shown
// (its slide has ended), no window is open and pointer input is on; Escape is not in it: it is the
// back key, which the back handlers take.
//
//   Connection restart = inputMap->Bind({Key::R}, "RestartButtonMediator", [this] { Press(); });
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/scene/key_press.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

class InputSystem;
class VoraButton;

/// The gameplay tab's key bindings.
class GameplayInputMap {
public:
    TabModel* tabModel = nullptr;
    TabShowingSignal* tabShowing = nullptr;
    TabShownSignal* tabShown = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT(tabModel, tabShowing, tabShown, windowModel)

    GameplayInputMap() = default;
    GameplayInputMap(const GameplayInputMap&) = delete;
    GameplayInputMap& operator=(const GameplayInputMap&) = delete;

    /// Listens to the key presses of `input` (the running engine's when none) and to tab switches.
    void Init(InputSystem* input = nullptr);

    /// Binds `press` to `action` until the connection ends. A press bound already throws
    /// GeneralError naming both owners ("ctrl+z is bound twice: by A and by B").
    Connection Bind(KeyPress press, std::string owner, std::function<void()> action);
    /// Runs the action of `press` when the tab takes keys now; true when one ran.
    bool Handle(KeyPress press);
    /// Whether the gameplay tab takes keys now.
    bool TakesKeys() const;
    /// Who bound `press`, empty when nobody did.
    std::string OwnerOf(KeyPress press) const;

private:
    struct Binding {
        std::string owner;
        std::function<void()> action;
        std::uint64_t id = 0;
    };
    using Code = int;
    static Code CodeOf(KeyPress press);

    std::map<Code, Binding> bindings_;
    std::uint64_t nextId_ = 1;
    bool shown_ = false;
    InputSystem* input_ = nullptr;
    ConnectionGroup connections_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

/// Presses `button` as a touch would (its click, when it is shown and interactable); false when it
/// took no press.
bool PressButtonFromKey(VoraButton& button);

}  // namespace vora

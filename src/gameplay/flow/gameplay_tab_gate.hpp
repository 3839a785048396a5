#pragma once
// The gameplay toggle's gate: the gameplay tab opens once a level was chosen; before that a press
// asks for the current pack's notice instead.
#include "engine/di/injector.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "ui/tabs/igameplay_tab_gate.hpp"

namespace vora {

/// The gameplay flow's IGameplayTabGate.
class GameplayTabGate final : public IGameplayTabGate {
public:
    ShowLevelPackLockedSignal* showLevelPackLocked = nullptr;
    VORA_INJECT(showLevelPackLocked)

    bool HasCurrentLevel() const override;
    void ShowNoLevelNotice() override { showLevelPackLocked->Dispatch(-1); }
};

}  // namespace vora

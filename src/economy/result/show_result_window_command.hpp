#pragma once
// Opens the result window of a win once the win's result delay has passed, unless a result window
// was shown meanwhile.
#include "engine/core/event.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_shown_signal.hpp"

namespace vora {

/// Bound to GameplayWonSignal.
class ShowResultWindowCommand : public VoraCommand {
public:
    GameplayWinData winData;
    WindowFactory* windowFactory = nullptr;
    WindowShownSignal* windowShown = nullptr;
    VORA_INJECT(winData, windowFactory, windowShown)

    void Execute() override;

private:
    static Routine OpenLater(ShowResultWindowCommand* command);
    void Open();

    Connection shownListener_;
    bool resultShown_ = false;
};

}  // namespace vora

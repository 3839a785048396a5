/*
 * Execute listens for shown windows and starts a delayed routine, which opens a result window only
 * if the listener has seen none by then.
 */
#include "economy/result/show_result_window_command.hpp"

#include "gameplay/flow/vora_api.hpp"

#include "economy/result/result_window.hpp"
#include "economy/result/result_window_constructor.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "framework/utils/pending_work.hpp"

namespace vora {

void ShowResultWindowCommand::Execute() {
    shownListener_ = windowShown->AddListener([this](Window* window) {
        if (dynamic_cast<ResultWindow*>(window)) resultShown_ = true;
    });
    // Keeps the command alive across the delay; OpenLater releases it, or the branch below when no
    // routine starts.
    Retain();
    if (!FrameRoutineRunner::Run(OpenLater(this))) {
        // No runner while the application quits: nothing to show the window to.
        shownListener_.Disconnect();
        Release();
    }
}

Routine ShowResultWindowCommand::OpenLater(ShowResultWindowCommand* command) {
    PendingWork::Scope pending;
    co_await WaitForSeconds(VoraApi::resultDelay);
    command->Open();
    command->Release();
}

void ShowResultWindowCommand::Open() {
    // Disconnected before Show, so the listener does not react to this command's own window.
    shownListener_.Disconnect();
    if (resultShown_ || !windowFactory) return;
    windowFactory->CreateWindow<ResultWindow>(ResultWindowConstructor(winData)).Show();
}

}  // namespace vora

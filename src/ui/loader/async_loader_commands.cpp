#include "ui/loader/async_loader_commands.hpp"

#include "framework/utils/frame_routine_runner.hpp"
#include "ui/loader/async_loader_window.hpp"

namespace vora {

void ShowAsyncLoaderCommand::Execute() {
    if (windowFactory) windowFactory->CreateWindow<AsyncLoaderWindow>().Show();
    Retain();
    // No runner while the application quits: nothing is left to hide.
    if (!FrameRoutineRunner::Run(HideLater(this))) Release();
}

Routine ShowAsyncLoaderCommand::HideLater(ShowAsyncLoaderCommand* command) {
    co_await WaitForSeconds(kHideAfter);
    if (command->hideAsyncLoader) command->hideAsyncLoader->Dispatch();
    command->Release();
}

void HideAsyncLoaderCommand::Execute() {
    if (windowModel) windowModel->Hide<AsyncLoaderWindow>();
}

}  // namespace vora

/*
 * Opens a loader, then keeps the command retained while a routine waits to close it.
 */
#include "ui/loader/async_loader_commands.hpp"

#include "framework/utils/frame_routine_runner.hpp"
#include "ui/loader/async_loader_window.hpp"

namespace vora {

void ShowAsyncLoaderCommand::Execute() {
    if (windowFactory) {
        WindowFactoryData<AsyncLoaderWindow> loader = windowFactory->CreateWindow<AsyncLoaderWindow>();
        if (AsyncLoaderWindow* window = loader.Instance()) {
            window_ = window;
            windowAlive_ = window->LifeWatch();
        }
        loader.Show();
    }
    // Retained before the routine starts, because the routine still uses the command after its
    // wait. The matching Release comes at the routine's end, or here when no routine could run.
    Retain();
    // No runner while the application quits: nothing is left to hide.
    if (!FrameRoutineRunner::Run(HideLater(this))) Release();
}

Routine ShowAsyncLoaderCommand::HideLater(ShowAsyncLoaderCommand* command) {
    co_await WaitForSeconds(kHideAfter);
    if (command->hideAsyncLoader && command->StillOpen()) command->hideAsyncLoader->Dispatch();
    command->Release();
}

bool ShowAsyncLoaderCommand::StillOpen() const {
    // window_ is only compared, never dereferenced; the expired watch rules out a new window at
    // the old one's address.
    if (!window_ || windowAlive_.expired() || !windowModel) return false;
    for (Window* open : windowModel->Windows())
        if (open == window_) return true;
    return false;
}

void HideAsyncLoaderCommand::Execute() {
    if (windowModel) windowModel->Hide<AsyncLoaderWindow>();
}

}  // namespace vora

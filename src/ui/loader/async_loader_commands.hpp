#pragma once
// The loader's commands: one opens a loader window and, when that window is still open 3 s later
// (nobody hid it), closes every loader; the other closes them now. A loader hidden in time sends
// nothing more, so a later loader is never cut short by an earlier one's timer.
#include <memory>

#include "engine/runtime/routine.hpp"
#include "framework/core/vora_command.hpp"
#include "ui/loader/async_loader_signals.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Bound to ShowAsyncLoaderSignal.
class ShowAsyncLoaderCommand : public VoraCommand {
public:
    /// Seconds of game time after which the command sends HideAsyncLoaderSignal.
    static constexpr float kHideAfter = 3.0f;

    WindowFactory* windowFactory = nullptr;
    WindowModel* windowModel = nullptr;
    HideAsyncLoaderSignal* hideAsyncLoader = nullptr;
    VORA_INJECT(windowFactory, windowModel, hideAsyncLoader)

    void Execute() override;

private:
    static Routine HideLater(ShowAsyncLoaderCommand* command);
    /// Whether the loader this command opened is still on the window stack.
    bool StillOpen() const;

    Window* window_ = nullptr;
    std::weak_ptr<const void> windowAlive_;
};

/// Bound to HideAsyncLoaderSignal.
class HideAsyncLoaderCommand : public VoraCommand {
public:
    WindowModel* windowModel = nullptr;
    VORA_INJECT(windowModel)

    /// Hides every open loader window; the dimming layer is refreshed even when none is open.
    void Execute() override;
};

}  // namespace vora

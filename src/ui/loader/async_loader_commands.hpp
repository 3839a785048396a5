#pragma once
// The loader's commands: one opens a loader window and closes every loader 3 s later, whoever
// else forgets to; the other closes them now.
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
    HideAsyncLoaderSignal* hideAsyncLoader = nullptr;
    VORA_INJECT(windowFactory, hideAsyncLoader)

    void Execute() override;

private:
    static Routine HideLater(ShowAsyncLoaderCommand* command);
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

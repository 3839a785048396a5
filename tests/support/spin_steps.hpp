#pragma once
// Script steps of the prize wheel for tests that play it through the game: "wait-stopped" (until a
// spin window's wheel has stopped, 20 s at most) and "hide-spin" (hides the spin window at once, as a
// back key or a scene change would); and the running game's injector.
#include "app/wiring_tool.hpp"
#include "economy/spin/spin_window.hpp"
#include "engine/app/application.hpp"
#include "engine/di/context.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "support/game_run.hpp"
#include "ui/windows/window_model.hpp"

namespace vora::testing {

/// The injector of the running game's context, none before it starts.
inline Injector* GameInjector(Application& app) {
    Context* context = RunningGameContext(app);
    return context ? &context->injectionBinder() : nullptr;
}

inline void RegisterSpinSteps(Application& app) {
    app.ScriptCommands().Register("wait-stopped", [&app](const ScriptLine& line) {
        line.ExpectArgs(0);
        return ScriptStep([&app, frames = 0](ScriptContext&) mutable {
            auto* window = app.GetEngine().Scenes().FindObjectOfType<SpinWindow>();
            return (window && window->HasStopped()) || ++frames > 1200 ? StepResult::Done
                                                                       : StepResult::Running;
        });
    });
    RegisterStep(app, "hide-spin", [&app] {
        auto* window = app.GetEngine().Scenes().FindObjectOfType<SpinWindow>();
        if (Injector* injector = GameInjector(app); window && injector)
            injector->Get<WindowModel>().Hide(window);
    });
}

}  // namespace vora::testing

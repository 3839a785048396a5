#pragma once
// The runtime of one application: clock, frame loop, routines, scenes and
// screen. One engine exists at a time; scene-wide lookups (singletons, the
// shared routine runner) reach it through Engine::Current().
//
//   ManualClock clock;
//   Engine engine(clock);
//   engine.Scenes().RegisterScene("Boot", [](SceneManager& scenes) { scenes.CreateObject("Boot"); });
//   engine.Scenes().LoadSceneAsync("Boot");
//   engine.Loop().Run();
#include <memory>

#include "engine/runtime/clock.hpp"
#include "engine/runtime/frame_loop.hpp"
#include "engine/runtime/routine_scheduler.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/screen.hpp"

namespace vora {

/// Owns the runtime services; becomes the current engine while it exists.
class Engine {
public:
    /// An engine on the real clock.
    Engine();
    /// An engine on the given clock, which must outlive it.
    explicit Engine(Clock& clock);
    /// Destroys every scene object first, while the loop and routines still exist.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that exists now, or none.
    static Engine* Current();

    Clock& GetClock() const { return clock_; }
    FrameLoop& Loop() { return loop_; }
    RoutineScheduler& Routines() { return routines_; }
    SceneManager& Scenes() { return scenes_; }
    Screen& GetScreen() { return screen_; }

private:
    Engine(std::unique_ptr<Clock> owned, Clock* external);

    std::unique_ptr<Clock> ownedClock_;
    Clock& clock_;
    FrameLoop loop_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    Screen screen_;
};

}  // namespace vora

#pragma once
// The frame loop: every frame runs its phases in a fixed order and calls the
// hooks registered into each phase. The loop also keeps the frame's times,
// the focus state and the quit request.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/runtime/clock.hpp"

namespace vora {

/// The phases of one frame, in the order they run.
enum class FramePhase {
    Input,       ///< platform events and input polling
    Update,      ///< scene loads, Start, Update
    Routines,    ///< routines waiting on frames, time or conditions
    LateUpdate,  ///< after-update work (layout, cameras)
    EndOfFrame,  ///< end-of-frame routines, then deferred destruction
    Render,      ///< drawing and presenting
};
inline constexpr int kFramePhaseCount = 6;

/// Times of the current frame, in seconds.
struct FrameTime {
    double deltaTime = 0.0;          ///< scaled, capped by the maximum delta
    double unscaledDeltaTime = 0.0;  ///< real seconds since the previous frame
    double time = 0.0;               ///< sum of scaled deltas
    double unscaledTime = 0.0;       ///< real seconds since the loop was created
    double timeScale = 1.0;
    /// Number of the running frame, from 1; between frames, the frames run so far.
    int64_t frameCount = 0;
};

/// Runs frames and dispatches their phases to registered hooks.
class FrameLoop {
public:
    using Hook = std::function<void()>;

    explicit FrameLoop(Clock& clock);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// Registers a hook into a phase; lower `order` runs first, ties in registration order.
    Connection AddHook(FramePhase phase, Hook hook, int order = 0);

    /// Runs one frame; false (and nothing run) once the application has quit.
    bool RunFrame();
    /// Runs frames paced to the target frame rate until the application quits.
    void Run();

    const FrameTime& Time() const { return time_; }
    /// The phase running now, none between frames.
    std::optional<FramePhase> CurrentPhase() const { return phase_; }
    Clock& GetClock() const { return clock_; }

    /// Scale of game time against real time; 0 pauses game time. Negative values are refused.
    void SetTimeScale(double scale);
    double TimeScale() const { return time_.timeScale; }
    /// Upper bound of one frame's game-time delta (a long stall does not jump the game).
    void SetMaximumDeltaTime(double seconds);
    double MaximumDeltaTime() const { return maximumDeltaTime_; }
    /// Frames per second Run() aims at; 0 or less runs unpaced.
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }

    /// Reports a focus change from the platform; listeners hear only real changes.
    void SetFocus(bool focused);
    bool HasFocus() const { return focused_; }
    Event<bool>& FocusChanged() { return focusChanged_; }

    /// Asks the application to quit: at the end of the running frame, or at once between frames.
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }
    /// True from the moment the quit listeners start running.
    bool IsQuitting() const { return quitting_; }
    Event<>& Quitting() { return quitting_event_; }

private:
    struct HookSlot {
        int order;
        uint64_t sequence;
        Hook hook;
        bool removed = false;
    };
    struct Phase {
        std::vector<std::shared_ptr<HookSlot>> hooks;
        int dispatching = 0;
    };

    void RunPhase(FramePhase phase);
    void Quit();

    Clock& clock_;
    double startTime_;
    double lastFrameTime_;
    double maximumDeltaTime_ = 1.0 / 3.0;
    int targetFrameRate_ = -1;
    FrameTime time_;
    std::optional<FramePhase> phase_;
    std::shared_ptr<std::array<Phase, kFramePhaseCount>> phases_;
    uint64_t nextSequence_ = 1;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitting_ = false;
    Event<bool> focusChanged_;
    Event<> quitting_event_;
};

}  // namespace vora

/*
 * Drives frames from a clock: each frame updates the times, then calls the hooks of every phase in
 * order, and a pending quit is carried out after the last phase. Hooks live in a shared array that
 * connections refer to weakly, so a connection can outlast the loop. The current phase doubles as
 * the sign that a frame is running, which decides whether a quit request waits or acts at once.
 */
#include "engine/runtime/frame_loop.hpp"

#include <algorithm>

#include "engine/core/error.hpp"

namespace vora {

// lastFrameTime_ copies startTime_, which relies on their declaration order. The first frame's
// delta is thus the time since construction.
FrameLoop::FrameLoop(Clock& clock)
    : clock_(clock),
      startTime_(clock.Now()),
      lastFrameTime_(startTime_),
      phases_(std::make_shared<std::array<Phase, kFramePhaseCount>>()) {}

Connection FrameLoop::AddHook(FramePhase phase, Hook hook, int order) {
    auto& hooks = (*phases_)[static_cast<int>(phase)].hooks;
    auto slot = std::make_shared<HookSlot>(HookSlot{order, nextSequence_++, std::move(hook)});
    // upper_bound finds the place after all hooks of equal order, which keeps ties in registration
    // order. With orders 0, 0, 10, a new 0 goes in at index 2.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), order,
                               [](int o, const std::shared_ptr<HookSlot>& s) { return o < s->order; });
    hooks.insert(at, slot);
    std::weak_ptr<std::array<Phase, kFramePhaseCount>> weakPhases = phases_;
    std::weak_ptr<HookSlot> weakSlot = slot;
    const int index = static_cast<int>(phase);
    return Connection([weakPhases, weakSlot, index] {
        auto phases = weakPhases.lock();
        auto target = weakSlot.lock();
        if (!phases || !target) return;
        target->removed = true;
        auto& p = (*phases)[index];
        // During a dispatch the flag alone makes RunPhase skip the hook; the guard there erases
        // the slot afterwards.
        if (p.dispatching == 0) std::erase(p.hooks, target);
    });
}

void FrameLoop::RunPhase(FramePhase phase) {
    phase_ = phase;
    auto phases = phases_;
    Phase& p = (*phases)[static_cast<int>(phase)];
    ++p.dispatching;
    // Runs on exceptions too, so the count cannot stay raised and block later removals.
    struct Guard {
        Phase& p;
        ~Guard() {
            if (--p.dispatching == 0)
                std::erase_if(p.hooks, [](const std::shared_ptr<HookSlot>& s) { return s->removed; });
        }
    } guard{p};
    // Hooks added while the phase runs wait for the next frame: the order of
    // a phase must not depend on who registered in the middle of it.
    std::vector<std::shared_ptr<HookSlot>> snapshot = p.hooks;
    for (const auto& slot : snapshot)
        if (!slot->removed) slot->hook();
}

bool FrameLoop::RunFrame() {
    if (quitting_) return false;
    const double now = clock_.Now();
    const double realDelta = std::max(0.0, now - lastFrameTime_);
    lastFrameTime_ = now;
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime = now - startTime_;
    // The cap applies before the scale: a 2 second stall with a cap of 1/3 and a scale of 0.5
    // advances game time by about 0.167 seconds, while the unscaled delta stays 2.
    time_.deltaTime = std::min(realDelta, maximumDeltaTime_) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // Clears the phase even when a hook throws; otherwise RequestQuit would keep waiting for the
    // end of a frame that is no longer running.
    struct PhaseReset {
        std::optional<FramePhase>& phase;
        ~PhaseReset() { phase.reset(); }
    } reset{phase_};
    for (int i = 0; i < kFramePhaseCount; ++i) RunPhase(static_cast<FramePhase>(i));
    phase_.reset();
    if (quitRequested_) Quit();
    return true;
}

// Deadlines build on each other rather than on the time each frame ended, so small delays don't
// add up. At 50 fps with a deadline of 0.02, finishing at 0.03 keeps the schedule, while finishing
// at 0.05 moves the deadline to 0.05.
void FrameLoop::Run() {
    double next = clock_.Now();
    while (!quitting_) {
        RunFrame();
        if (targetFrameRate_ <= 0 || quitting_) continue;
        const double interval = 1.0 / targetFrameRate_;
        next += interval;
        const double now = clock_.Now();
        // Falling more than a frame behind resynchronises instead of racing to catch up.
        if (now > next + interval)
            next = now;
        else
            clock_.SleepUntil(next);
    }
}

void FrameLoop::SetTimeScale(double scale) {
    // The negated comparison also refuses NaN, which would otherwise spread into the accumulated
    // game time.
    if (!(scale >= 0.0)) throw ArgumentError("Time scale cannot be negative.");
    time_.timeScale = scale;
}

void FrameLoop::SetMaximumDeltaTime(double seconds) {
    if (!(seconds > 0.0)) throw ArgumentError("Maximum delta time must be positive.");
    maximumDeltaTime_ = seconds;
}

void FrameLoop::SetFocus(bool focused) {
    if (focused == focused_) return;
    // Stored before the dispatch, so listeners that ask HasFocus get the new value.
    focused_ = focused;
    focusChanged_.Dispatch(focused);
}

void FrameLoop::RequestQuit() {
    quitRequested_ = true;
    if (!phase_ && !quitting_) Quit();
}

void FrameLoop::Quit() {
    if (quitting_) return;
    // Set before the listeners run, so a listener that requests a quit again does not dispatch the
    // event twice.
    quitting_ = true;
    quitting_event_.Dispatch();
}

}  // namespace vora

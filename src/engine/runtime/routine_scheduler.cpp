/*
 * Connects the runners to the frame loop through two hooks, one for the Routines phase and one for
 * EndOfFrame. Both lead to Tick, which visits the registered runners in registration order. The
 * scheduler does not own the runners: they add and remove themselves.
 */
#include "engine/runtime/routine_scheduler.hpp"

#include <algorithm>

#include "engine/runtime/routine_runner.hpp"

namespace vora {

RoutineScheduler::RoutineScheduler(FrameLoop& loop)
    : loop_(loop),
      routinesHook_(loop.AddHook(
          FramePhase::Routines, [this] { Tick(false); }, kHookOrder)),
      endOfFrameHook_(loop.AddHook(
          FramePhase::EndOfFrame, [this] { Tick(true); }, kHookOrder)) {}

int64_t RoutineScheduler::EndOfFrameTarget() const {
    const int64_t frame = loop_.Time().frameCount;
    // In frame 5 the last started value is 4 until the EndOfFrame tick begins, so the target is 5;
    // from then on it is 6.
    return endOfFrameStarted_ >= frame ? frame + 1 : frame;
}

std::size_t RoutineScheduler::RoutineCount() const {
    std::size_t n = 0;
    for (const RoutineRunner* runner : runners_)
        if (runner) n += runner->Count();
    return n;
}

void RoutineScheduler::Register(RoutineRunner* runner) {
    runners_.push_back(runner);
}

void RoutineScheduler::Unregister(RoutineRunner* runner) {
    auto it = std::find(runners_.begin(), runners_.end(), runner);
    if (it == runners_.end()) return;
    // An emptied slot keeps the indexes of the running tick valid; Tick erases it when the
    // outermost pass ends.
    if (ticking_ > 0)
        *it = nullptr;
    else
        runners_.erase(it);
}

void RoutineScheduler::Tick(bool endOfFrame) {
    if (endOfFrame) endOfFrameStarted_ = loop_.Time().frameCount;
    ++ticking_;
    // Runners registered during the tick are visited too; their routines were
    // started this frame, so none of their waits is due yet.
    for (std::size_t i = 0; i < runners_.size(); ++i) {
        if (RoutineRunner* runner = runners_[i]) {
            if (endOfFrame)
                runner->TickEndOfFrame();
            else
                runner->Tick();
        }
    }
    if (--ticking_ == 0) std::erase(runners_, nullptr);
}

}  // namespace vora

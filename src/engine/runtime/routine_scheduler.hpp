#pragma once
// Drives every routine runner from the frame loop: waits on frames, time and
// conditions are checked in the Routines phase, end-of-frame waits in the
// EndOfFrame phase (before deferred destruction).
#include <cstdint>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/runtime/frame_loop.hpp"

namespace vora {

class RoutineRunner;

/// Resumes waiting routines of all runners at their phases.
class RoutineScheduler {
public:
    /// Order of the scheduler's hooks inside the Routines and EndOfFrame phases.
    static constexpr int kHookOrder = 0;

    explicit RoutineScheduler(FrameLoop& loop);
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    const FrameLoop& Loop() const { return loop_; }
    /// The frame whose EndOfFrame phase an end-of-frame wait started now resumes in.
    int64_t EndOfFrameTarget() const;
    /// Routines running on all runners.
    std::size_t RoutineCount() const;

private:
    friend class RoutineRunner;
    void Register(RoutineRunner* runner);
    void Unregister(RoutineRunner* runner);
    void Tick(bool endOfFrame);

    FrameLoop& loop_;
    std::vector<RoutineRunner*> runners_;
    int ticking_ = 0;
    int64_t endOfFrameStarted_ = 0;
    Connection routinesHook_;
    Connection endOfFrameHook_;
};

}  // namespace vora

#pragma once
// Owner of running routines. Destroying the runner, or stopping a routine,
// destroys the coroutine frames; a routine that stops itself (or its owner)
// while running is destroyed as soon as it suspends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/routine.hpp"

namespace vora {

/// Names one started routine of a runner; the default handle names none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

/// The record of one started routine.
struct RoutineTask {
    uint64_t id = 0;
    RoutineRunner* runner = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;  ///< the innermost suspended (sub-)routine
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace detail

/// Starts routines and keeps them until they end, are stopped or the runner dies.
class RoutineRunner {
public:
    explicit RoutineRunner(RoutineScheduler& scheduler);
    /// Destroys every routine. Must not run from inside one of its own routines.
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs the routine up to its first wait and keeps it; an empty routine is refused.
    RoutineHandle Start(Routine routine);
    /// Stops the routine; unknown or finished handles are ignored.
    void Stop(RoutineHandle handle);
    /// Stops every routine of this runner.
    void StopAll();
    /// True while the routine has neither finished nor been stopped.
    bool IsRunning(RoutineHandle handle) const;
    /// Number of routines still running.
    std::size_t Count() const;

    RoutineScheduler& Scheduler() const { return scheduler_; }

private:
    friend class RoutineScheduler;
    using Task = detail::RoutineTask;

    void Tick();
    void TickEndOfFrame();
    bool Ready(Task& task) const;
    void Resume(Task& task);
    void Compact();
    Task* Find(RoutineHandle handle) const;

    RoutineScheduler& scheduler_;
    std::vector<std::unique_ptr<Task>> tasks_;
    int ticking_ = 0;
};

}  // namespace vora

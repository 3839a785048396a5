#pragma once
// One write per burst of changes: the first request waits a fixed span of game
// time on the shared frame-routine runner, later requests ride along, and the
// write sees the state at the moment it runs. A pending write is written at once
// when the application loses focus or quits (the process may end right after),
// when the owner goes away, and when the runner's routine ends early.
#include <functional>

#include "engine/core/event.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/routine_runner.hpp"

namespace vora {

/// Defers a write by a span of game time and merges the requests made meanwhile.
class DeferredWrite {
public:
    using Writer = std::function<void()>;
    /// Game time between the first request of a burst and its write.
    static constexpr double kDelaySeconds = 1.0;

    explicit DeferredWrite(Writer write, double delaySeconds = kDelaySeconds);
    /// Writes a pending write now.
    ~DeferredWrite();
    DeferredWrite(const DeferredWrite&) = delete;
    DeferredWrite& operator=(const DeferredWrite&) = delete;

    /// Schedules the write; nothing when one is pending. Without a running engine, or while the
    /// application quits, nothing would run the wait, so it writes at once.
    void Schedule();
    /// Writes a pending write now; false when none was pending.
    bool Flush();
    /// True while a write is pending.
    bool IsScheduled() const { return scheduled_; }

private:
    Routine Wait();
    void Finish();
    void Write() noexcept;

    Writer write_;
    double delaySeconds_;
    bool scheduled_ = false;
    RoutineHandle routine_;
    Connection focusChanged_;
    Connection quitting_;
};

}  // namespace vora

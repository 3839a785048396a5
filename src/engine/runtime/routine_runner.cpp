/*
 * Keeps a heap record for each started routine and resumes its innermost frame when its wait is
 * due. A frame-driven co_await reaches SuspendRoutine, which stores the frame handle and the wait
 * on the record; Tick and TickEndOfFrame later test that wait against the loop's times and call
 * Resume. Stopping or finishing sets a flag and destroys the coroutine frame, while the record
 * itself stays until Compact. Passes raise ticking_ to hold Compact back, because removing records
 * would shift the indexes they loop over.
 */
#include "engine/runtime/routine_runner.hpp"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/routine_scheduler.hpp"

namespace vora {

namespace {

// Game and real time are sums of frame deltas; this keeps 18 frames of 1/60 s
// from missing a 0.3 s wait by a rounding error.
constexpr double kTimeEpsilon = 1e-9;

// Ids are shared by all runners, so a handle given to the wrong runner finds nothing. The first id
// is 1, as 0 marks the empty handle.
uint64_t NextRoutineId() {
    static uint64_t next = 0;
    return ++next;
}

void LogRoutineException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Runtime] Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("[Runtime] Routine ended by an unknown exception.");
    }
}

}  // namespace

namespace detail {

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> handle, RoutineWait wait) {
    // Every resumable routine was started by a runner, which set the task.
    assert(task != nullptr);
    const RoutineScheduler& scheduler = task->runner->Scheduler();
    const FrameTime& time = scheduler.Loop().Time();
    // Ready demands a later frame than this one, so a wait recorded in frame 10 resumes in frame
    // 11 at the earliest, even for zero seconds.
    wait.frame = time.frameCount;
    switch (wait.kind) {
        case RoutineWait::Kind::GameTime:
            wait.deadline = time.time + wait.seconds;
            break;
        case RoutineWait::Kind::RealTime:
            wait.deadline = time.unscaledTime + wait.seconds;
            break;
        case RoutineWait::Kind::EndOfFrame:
            wait.frame = scheduler.EndOfFrameTarget();
            break;
        default:
            break;
    }
    // The handle may belong to a sub-routine. Resuming it directly continues the deepest frame,
    // and its parent follows through the continuation when it ends.
    task->leaf = handle;
    task->wait = std::move(wait);
}

}  // namespace detail

RoutineRunner::RoutineRunner(RoutineScheduler& scheduler) : scheduler_(scheduler) {
    scheduler_.Register(this);
}

RoutineRunner::~RoutineRunner() {
    assert(std::none_of(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->running; }));
    scheduler_.Unregister(this);
    ++ticking_;  // frame destructors may call back into Stop or Start
    for (auto& task : tasks_) {
        task->stopped = true;
        task->root.Reset();
    }
    tasks_.clear();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    if (!routine.Valid() || routine.Done()) throw ArgumentError("Routine cannot be started: it is empty.");
    auto owned = std::make_unique<Task>();
    Task* task = owned.get();
    task->id = NextRoutineId();
    task->runner = this;
    task->root = std::move(routine);
    // Must precede the first resume, because SuspendRoutine reads the task from the promise and
    // sub-routines copy it from their parent.
    task->root.GetHandle().promise().task = task;
    task->leaf = task->root.GetHandle();
    tasks_.push_back(std::move(owned));
    // Taken before the resume: a routine that ends without waiting may have its record removed by
    // Compact below.
    const RoutineHandle handle{task->id};
    Resume(*task);
    if (ticking_ == 0) Compact();
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    Task* task = Find(handle);
    if (!task || task->stopped || task->finished) return;
    task->stopped = true;
    // A running frame is on the call stack; Resume destroys it once it suspends.
    if (task->running) return;
    // Destructors of the frame's locals may call back into Stop; the raised counter keeps that
    // call from compacting away the record in use here.
    ++ticking_;
    task->root.Reset();
    --ticking_;
    if (ticking_ == 0) Compact();
}

void RoutineRunner::StopAll() {
    ++ticking_;
    // The size is read again each round, so a routine started by a frame destructor during the
    // loop is stopped too.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task* task = tasks_[i].get();
        if (task->stopped || task->finished) continue;
        task->stopped = true;
        if (!task->running) task->root.Reset();
    }
    if (--ticking_ == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const Task* task = Find(handle);
    return task && !task->stopped && !task->finished;
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                                  [](const auto& t) { return !t->stopped && !t->finished; }));
}

RoutineRunner::Task* RoutineRunner::Find(RoutineHandle handle) const {
    if (!handle) return nullptr;
    for (const auto& task : tasks_)
        if (task->id == handle.id) return task.get();
    return nullptr;
}

bool RoutineRunner::Ready(Task& task) const {
    using Kind = detail::RoutineWait::Kind;
    const FrameTime& time = scheduler_.Loop().Time();
    const auto& wait = task.wait;
    if (time.frameCount <= wait.frame) return false;
    switch (wait.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::GameTime:
            return time.time + kTimeEpsilon >= wait.deadline;
        case Kind::RealTime:
            return time.unscaledTime + kTimeEpsilon >= wait.deadline;
        case Kind::Condition:
            return !wait.predicate || wait.predicate();
        default:
            return false;
    }
}

void RoutineRunner::Resume(Task& task) {
    // Cleared before the resume, because the coroutine records its next wait while it runs;
    // clearing afterwards would lose it.
    task.wait = {};
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.root.Done()) {
        task.finished = true;
        // The exception lives in the promise, so it is read before the reset below destroys the
        // frame.
        if (auto error = task.root.GetHandle().promise().exception) LogRoutineException(error);
    }
    if (task.stopped || task.finished) {
        ++ticking_;
        task.root.Reset();
        --ticking_;
    }
}

void RoutineRunner::Tick() {
    ++ticking_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // The reference survives a Start during the pass: the vector may reallocate, but the
        // record it points to does not move.
        Task& task = *tasks_[i];
        if (task.stopped || task.finished || task.running) continue;
        if (task.wait.kind == detail::RoutineWait::Kind::EndOfFrame) continue;
        bool ready = false;
        try {
            ready = Ready(task);
        } catch (...) {
            // A throwing predicate ends its routine like an exception inside it.
            LogRoutineException(std::current_exception());
            task.stopped = true;
            task.root.Reset();
            continue;
        }
        if (ready) Resume(task);
    }
    if (--ticking_ == 0) Compact();
}

void RoutineRunner::TickEndOfFrame() {
    ++ticking_;
    const int64_t frame = scheduler_.Loop().Time().frameCount;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.stopped || task.finished || task.running) continue;
        // An EndOfFrame wait made during Update of frame 7 has target 7 and resumes here in frame
        // 7. Waiting again from there gives target 8, so this pass does not resume it twice.
        if (task.wait.kind == detail::RoutineWait::Kind::EndOfFrame && task.wait.frame <= frame) Resume(task);
    }
    if (--ticking_ == 0) Compact();
}

void RoutineRunner::Compact() {
    // Move dead records out first: destroying them must not touch tasks_.
    std::vector<std::unique_ptr<Task>> dead;
    for (auto& task : tasks_)
        if (task->stopped || task->finished) dead.push_back(std::move(task));
    // The moved records left null pointers behind. Once they are erased, the records in dead are
    // destroyed on return.
    std::erase(tasks_, nullptr);
}

}  // namespace vora

#pragma once
// Routines: work spread over frames, written as C++20 coroutines.
//
//   Routine Blink(Behaviour& b) {
//       for (;;) { Toggle(b); co_await WaitForSeconds(0.5); }
//   }
//   handle = behaviour.StartRoutine(Blink(*this));
//
// A routine starts suspended and runs synchronously up to its first wait when
// a RoutineRunner (or a behaviour) starts it. Where each wait resumes:
//   NextFrame()                  Routines phase of the next frame.
//   WaitForSeconds(s)            Routines phase of the first later frame whose game
//                                time is at least s past the wait (time scale applies).
//   WaitForSecondsRealtime(s)    Same on unscaled real time.
//   WaitUntil(predicate)         At once when already true; otherwise the predicate is
//                                polled in the Routines phase of every later frame.
//   EndOfFrame()                 EndOfFrame phase of this frame; when awaited in or after
//                                this frame's EndOfFrame phase, that of the next frame.
//   co_await Run(sequence)       Runs another Routine (here AnimationSequencer's Run) as a
//                                sub-routine; resumes right where and when it finishes.
// Destroying or stopping the owner destroys the coroutine frames (including
// sub-routines) at their suspension points. Lambda coroutines must not capture
// by reference anything that dies before the routine: the frame keeps only the
// lambda's parameters, not the lambda.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vora {

class RoutineScheduler;
class RoutineRunner;

namespace detail {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Condition, EndOfFrame };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
    int64_t frame = 0;      ///< frame of the wait (end of frame: the frame to resume in)
    double deadline = 0.0;  ///< game or real time to reach
};

struct RoutineTask;

/// Records the wait on the task of the suspending routine.
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> handle, RoutineWait wait);

}  // namespace detail

/// The return type of routine coroutines; owns the coroutine frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    /// Waits for a sub-routine; rethrows what the sub-routine threw.
    struct SubRoutineAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// True while the routine holds a coroutine frame.
    bool Valid() const { return static_cast<bool>(handle_); }
    /// True when the coroutine has run to its end.
    bool Done() const { return handle_ && handle_.done(); }
    /// Destroys the coroutine frame.
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle GetHandle() const { return handle_; }

    /// The sub-routine is kept alive in the awaiting frame until it is done.
    SubRoutineAwaiter operator co_await() && noexcept { return SubRoutineAwaiter{handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {

/// Base of the frame-driven waits.
struct FrameWait {
    RoutineWait wait;
    bool await_ready() const {
        return wait.kind == RoutineWait::Kind::Condition && (!wait.predicate || wait.predicate());
    }
    void await_suspend(Routine::Handle h) { SuspendRoutine(h.promise().task, h, std::move(wait)); }
    void await_resume() const noexcept {}
};

}  // namespace detail

namespace detail {
inline FrameWait MakeWait(RoutineWait::Kind kind, double seconds = 0.0,
                          std::function<bool()> predicate = {}) {
    FrameWait w;
    w.wait.kind = kind;
    w.wait.seconds = seconds;
    w.wait.predicate = std::move(predicate);
    return w;
}
}  // namespace detail

/// Resumes in the Routines phase of the next frame.
inline detail::FrameWait NextFrame() {
    return detail::MakeWait(detail::RoutineWait::Kind::NextFrame);
}
/// Resumes once `seconds` of game time have passed (Routines phase).
inline detail::FrameWait WaitForSeconds(double seconds) {
    return detail::MakeWait(detail::RoutineWait::Kind::GameTime, seconds);
}
/// Resumes once `seconds` of real time have passed (Routines phase).
inline detail::FrameWait WaitForSecondsRealtime(double seconds) {
    return detail::MakeWait(detail::RoutineWait::Kind::RealTime, seconds);
}
/// Continues when the predicate holds: at once, or in a later Routines phase.
inline detail::FrameWait WaitUntil(std::function<bool()> predicate) {
    return detail::MakeWait(detail::RoutineWait::Kind::Condition, 0.0, std::move(predicate));
}
/// Resumes in the EndOfFrame phase (of this frame when it has not run yet).
inline detail::FrameWait EndOfFrame() {
    return detail::MakeWait(detail::RoutineWait::Kind::EndOfFrame);
}

}  // namespace vora

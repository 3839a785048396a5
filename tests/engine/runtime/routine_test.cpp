/*
 * Checks how coroutine routines suspend, resume, fail and get torn down when a runner starts them
 * on a hand-stepped engine. Small coroutines wait and then record the frame and phase, bump a
 * counter, or hold a Tracker whose destructor shows that their frame died. Start runs a routine up
 * to its first wait; later frames resume it, in the Routines phase unless it waits for the end of
 * the frame. Reference arguments refer to locals of the test, so these must outlive the routine.
 */
#include "engine/runtime/routine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "runtime_fixture.hpp"

namespace vora {
namespace {

using testing::RuntimeTest;

/// Where a routine continued after its wait.
struct Resumed {
    // Frame counts start at 0, so -1 means the routine never got past its wait.
    int64_t frame = -1;
    std::optional<FramePhase> phase;
};

/// Counts destructions of coroutine locals, to see frames torn down.
struct Tracker {
    int* destroyed;
    ~Tracker() { ++*destroyed; }
};

struct AwaitCase {
    const char* name;
    double timeScale;
    // Called inside frame 1's Update hook, so the wait begins there and not at test setup.
    std::function<Routine(Engine&, Resumed&, int& polls)> make;
    int64_t frame;
    FramePhase phase;
    int polls = 0;  ///< predicate calls expected
};

// The wait comes by value and so lives in the coroutine frame; a reference could dangle once the
// caller's full expression ends.
Routine RecordAfter(Engine& e, Resumed& r, detail::FrameWait wait) {
    co_await std::move(wait);
    r = {e.Loop().Time().frameCount, e.Loop().CurrentPhase()};
}

Routine TwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
}

// The parent continues in the same tick in which its sub-routine ends: started in frame 1,
// TwoFrames resumes in frames 2 and 3, and frame 3 is recorded.
Routine AfterSubRoutine(Engine& e, Resumed& r) {
    co_await TwoFrames();
    r = {e.Loop().Time().frameCount, e.Loop().CurrentPhase()};
}

std::string CaseName(const ::testing::TestParamInfo<AwaitCase>& info) {
    return info.param.name;
}

class AwaitableTest : public RuntimeTest, public ::testing::WithParamInterface<AwaitCase> {};

// Every routine is started in frame 1's Update phase; frames are 0.25 s apart.
TEST_P(AwaitableTest, ResumesOnTheDocumentedFrameAndPhase) {
    const AwaitCase& c = GetParam();
    engine.Loop().SetTimeScale(c.timeScale);
    RoutineRunner runner(engine.Routines());
    Resumed resumed;
    int polls = 0;
    Connection starter = engine.Loop().AddHook(FramePhase::Update, [&] {
        if (Frame() == 1) runner.Start(c.make(engine, resumed, polls));
    });
    StepFrames(6);
    EXPECT_EQ(resumed.frame, c.frame);
    EXPECT_EQ(resumed.phase, c.phase);
    EXPECT_EQ(polls, c.polls);
    EXPECT_EQ(runner.Count(), 0u);
}

// Started in frame 1, a wait of 0.5 s at 0.25 s a frame ends in frame 1 + 2 = 3; at half speed it
// needs four frames and ends in frame 5. The real-time waits end in frame 3 both at half speed and
// while paused.
INSTANTIATE_TEST_SUITE_P(
    Waits, AwaitableTest,
    ::testing::Values(
        AwaitCase{"NextFrame", 1.0,
                  [](Engine& e, Resumed& r, int&) { return RecordAfter(e, r, NextFrame()); }, 2,
                  FramePhase::Routines},
        AwaitCase{"EndOfFrame", 1.0,
                  [](Engine& e, Resumed& r, int&) { return RecordAfter(e, r, EndOfFrame()); }, 1,
                  FramePhase::EndOfFrame},
        AwaitCase{"Seconds", 1.0,
                  [](Engine& e, Resumed& r, int&) { return RecordAfter(e, r, WaitForSeconds(0.5)); }, 3,
                  FramePhase::Routines},
        AwaitCase{"ZeroSecondsIsNextFrame", 1.0,
                  [](Engine& e, Resumed& r, int&) { return RecordAfter(e, r, WaitForSeconds(0)); }, 2,
                  FramePhase::Routines},
        // Game time runs at half speed: 0.125 s a frame.
        AwaitCase{"SecondsUnderTimeScale", 0.5,
                  [](Engine& e, Resumed& r, int&) { return RecordAfter(e, r, WaitForSeconds(0.5)); }, 5,
                  FramePhase::Routines},
        AwaitCase{"RealtimeIgnoresTimeScale", 0.5,
                  [](Engine& e, Resumed& r, int&) { return RecordAfter(e, r, WaitForSecondsRealtime(0.5)); },
                  3, FramePhase::Routines},
        AwaitCase{"RealtimeWhilePaused", 0.0,
                  [](Engine& e, Resumed& r, int&) { return RecordAfter(e, r, WaitForSecondsRealtime(0.5)); },
                  3, FramePhase::Routines},
        AwaitCase{"UntilPolledEachFrame", 1.0,
                  [](Engine& e, Resumed& r, int& polls) {
                      return RecordAfter(e, r, WaitUntil([&e, &polls] {
                                             // Four calls: one at once when the routine reaches
                                             // the wait in frame 1, then one each in frames 2, 3
                                             // and 4.
                                             ++polls;
                                             return e.Loop().Time().frameCount >= 4;
                                         }));
                  },
                  4, FramePhase::Routines, 4},
        AwaitCase{
            "UntilAlreadyTrueContinuesAtOnce", 1.0,
            [](Engine& e, Resumed& r, int&) { return RecordAfter(e, r, WaitUntil([] { return true; })); }, 1,
            FramePhase::Update},
        AwaitCase{"SubRoutine", 1.0, [](Engine& e, Resumed& r, int&) { return AfterSubRoutine(e, r); }, 3,
                  FramePhase::Routines}),
    CaseName);

TEST_F(RuntimeTest, GameTimeWaitDoesNotAdvanceWhilePaused) {
    RoutineRunner runner(engine.Routines());
    Resumed resumed;
    runner.Start(RecordAfter(engine, resumed, WaitForSeconds(0.5)));
    engine.Loop().SetTimeScale(0.0);
    StepFrames(8);
    EXPECT_EQ(resumed.frame, -1);
    engine.Loop().SetTimeScale(1.0);
    StepFrames(2);
    EXPECT_EQ(resumed.frame, 10);
}

TEST_F(RuntimeTest, SixtyFramesPerSecondWaitHitsTheExpectedFrame) {
    // 18 steps of 1/60 s do not sum to exactly 0.3 in floating point.
    RoutineRunner runner(engine.Routines());
    Resumed resumed;
    runner.Start(RecordAfter(engine, resumed, WaitForSeconds(0.3)));
    StepFrames(20, 1.0 / 60.0);
    // Frame 19 here would mean that the wait missed its end by a rounding error.
    EXPECT_EQ(resumed.frame, 18);
}

Routine EveryEndOfFrame(std::vector<int64_t>& frames, Engine& e) {
    for (int i = 0; i < 3; ++i) {
        co_await EndOfFrame();
        frames.push_back(e.Loop().Time().frameCount);
    }
}

TEST_F(RuntimeTest, EndOfFrameAwaitedAtEndOfFrameWaitsForTheNextFrame) {
    RoutineRunner runner(engine.Routines());
    std::vector<int64_t> frames;
    runner.Start(EveryEndOfFrame(frames, engine));  // before the first frame
    StepFrames(4);
    // Resuming within the same phase would give 1, 1, 1.
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

// Waits first, so the exception comes out of a frame's tick and not out of Start.
Routine Throws() {
    co_await NextFrame();
    throw GeneralError("boom");
}

Routine CatchesSubRoutineError(std::string& caught) {
    try {
        // The sub-routine's exception is rethrown here, inside the parent's try block.
        co_await Throws();
    } catch (const GeneralError& e) {
        caught = e.what();
    }
}

TEST_F(RuntimeTest, SubRoutineExceptionReachesTheAwaitingRoutine) {
    RoutineRunner runner(engine.Routines());
    std::string caught;
    runner.Start(CatchesSubRoutineError(caught));
    // One step is enough: a NextFrame wait begun before frame 1 ends in frame 1, and the error
    // passes to the parent in that same tick.
    Step();
    EXPECT_EQ(caught, "boom");
}

TEST_F(RuntimeTest, UncaughtRoutineExceptionIsLoggedAndEndsOnlyThatRoutine) {
    ScopedLogCapture log;
    RoutineRunner runner(engine.Routines());
    Resumed other;
    runner.Start(Throws());
    runner.Start(RecordAfter(engine, other, WaitForSeconds(0.5)));
    StepFrames(2);
    EXPECT_TRUE(log.Contains("[Runtime] Routine ended by an exception: boom"));
    EXPECT_EQ(other.frame, 2);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RuntimeTest, ThrowingPredicateEndsItsRoutine) {
    ScopedLogCapture log;
    RoutineRunner runner(engine.Routines());
    Resumed resumed;
    bool armed = false;
    runner.Start(RecordAfter(engine, resumed, WaitUntil([&]() -> bool {
                                 if (armed) throw GeneralError("bad predicate");
                                 return false;
                             })));
    // Set after Start, because the predicate is first called inside Start and must return false
    // there to leave the routine waiting.
    armed = true;
    Step();
    EXPECT_TRUE(log.Contains("bad predicate"));
    EXPECT_EQ(runner.Count(), 0u);
    EXPECT_EQ(resumed.frame, -1);
}

// The loop has no exit, so t is destroyed only when the suspended coroutine frame is.
Routine HoldsTracker(int& destroyed, int& resumes) {
    Tracker t{&destroyed};
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

// Each started routine of this kind holds two Trackers, its own and that of the sub-routine.
Routine ParentOfTracker(int& destroyed, int& resumes) {
    Tracker t{&destroyed};
    co_await HoldsTracker(destroyed, resumes);
}

TEST_F(RuntimeTest, StoppingOrDestroyingTheRunnerDestroysFramesAndSubRoutines) {
    int destroyed = 0;
    int resumes = 0;
    RoutineHandle stopped;
    {
        RoutineRunner runner(engine.Routines());
        stopped = runner.Start(ParentOfTracker(destroyed, resumes));
        runner.Start(ParentOfTracker(destroyed, resumes));
        Step();
        EXPECT_EQ(resumes, 2);
        runner.Stop(stopped);
        EXPECT_EQ(destroyed, 2);  // parent and sub-routine locals of the first
        EXPECT_FALSE(runner.IsRunning(stopped));
        runner.Stop(stopped);  // a second stop is ignored
        Step();
        EXPECT_EQ(resumes, 3);
        // Sub-routines are not counted: the remaining parent and its child make 1.
        EXPECT_EQ(engine.Routines().RoutineCount(), 1u);
    }
    // Leaving the block destroyed the runner and with it the second pair.
    EXPECT_EQ(destroyed, 4);
    Step();
    EXPECT_EQ(resumes, 3);
}

// `self` is a reference because Start returns the handle after the body has already run to its
// first wait; it is read after that wait, when the test has assigned it.
Routine StopsItself(RoutineRunner& runner, RoutineHandle& self, int& destroyed, int& after) {
    Tracker t{&destroyed};
    co_await NextFrame();
    runner.Stop(self);
    ++after;  // still runs: the frame dies at its next suspension
    co_await NextFrame();
    ++after;
}

TEST_F(RuntimeTest, RoutineStoppingItselfDiesAtItsNextSuspension) {
    RoutineRunner runner(engine.Routines());
    RoutineHandle self;
    int destroyed = 0;
    int after = 0;
    self = runner.Start(StopsItself(runner, self, destroyed, after));
    Step();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(destroyed, 1);
    StepFrames(2);
    EXPECT_EQ(after, 1);
}

Routine StopsOther(RoutineRunner& runner, RoutineHandle& other) {
    co_await NextFrame();
    runner.Stop(other);
}

TEST_F(RuntimeTest, RoutineMayStopAnotherAndStartNewOnesDuringATick) {
    RoutineRunner runner(engine.Routines());
    int destroyed = 0;
    int resumes = 0;
    RoutineHandle victim;
    // The handle is still empty here; the next line fills it, before the first tick reads it.
    // Started first, this routine also ticks first.
    runner.Start(StopsOther(runner, victim));
    victim = runner.Start(HoldsTracker(destroyed, resumes));
    Step();
    EXPECT_EQ(resumes, 0);  // stopped before its turn in the same tick
    EXPECT_EQ(destroyed, 1);

    Resumed started;
    Connection hook = engine.Loop().AddHook(FramePhase::Update, [&] {
        // No captures: they would live in the lambda object, which is gone after this statement,
        // while parameters are kept in the coroutine frame.
        runner.Start([](RoutineRunner& r, Engine& e, Resumed& out) -> Routine {
            co_await NextFrame();
            r.Start(RecordAfter(e, out, NextFrame()));
        }(runner, engine, started));
        hook.Disconnect();
    });
    StepFrames(3);
    EXPECT_EQ(started.frame, 4);  // started in frame 3's tick, resumed in frame 4
}

TEST_F(RuntimeTest, EmptyRoutineIsRefused) {
    RoutineRunner runner(engine.Routines());
    EXPECT_THROW(runner.Start(Routine{}), ArgumentError);
}

Routine Immediate(int& ran) {
    ++ran;
    co_return;
}

TEST_F(RuntimeTest, RoutineWithoutWaitsRunsToItsEndAtStart) {
    RoutineRunner runner(engine.Routines());
    int ran = 0;
    RoutineHandle h = runner.Start(Immediate(ran));
    EXPECT_EQ(ran, 1);
    // The handle is set although the routine is already over; IsRunning tells the two apart.
    EXPECT_TRUE(h);
    EXPECT_FALSE(runner.IsRunning(h));
    EXPECT_EQ(runner.Count(), 0u);
}

}  // namespace
}  // namespace vora

/*
 * Feeds time steps by hand into a tween engine and checks what its sequences do to plain floats,
 * in which order callbacks run and when a sequence ends. A test typically makes tweens on the
 * fixture's floats, places them in a sequence before the first update, then steps the clock and
 * reads the floats or the recorded marks. Entries must be in place before that first update,
 * because a started sequence refuses new ones. Times are mostly binary fractions such as 0.25,
 * which add up exactly, so results can be compared with plain equality.
 */
#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tween/tween_engine.hpp"

namespace vora {
namespace {

// Sequences: timing of their entries, loops, nesting and control.
class SequenceTest : public testing::Test {
protected:
    // The getter and setter hold a reference to the float, so it must outlive the tween. Linear
    // easing makes value follow time in proportion: half the duration gives half the distance.
    Tween Move(float& target, float end, float duration) {
        return engine.To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Passes the same amount as game time and real time. Tests that need the two to differ call
    // Update themselves.
    void Step(float dt) { engine.Update(dt, dt); }
    /// Records the sequence's elapsed time under a name.
    std::function<void()> Mark(const Sequence& sequence, std::string name) {
        return [this, &sequence, name] { marks.push_back(name + "@" + std::to_string(sequence.Elapsed())); };
    }

    TweenEngine engine;
    float value = 0.0f;
    float other = 0.0f;
    std::vector<std::string> marks;
};

TEST_F(SequenceTest, AppendedTweensChainOnTheSameValue) {
    Sequence seq = engine.CreateSequence();
    seq.Append(Move(value, 1.5f, 0.15f)).Append(Move(value, 1.0f, 0.15f));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.3f);
    // Set after building but before the first step: a tween reads its start value when it begins,
    // so this one runs from 1.0 to 1.5 and stands at 1.25 half way.
    value = 1.0f;
    Step(0.075f);
    EXPECT_FLOAT_EQ(value, 1.25f);
    Step(0.15f);  // crosses into the second tween, which starts from 1.5
    // 0.225 s in total is 0.075 s into the second tween, half way from 1.5 down to 1.0.
    EXPECT_FLOAT_EQ(value, 1.25f);
    // The total of 0.325 s passes the 0.3 s end, so the value must stop exactly on the end value.
    Step(0.1f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalsAndCallbacks) {
    Sequence seq = engine.CreateSequence();
    // Before the prepend, a runs 0 to 1, b 0 to 0.5, c 0.25 to 0.75, and the end callback sits at
    // 1.25. Prepending 0.5 shifts them all, giving a at 0.5, c at 0.75 and end at 1.75. The "zero"
    // callback is inserted after that shift and so stays at 0.
    seq.Append(Move(value, 1.0f, 1.0f).OnStart(Mark(seq, "a")))
        .Join(Move(other, 1.0f, 0.5f).OnStart(Mark(seq, "b")).OnComplete(Mark(seq, "b-done")))
        .AppendInterval(0.25f)
        .AppendCallback(Mark(seq, "end"))
        .Insert(0.25f, Move(other, 2.0f, 0.5f).OnStart(Mark(seq, "c")))
        .PrependInterval(0.5f)
        .InsertCallback(0.0f, Mark(seq, "zero"));
    seq.OnComplete(Mark(seq, "complete"));
    EXPECT_EQ(seq.Duration(), 1.75f);

    // A zero-length update lets the entry at time 0 run before time passes. Seven steps of 0.25
    // then add up to the full 1.75.
    engine.Update(0.0f, 0.0f);
    for (int i = 0; i < 7; ++i) Step(0.25f);
    EXPECT_EQ(marks, (std::vector<std::string>{"zero@0.000000", "a@0.500000", "b@0.500000", "c@0.750000",
                                               "b-done@1.000000", "end@1.750000", "complete@1.750000"}));
    EXPECT_EQ(value, 1.0f);
    // Both b and c write this float and overlap from 0.75 to 1.0; c ends later, at 1.25, so its
    // end value remains.
    EXPECT_EQ(other, 2.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OneLargeStepRunsEveryEntryInOrder) {
    Sequence seq = engine.CreateSequence();
    seq.AppendCallback([&] { marks.push_back("start"); })
        .Append(Move(value, 1.0f, 0.5f).OnComplete([&] { marks.push_back("first"); }))
        .AppendCallback([&] { marks.push_back("middle"); })
        .Append(Move(value, 3.0f, 0.5f).OnStart([&] {
            // The recorded 1.0 shows that the first tween was brought to its end before the second
            // read its start value, although one step covers both.
            marks.push_back("second from " + std::to_string(value));
        }));
    Step(10.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"start", "first", "middle", "second from 1.000000"}));
    EXPECT_EQ(value, 3.0f);
}

TEST_F(SequenceTest, NestedSequencesFollowTheirParent) {
    Sequence inner = engine.CreateSequence();
    inner.Append(Move(value, 1.0f, 0.5f)).Append(Move(value, 0.0f, 0.5f));
    Sequence outer = engine.CreateSequence();
    // Join starts the second tween together with the nested sequence, at 0.25. After 0.5 s the
    // inner sequence is at 0.25, half way up its first tween, while the joined tween has just
    // finished. At 1.0 s the inner one is at 0.75, half way down again.
    outer.AppendInterval(0.25f).Append(inner).Join(Move(other, 1.0f, 0.25f));
    EXPECT_EQ(outer.Duration(), 1.25f);
    Step(0.5f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(other, 1.0f);
    Step(0.5f);
    EXPECT_EQ(value, 0.5f);
    Step(0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

struct SequenceLoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected;  // value after each 0.5 s step
    int calls;                    // callbacks fire on forward passes only
};

TEST_F(SequenceTest, Loops) {
    // The fourth step lands on the end of the first pass. Restart already shows the start of the
    // next pass, 0.0, while yoyo shows its turning point, 2.0, and then retraces the same values.
    const SequenceLoopCase cases[] = {
        {"restart", 2, LoopType::Restart, {0.5f, 1.0f, 1.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f}, 2},
        {"yoyo", 2, LoopType::Yoyo, {0.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f}, 1},
    };
    for (const SequenceLoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        int steps = 0;
        int calls = 0;
        Sequence seq = engine.CreateSequence();
        seq.Append(Move(value, 1.0f, 1.0f))
            .AppendCallback([&] { ++calls; })
            .Append(Move(value, 2.0f, 1.0f))
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; });
        for (float expected : c.expected) {
            Step(0.5f);
            EXPECT_EQ(value, expected);
        }
        // A backward yoyo pass counts as a completed step too, so both cases reach 2.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(SequenceTest, EndlessPulseAndStopAtItsEnd) {
    // The hint pulse: up to 0.75 and back to 0.25, for ever.
    value = 0.25f;
    Sequence pulse = engine.CreateSequence();
    // A loop count of -1 repeats without end. The checks at 0.25, 1.25 and 1.75 s fall a quarter,
    // a quarter and three quarters through a pass, and each of these gives 0.5.
    pulse.Append(Move(value, 0.75f, 0.5f)).Append(Move(value, 0.25f, 0.5f)).SetLoops(-1);
    Step(0.25f);
    EXPECT_EQ(value, 0.5f);
    Step(1.0f);
    EXPECT_EQ(value, 0.5f);
    Step(0.5f);
    EXPECT_EQ(value, 0.5f);  // 1.75 s: on the way down
    EXPECT_TRUE(pulse.IsActive());
    // With false, the length is that of one pass, leaving the loops out.
    EXPECT_EQ(pulse.Duration(false), 1.0f);
    // Passing true moves the value to the end of the pass, 0.25, before the kill; a plain kill
    // would leave it at 0.5.
    pulse.Kill(true);
    EXPECT_EQ(value, 0.25f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceTest, KillAndCompleteReachTheChildren) {
    int childKills = 0;
    int childCompletes = 0;
    auto build = [&] {
        Sequence seq = engine.CreateSequence();
        seq.Append(
               Move(value, 1.0f, 1.0f).OnKill([&] { ++childKills; }).OnComplete([&] { ++childCompletes; }))
            .Append(
                Move(other, 1.0f, 1.0f).OnKill([&] { ++childKills; }).OnComplete([&] { ++childCompletes; }));
        return seq;
    };
    Sequence killed = build();
    Step(0.5f);
    // The second child has not begun yet but still gets its kill callback. Values stay where they
    // were: 0.5 and 0.
    killed.Kill();
    EXPECT_EQ(childKills, 2);
    EXPECT_EQ(childCompletes, 0);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(other, 0.0f);

    Sequence completed = build();
    // Completing without a single step runs both children to their ends. They report completion
    // and then count as killed too, which takes the shared counter from 2 to 4.
    completed.Complete();
    EXPECT_EQ(childKills, 4);
    EXPECT_EQ(childCompletes, 2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(SequenceTest, TakesTheTargetOfItsFirstTargetedChild) {
    // Only the address matters here: it serves as the key under which the engine finds tweens.
    int button = 0;
    Sequence seq = engine.CreateSequence();
    seq.Append(Move(value, 1.2f, 0.1f).SetTarget(&button))
        .Append(Move(value, 1.0f, 0.05f).SetTarget(&button));
    EXPECT_TRUE(engine.IsTweening(&button));
    EXPECT_EQ(engine.Kill(&button), 1);  // the sequence, not its children one by one
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ChildrenAreDrivenByTheSequenceOnly) {
    ScopedLogCapture log;
    // An endless child would give the sequence no end, so it is counted as one pass of 1 s.
    Tween child = Move(value, 1.0f, 1.0f).SetLoops(-1);
    Sequence seq = engine.CreateSequence();
    seq.Append(child);
    EXPECT_TRUE(log.Contains("[Tween] Endless loops inside a sequence play once."));
    EXPECT_EQ(seq.Duration(), 1.0f);
    // Both calls leave the child untouched: it still reaches 0.5 in the step below, and the engine
    // counts the sequence alone as active.
    child.Kill();
    child.Pause();
    EXPECT_TRUE(log.Contains("[Tween] Kill ignored: the tween is driven by its sequence."));
    Step(0.5f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(engine.ActiveCount(), 1);
}

TEST_F(SequenceTest, RefusesEntriesThatCannotBePlaced) {
    ScopedLogCapture log;
    Sequence a = engine.CreateSequence();
    Sequence b = engine.CreateSequence();
    // The long interval keeps `a` running through both quarter-second steps, so the later append
    // meets a started sequence and not a finished one.
    a.AppendInterval(5.0f).Append(b);
    b.Append(a);  // would contain itself
    a.Append(a);
    EXPECT_EQ(log.Count("[Tween] A sequence cannot contain itself."), 2);

    Tween started = Move(value, 1.0f, 1.0f);
    Step(0.25f);
    // The refusal must leave the tween running by itself, which is why it goes on from 0.25 to
    // 0.5.
    b.Append(started);  // already playing on its own
    EXPECT_TRUE(log.Contains("[Tween] A tween can join one sequence only, and only before it starts."));
    EXPECT_EQ(value, 0.25f);
    Step(0.25f);
    EXPECT_EQ(value, 0.5f);

    a.Append(Move(other, 1.0f, 1.0f));  // `a` started with the update above
    EXPECT_TRUE(log.Contains("[Tween] A sequence cannot take new entries once it has started."));

    TweenEngine foreign;
    float x = 0.0f;
    Sequence c = engine.CreateSequence();
    // The refused tween adds no time, so the duration stays 0.
    c.Append(foreign.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains("[Tween] A sequence can only hold tweens of its own engine."));
    EXPECT_EQ(c.Duration(), 0.0f);
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsTheRest) {
    Sequence seq = engine.CreateSequence();
    seq.Append(Move(value, 1.0f, 0.5f))
        .AppendCallback([&] { seq.Kill(); })
        .AppendCallback([&] { marks.push_back("after kill"); })
        .Append(Move(other, 1.0f, 0.5f));
    // Two seconds would cover the whole 1 s timeline, so nothing but the kill at 0.5 keeps the
    // later callback and tween from running.
    Step(2.0f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 0.0f);
}

TEST_F(SequenceTest, CallbackCompletingItsSequenceFinishesAfterTheStep) {
    Sequence seq = engine.CreateSequence();
    seq.Append(Move(value, 1.0f, 0.5f))
        .AppendCallback([&] { seq.Complete(); })
        .Append(Move(other, 1.0f, 0.5f))
        .OnComplete([&] { marks.push_back("done"); });
    // The step ends right on the callback, so `other` can reach 1.0 only through the Complete call
    // made during the update. A single "done" shows that completion is reported once.
    Step(0.5f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(marks, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, RealTimeSequenceAndDelay) {
    Sequence seq = engine.CreateSequence();
    seq.Append(Move(value, 1.0f, 1.0f)).SetDelay(0.5f).SetUpdate(true);
    EXPECT_EQ(seq.Duration(), 1.5f);
    // Game time stands still while real time moves 1 s: half of it is used up by the delay, half
    // moves the tween to 0.5.
    engine.Update(0.0f, 1.0f);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(SequenceTest, RestartRewindsEveryChild) {
    value = 1.0f;
    Sequence seq = engine.CreateSequence();
    seq.Append(Move(value, 2.0f, 1.0f)).Append(Move(value, 4.0f, 1.0f));
    Step(1.5f);
    EXPECT_EQ(value, 3.0f);
    // The rewind acts at once, without an update. Both children write the same float, so the first
    // child's start value, 1.0, must win over the second's 2.0.
    seq.Restart();
    EXPECT_EQ(value, 1.0f);
    Step(0.5f);
    EXPECT_EQ(value, 1.5f);
}

TEST_F(SequenceTest, EmptySequenceCompletesOnTheNextUpdate) {
    bool done = false;
    Sequence seq = engine.CreateSequence();
    seq.OnComplete([&] { done = true; });
    // A length of 0 is already reached by an update that adds no time.
    engine.Update(0.0f, 0.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace vora

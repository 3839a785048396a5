/*
 * Drives tweens by hand-fed time steps and checks the values they write, the callbacks they fire
 * and the moment they die. A tween reads its start through a getter, writes each step through a
 * setter, and is controlled through a handle that may outlive it. Most tests animate the fixture's
 * one float, so a test that runs several tweens in turn must finish or kill the earlier one and
 * reset the float first. Later tests change the engine from inside callbacks, while an update is
 * still running.
 */
#include "engine/tween/tween_engine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.hpp"

namespace vora {
namespace {

class TweenEngineTest : public testing::Test {
protected:
    // Linear easing keeps the expected values simple: the fraction of the time played is the
    // fraction of the way moved.
    Tween Move(float end, float duration) {
        return engine.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Feeds the same step to the scaled and the real-time clock.
    void Step(float dt) { engine.Update(dt, dt); }

    TweenEngine engine;
    float value = 0.0f;
};

TEST_F(TweenEngineTest, StepsOnTheManualClockAndDiesAtTheEnd) {
    int completed = 0;
    int killed = 0;
    Tween tween = Move(2.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(value, 0.0f);  // nothing moves before the first update

    Step(0.25f);
    EXPECT_EQ(value, 0.5f);
    Step(0.5f);
    EXPECT_EQ(value, 1.5f);
    // 1.25 s in total; the extra 0.25 s is dropped and the value stops at its end.
    Step(0.5f);
    EXPECT_EQ(value, 2.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenEngineTest, StartValueIsReadAfterTheDelay) {
    int started = 0;
    Move(20.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++started; });
    Step(0.25f);
    value = 10.0f;  // changed while the tween waits
    // Uses up exactly the rest of the delay, so the tween starts and reads 10 but has not moved
    // yet. Half a second later it is midway from 10 to 20.
    Step(0.25f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(value, 10.0f);
    Step(0.5f);
    EXPECT_EQ(value, 15.0f);

    // Time left over after the delay is played in the same update.
    engine.KillAll();
    // Killing leaves the value where it stood, and the next tween would start from there.
    value = 0.0f;
    Move(1.0f, 1.0f).SetDelay(0.5f);
    Step(0.75f);
    EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenEngineTest, DefaultEaseAppliesToNewTweens) {
    // Made without Move, which would replace the default ease by Linear.
    engine.To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_EQ(value, 0.75f);  // OutQuad
    engine.SetDefaultEase(Ease::InQuad);
    engine.KillAll();
    value = 0.0f;
    engine.To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_EQ(value, 0.25f);
}

// One loop setting with the values and callback counts it must produce for a tween from 0 to 1
// lasting 1 s.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected;  // value after each 0.5 s step
    int steps;                    // OnStepComplete calls at the end
    bool activeAtEnd;
};

TEST_F(TweenEngineTest, Loops) {
    // On a loop boundary Restart already shows the next loop's start, 0, except after the last
    // loop, which stays at 1. Yoyo ends where it began after an even number of loops. Incremental
    // begins each loop at the previous end, so two loops reach 2.
    const LoopCase cases[] = {
        {"restart", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}, 2, false},
        {"yoyo", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, 2, false},
        {"yoyo odd", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, 3, false},
        {"incremental", 2, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f}, 2, false},
        {"endless", -1, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f}, 3, true},
        {"endless yoyo", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}, 2, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        int steps = 0;
        int completed = 0;
        Tween tween =
            Move(1.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
                ++completed;
            });
        for (float expected : c.expected) {
            Step(0.5f);
            EXPECT_EQ(value, expected);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(tween.IsActive(), c.activeAtEnd);
        // OnComplete belongs to the whole tween, not to each loop, so an endless one has not fired
        // it.
        EXPECT_EQ(completed, c.activeAtEnd ? 0 : 1);
        // Endless tweens must go before the next case: they would keep writing the value, and
        // their callbacks refer to counters local to this pass.
        tween.Kill();
    }
}

TEST_F(TweenEngineTest, LargeStepCrossesSeveralLoops) {
    int steps = 0;
    Move(1.0f, 1.0f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // Ten whole loops are counted within one update and the remaining 0.25 s is played in the
    // eleventh.
    Step(10.25f);
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(steps, 10);
}

TEST_F(TweenEngineTest, RelativeAndFrom) {
    value = 5.0f;
    Move(3.0f, 1.0f).SetRelative();
    Step(1.0f);
    EXPECT_EQ(value, 8.0f);

    value = 5.0f;
    // From swaps the ends: the value jumps to 1 and travels back to 5, so a quarter of the way is
    // 1 + 4 / 4 = 2.
    Move(1.0f, 1.0f).From();
    Step(0.25f);
    EXPECT_EQ(value, 2.0f);
    Step(0.75f);
    EXPECT_EQ(value, 5.0f);

    // Relative loader turn: two -180 degree steps from wherever it stands.
    value = 30.0f;
    // The first loop runs from 30 to -150 and the second adds another -180, giving -330.
    Move(-180.0f, 1.0f).SetRelative().SetLoops(2, LoopType::Incremental);
    Step(2.0f);
    EXPECT_EQ(value, -330.0f);
}

TEST_F(TweenEngineTest, IntTweenRoundsEveryStep) {
    int shown = 0;
    std::vector<int> written;
    engine
        .To([&] { return shown; },
            [&](int v) {
                shown = v;
                written.push_back(v);
            },
            10, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    // The first update only waits and writes nothing. The second ends the delay and writes 0; then
    // 2.5 becomes 3 and 7.5 becomes 8.
    for (int i = 0; i < 6; ++i) engine.Update(0.25f, 0.25f);
    EXPECT_EQ(written, (std::vector<int>{0, 3, 5, 8, 10}));
}

TEST_F(TweenEngineTest, VectorAndColourTweensMoveEveryComponent) {
    TweenVec3 scale{1.0f, 1.0f, 1.0f};
    TweenColor color{0.0f, 0.0f, 0.0f, 0.0f};
    TweenVec2 anchored{0.0f, 0.0f};
    engine.To([&] { return scale; }, [&](TweenVec3 v) { scale = v; }, TweenVec3{1.2f, 0.8f, 1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    engine
        .To([&] { return color; }, [&](TweenColor c) { color = c; }, TweenColor{1.0f, 0.5f, 0.25f, 1.0f},
            1.0f)
        .SetEase(Ease::Linear);
    engine.To([&] { return anchored; }, [&](TweenVec2 v) { anchored = v; }, TweenVec2{-1080.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    // 1.1 and 0.9 have no exact float form, unlike the colour and position values below, which are
    // compared exactly.
    EXPECT_FLOAT_EQ(scale.x, 1.1f);
    EXPECT_FLOAT_EQ(scale.y, 0.9f);
    EXPECT_EQ(scale.z, 1.0f);
    EXPECT_EQ(color, (TweenColor{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_EQ(anchored, (TweenVec2{-540.0f, 0.0f}));
    Step(0.5f);
    EXPECT_EQ(scale, (TweenVec3{1.2f, 0.8f, 1.0f}));  // end points are exact
    EXPECT_EQ(color, (TweenColor{1.0f, 0.5f, 0.25f, 1.0f}));
}

TEST_F(TweenEngineTest, PunchReturnsToItsStart) {
    struct PunchCase {
        int vibrato;
        float elasticity;
        bool passesStart;
    };
    // The value swings below its start only with both vibrato and elasticity; without either it
    // goes out to 1.15 and returns.
    for (const PunchCase c :
         {PunchCase{0, 1.0f, false}, PunchCase{10, 1.0f, true}, PunchCase{10, 0.0f, false}}) {
        SCOPED_TRACE(c.vibrato);
        TweenVec3 scale{1.0f, 1.0f, 1.0f};
        float highest = 0.0f;
        float lowest = 2.0f;
        Tween punch = engine
                          .Punch([&] { return scale; },
                                 [&](TweenVec3 v) {
                                     scale = v;
                                     highest = std::max(highest, v.x);
                                     lowest = std::min(lowest, v.x);
                                 },
                                 TweenVec3{0.15f, 0.15f, 0.15f}, 0.2f, c.vibrato, c.elasticity)
                          .SetEase(Ease::Linear);
        for (int i = 0; i < 200; ++i) engine.Update(0.001f, 0.001f);
        // 200 float steps of 0.001 may add up to slightly less than 0.2 s, so one more step makes
        // sure the punch has ended.
        engine.Update(0.01f, 0.01f);
        EXPECT_FALSE(punch.IsActive());
        EXPECT_EQ(scale, (TweenVec3{1.0f, 1.0f, 1.0f}));
        EXPECT_NEAR(highest, 1.15f, 1e-3f);
        EXPECT_EQ(lowest < 1.0f - 1e-4f, c.passesStart);
    }
}

TEST_F(TweenEngineTest, RealTimeTweensIgnoreTheTimeScale) {
    float faded = 0.0f;
    Move(1.0f, 1.0f);
    // SetUpdate(true) moves this tween to the second argument of Update, the real-time step.
    engine.To([&] { return faded; }, [&](float v) { faded = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    engine.Update(0.0f, 0.5f);  // time scale 0
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(faded, 0.5f);
}

TEST_F(TweenEngineTest, ZeroDurationCompletesOnTheNextUpdateEvenWhenTimeStands) {
    bool completed = false;
    Move(4.0f, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(value, 0.0f);
    // A step of zero is enough, but an update is needed: creating the tween writes nothing.
    engine.Update(0.0f, 0.0f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenEngineTest, KillWithAndWithoutCompleting) {
    int completed = 0;
    int killed = 0;
    Tween a = Move(1.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Step(0.5f);
    // A plain kill leaves the value midway and fires OnKill alone; Kill(true) below first jumps to
    // the end and fires OnComplete as well.
    a.Kill();
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);

    Tween b = Move(2.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Step(0.5f);
    b.Kill(true);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 2);

    // A tween still waiting out its delay completes by reading its start value first.
    Tween c = Move(3.0f, 1.0f).SetDelay(5.0f);
    c.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenEngineTest, KillAndCompleteByTarget) {
    int button = 0;
    int knob = 0;
    float other = 0.0f;
    // Targets serve only as addresses to find tweens by; the integers themselves are never
    // animated.
    Move(1.0f, 1.0f).SetTarget(&button);
    Move(1.0f, 1.0f).SetTarget(&button);
    Tween keep = engine.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(&knob);
    EXPECT_TRUE(engine.IsTweening(&button));
    EXPECT_EQ(engine.Kill(&button), 2);
    EXPECT_FALSE(engine.IsTweening(&button));
    EXPECT_TRUE(keep.IsActive());
    // A null target kills nothing, so the knob's tween is still there to complete.
    EXPECT_EQ(engine.Kill(nullptr), 0);

    EXPECT_EQ(engine.Complete(&knob), 1);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenEngineTest, EndlessLoopCompletesAtTheEndOfTheCurrentLoop) {
    Tween spin = Move(-180.0f, 1.0f).SetRelative().SetLoops(-1, LoopType::Incremental);
    Step(2.5f);
    EXPECT_EQ(value, -450.0f);
    // There is no last loop to jump to, so completing finishes the third one, which runs from -360
    // to -540.
    spin.Kill(true);
    EXPECT_EQ(value, -540.0f);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenEngineTest, PausePlayAndRestart) {
    int started = 0;
    Tween tween = Move(1.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++started; });
    Step(0.75f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Paused time is not made up: after Play the tween goes on from 0.25.
    Step(0.5f);
    EXPECT_EQ(value, 0.25f);
    tween.Play();
    Step(0.25f);
    EXPECT_EQ(value, 0.5f);

    tween.Restart();  // back to the start value, delay again
    EXPECT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_EQ(value, 0.5f);
    // Restarting does not fire OnStart again, and the elapsed time includes the repeated delay:
    // 0.5 + 0.5.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(tween.Elapsed(), 1.0f);
}

TEST_F(TweenEngineTest, DeadHandlesDoNothing) {
    Tween tween = Move(1.0f, 0.25f);
    Step(0.5f);
    ASSERT_FALSE(tween.IsActive());
    // The slot is reused by the next tween; the old handle must not reach it.
    Tween next = Move(5.0f, 1.0f);
    tween.Kill();
    tween.Pause();
    // Setters on a dead handle still chain but store nothing; otherwise the next tween would get
    // this delay and the failing callback.
    tween.SetDelay(3.0f).SetLoops(4).OnComplete([] { FAIL(); });
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_EQ(next.Duration(), 1.0f);
    EXPECT_EQ(tween.Duration(), 0.0f);

    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());

    // This handle outlives its engine. The setter's variable is gone by then too, so Kill(true)
    // must not try to write the end value.
    Tween orphan;
    {
        TweenEngine gone;
        float v = 0.0f;
        orphan = gone.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    }
    orphan.Kill(true);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenEngineTest, BadTimesAreTreatedAsZero) {
    Move(1.0f, -2.0f).SetDelay(std::nanf(""));
    // The negative duration, the NaN delay and both bad steps all count as 0, so the tween behaves
    // like one without duration and completes at once.
    engine.Update(std::nanf(""), -1.0f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenEngineTest, CallbacksMayKillTheirOwnTween) {
    int updates = 0;
    int killed = 0;
    // Declared before it is assigned, so that the callback can capture it by reference and use the
    // finished handle.
    Tween tween;
    tween = Move(1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 2) tween.Kill();
    });
    tween.OnKill([&] { ++killed; });
    // The kill comes in the second step, so the last two must neither move the value nor call
    // back.
    for (int i = 0; i < 4; ++i) Step(0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenEngineTest, CallbacksMayCompleteOrRestartTheirOwnTween) {
    Tween tween;
    int completed = 0;
    // However the forced completion is reached, the end value is written and OnComplete fires
    // once.
    tween = Move(1.0f, 1.0f).OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completed; });
    Step(0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());

    // Restarting from OnComplete keeps the tween alive and plays it again.
    int runs = 0;
    value = 0.0f;
    tween = Move(1.0f, 0.5f).OnComplete([&] {
        // Limited to one restart, or the tween would never die. Restart rewinds the value to 0 at
        // once, within the same update.
        if (++runs < 2) tween.Restart();
    });
    Step(0.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenEngineTest, TweensCreatedInCallbacksStartOnTheNextUpdate) {
    float second = 0.0f;
    Tween created;
    Move(1.0f, 0.5f).OnComplete([&] {
        created =
            engine.To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    // The new tween gets no share of the update that created it; its first half second comes with
    // the next step.
    Step(0.5f);
    EXPECT_TRUE(created.IsActive());
    EXPECT_EQ(second, 0.0f);
    Step(0.5f);
    EXPECT_EQ(second, 0.5f);
}

TEST_F(TweenEngineTest, CallbacksMayKillOtherTweensMidUpdate) {
    float a = 0.0f;
    float c = 0.0f;
    Tween first = engine.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween third;
    // Created between the other two, so its callback runs after the first has stepped and before
    // the third. The last call finds nothing left to kill for that target.
    Move(1.0f, 1.0f).OnUpdate([&] {
        first.Kill();
        third.Kill();
        engine.Kill(&c);
    });
    third = engine.To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f).SetTarget(&c);
    Step(0.5f);
    EXPECT_EQ(a, 0.5f);  // stepped before it was killed
    EXPECT_EQ(c, 0.0f);  // killed before its turn
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(third.IsActive());
    Step(0.5f);
    EXPECT_EQ(a, 0.5f);
    // The killing tween itself plays on to its end.
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenEngineTest, KillAllFromACallbackIsSafe) {
    int killed = 0;
    for (int i = 0; i < 5; ++i) {
        Move(1.0f, 1.0f).OnUpdate([&] { engine.KillAll(); }).OnKill([&] { ++killed; });
    }
    // The first callback kills all five, including tweens not yet stepped and the one it runs in;
    // each fires OnKill once.
    Step(0.25f);
    EXPECT_EQ(killed, 5);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenEngineTest, UpdateFromACallbackIsIgnored) {
    ScopedLogCapture log;
    // A nested step of 10 s would finish the tween, so a value of 0.25 proves it had no effect.
    Move(1.0f, 1.0f).OnUpdate([&] { engine.Update(10.0f, 10.0f); });
    Step(0.25f);
    EXPECT_EQ(value, 0.25f);
    EXPECT_TRUE(log.Contains("[Tween] Update called from inside a tween callback; ignored."));
}

TEST_F(TweenEngineTest, CapturedStateIsReleasedWithTheTween) {
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    Move(1.0f, 0.5f).OnComplete([token] {});
    // From here the callback's copy is the only owner, so the integer lives exactly as long as the
    // tween keeps its callback.
    token.reset();
    EXPECT_FALSE(watch.expired());
    Step(1.0f);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenEngineTest, GrowsPastCapacityWithOneWarning) {
    ScopedLogCapture log;
    engine.SetCapacity(2, 1);
    EXPECT_EQ(engine.TweenCapacity(), 200);  // capacity never shrinks
    TweenEngine small;
    small.SetCapacity(0, 0);
    EXPECT_EQ(small.TweenCapacity(), 200);

    engine.SetCapacity(500, 150);
    EXPECT_EQ(engine.TweenCapacity(), 500);
    EXPECT_EQ(engine.SequenceCapacity(), 150);
    // One more than the capacity, to force a single doubling. The vector is never resized, because
    // the tweens hold references to its elements.
    std::vector<float> values(501, 0.0f);
    for (float& v : values) engine.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    EXPECT_EQ(log.Count("[Tween] Capacity of 500 tweens reached; growing to 1000."), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(engine.TweenCapacity(), 1000);
    // Tweens made before the growth must survive it, so every value has to reach its end.
    engine.Update(1.0f, 1.0f);
    for (float v : values) EXPECT_EQ(v, 1.0f);
}

}  // namespace
}  // namespace vora

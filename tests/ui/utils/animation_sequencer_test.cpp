/*
 * Runs animation sequences on a stepped clock and checks their order, timing and completion
 * signals. RunSequence starts the first animations inside the call; after that each Execute
 * returns a length in seconds, and the sequence waits that long before moving on, or until the
 * longest ends when it's parallel. Waits are noticed only on a frame, so times are compared with a
 * tolerance of about one 50 ms frame. The recorded animations share the fixture's log, which makes
 * the order of execution visible.
 */
#include "ui/utils/animation_sequencer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/runtime_fixture.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "ui/utils/base_animation.hpp"
#include "ui/utils/delay_animation.hpp"

namespace vora {
namespace {

using Log = std::vector<std::string>;

// Two unrelated view types, so that a sequence can be given a target its animation doesn't accept.
struct TileView : SceneView {};
struct OtherView : SceneView {};

/// Writes "name@time" when it starts and lasts `duration`.
class Recorded : public BaseAnimation<TileView> {
public:
    // Keeps references to the log and the frame loop, so both must outlive the animation; the
    // fixture owns them.
    Recorded(Log& log, std::string name, float duration, const FrameLoop& loop)
        : log_(log), name_(std::move(name)), duration_(duration), loop_(loop) {}
    // The target may be null: the run is still logged, with "(none)" after the name, and the
    // duration is still returned.
    float Execute(TileView* target) override {
        log_.push_back(name_ + (target ? "" : "(none)"));
        startedAt = loop_.Time().time;
        return duration_;
    }
    // Negative until Execute has run, which no real start time can be.
    double startedAt = -1.0;

private:
    Log& log_;
    std::string name_;
    float duration_;
    const FrameLoop& loop_;
};

class AnimationSequencerTest : public testing::RuntimeTest {
protected:
    AnimationSequencerTest() {
        sequencer = AnimationSequencer::Instance();
        completes_ = sequencer->OnComplete.AddListener([this] { ++completed; });
        all_ = sequencer->OnAllSequencesComplete.AddListener([this] {
            ++allCompleted;
            allCompletedAt = engine.Loop().Time().time;
        });
    }
    TileView& MakeTile(const std::string& name = "Tile") {
        return engine.Scenes().CreateObject(name).AddComponent<TileView>();
    }
    std::shared_ptr<Recorded> Anim(const std::string& name, float duration) {
        return std::make_shared<Recorded>(log, name, duration, engine.Loop());
    }
    /// Steps 50 ms frames until every sequence is done (at most `seconds`).
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so 2.0 s gives 40 frames even if the
        // division lands just under 40. The count ends the loop early, which keeps the clock near
        // the moment of completion.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5) && sequencer->sequenceCount > 0; ++i)
            Step(0.05);
    }

    AnimationSequencer* sequencer = nullptr;
    Log log;
    int completed = 0;
    int allCompleted = 0;
    // Empty until the signal fires, so a test can tell "never completed" from "completed at time
    // 0". Tests assert it before reading the time.
    std::optional<double> allCompletedAt;

private:
    Connection completes_;
    Connection all_;
};

TEST_F(AnimationSequencerTest, ParallelSequenceLastsAsLongAsItsLongestAnimation) {
    TileView& tile = MakeTile();
    auto parallel = std::make_shared<AnimationSequence>(&tile, true);
    parallel->Add(Anim("a", 0.2f)).Add(Anim("b", 0.5f)).Add(Anim("c", 0.3f));
    sequencer->RunSequence(parallel);
    // No frame has been stepped yet, so all three were executed within RunSequence.
    EXPECT_EQ(log, (Log{"a", "b", "c"}));  // all started at once
    RunFor(2.0);
    ASSERT_TRUE(allCompletedAt);
    EXPECT_NEAR(*allCompletedAt, 0.5, 0.051);
    EXPECT_TRUE(parallel->completed);
}

TEST_F(AnimationSequencerTest, ParallelSequenceWaitsForItsNestedSequences) {
    TileView& tile = MakeTile();
    auto layer = std::make_shared<AnimationSequence>(&tile);
    // The layer lasts 0.25 + 0.5 + 0 = 0.75 s, well past the 0.2 s of "short", so a parent that
    // counted only its own animations would finish too early. The delay writes nothing to the log.
    layer->Add(Anim("turn", 0.25f)).Add(std::make_shared<DelayAnimation>(0.5f)).Add(Anim("glow", 0.0f));
    auto parallel = std::make_shared<AnimationSequence>(&tile, true);
    parallel->Add(Anim("short", 0.2f)).Add(layer);
    sequencer->RunSequence(parallel);
    RunFor(2.0);
    EXPECT_EQ(log, (Log{"short", "turn", "glow"}));
    ASSERT_TRUE(allCompletedAt);
    // The nested sequence ends at 0.75 s; its parent notices by the next frame.
    EXPECT_GE(*allCompletedAt, 0.75 - 1e-9);
    EXPECT_LE(*allCompletedAt, 0.8 + 1e-9);
    EXPECT_TRUE(layer->completed);
}

TEST_F(AnimationSequencerTest, SerialSequenceRunsInOrderAndNestsSequences) {
    TileView& tile = MakeTile();
    auto inner = std::make_shared<AnimationSequence>(&tile);
    auto second = Anim("second", 0.0f);
    auto third = Anim("third", 0.2f);
    inner->Add(second).Add(third);
    auto outer = std::make_shared<AnimationSequence>(&tile);
    auto first = Anim("first", 0.3f);
    outer->Add(first).Add(inner).Add(Anim("last", 0.0f));
    sequencer->RunSequence(outer);
    RunFor(2.0);
    EXPECT_EQ(log, (Log{"first", "second", "third", "last"}));
    EXPECT_NEAR(second->startedAt, 0.3, 0.051);
    EXPECT_DOUBLE_EQ(third->startedAt, second->startedAt);  // a zero duration moves on at once
    ASSERT_TRUE(allCompletedAt);
    // 0.3 + 0 + 0.2 + 0 = 0.5 s. The tolerance is two frames here, since the outer and the nested
    // wait can each end a frame late.
    EXPECT_NEAR(*allCompletedAt, 0.5, 0.101);
}

TEST_F(AnimationSequencerTest, DestroyedTargetCompletesInTheSameFrame) {
    TileView& tile = MakeTile();
    auto serial = std::make_shared<AnimationSequence>(&tile);
    serial->Add(Anim("a", 0.5f)).Add(Anim("b", 0.5f));
    // Destroy only marks the object, which is deleted on the next step. The sequence must already
    // treat it as gone: it completes inside RunSequence, raises both signals and executes nothing.
    engine.Scenes().Destroy(tile.Object());
    sequencer->RunSequence(serial);
    EXPECT_TRUE(serial->completed);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(allCompleted, 1);
    EXPECT_TRUE(log.empty());
    Step();  // the tile is deleted now; the sequence never touches it again
    EXPECT_EQ(serial->Target(), nullptr);
}

TEST_F(AnimationSequencerTest, TargetDestroyedMidwaySkipsTheRest) {
    TileView& tile = MakeTile();
    auto serial = std::make_shared<AnimationSequence>(&tile);
    serial->Add(Anim("a", 0.2f)).Add(Anim("b", 0.2f)).Add(Anim("c", 0.2f));
    sequencer->RunSequence(serial);
    Step(0.05);
    // "a" is still running at 0.05 s. Its wait of 0.2 s is served to the end, then "b" and "c" are
    // skipped, so completion comes near 0.2 s and not 0.6 s.
    engine.Scenes().Destroy(tile.Object());
    RunFor(1.0);
    EXPECT_EQ(log, (Log{"a"}));
    ASSERT_TRUE(allCompletedAt);
    EXPECT_NEAR(*allCompletedAt, 0.2, 0.051);
}

TEST_F(AnimationSequencerTest, TwoTopLevelSequencesCompleteEachAndAllOnce) {
    TileView& tile = MakeTile();
    auto quick = std::make_shared<AnimationSequence>(&tile);
    quick->Add(Anim("quick", 0.1f));
    auto slow = std::make_shared<AnimationSequence>(&tile);
    slow->Add(Anim("slow", 0.4f));
    sequencer->RunSequence(quick);
    sequencer->RunSequence(slow);
    EXPECT_EQ(sequencer->sequenceCount, 2);
    // At 0.2 s the quick sequence of 0.1 s is over and the slow one of 0.4 s is not: one
    // completion, but the signal for all has to wait until the count reaches zero.
    StepFrames(4, 0.05);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(allCompleted, 0);
    RunFor(1.0);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(allCompleted, 1);
    EXPECT_EQ(sequencer->sequenceCount, 0);
    EXPECT_NEAR(*allCompletedAt, 0.4, 0.051);
}

TEST_F(AnimationSequencerTest, NoneIsIgnoredAndTargetsCastByType) {
    // A null sequence must neither raise the count nor fire a completion signal, otherwise the
    // count would no longer match the running sequences.
    sequencer->RunSequence(nullptr);
    EXPECT_EQ(sequencer->sequenceCount, 0);
    EXPECT_EQ(completed, 0);

    TileView& tile = MakeTile();
    OtherView& other = engine.Scenes().CreateObject("Other").AddComponent<OtherView>();
    AnimationSequence onTile(&tile);
    EXPECT_EQ(onTile.GetTarget<TileView>(), &tile);
    EXPECT_EQ(onTile.GetTarget<OtherView>(), nullptr);

    // An animation for tiles hears none when its sequence targets another view.
    auto wrongView = std::make_shared<AnimationSequence>(&other);
    // A mismatched target doesn't skip the animation: Execute is called with null, so animations
    // have to cope with it.
    wrongView->Add(Anim("a", 0.0f));
    sequencer->RunSequence(wrongView);
    EXPECT_EQ(log, (Log{"a(none)"}));
}

}  // namespace
}  // namespace vora

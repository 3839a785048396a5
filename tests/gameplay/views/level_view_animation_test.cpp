#include "gameplay/views/level_view.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "gameplay/views/tile_animations.hpp"
#include "views_fixture.hpp"

namespace vora {
namespace {

using testing::E;
using testing::N;
using testing::S;

/// The tree as text, e.g. S[P@1[Rot]]: S/P serial or parallel, @id the target tile. Drains it.
std::string Describe(AnimationSequence& sequence) {
    std::string out = sequence.parallel ? "P" : "S";
    if (auto* tile = sequence.GetTarget<TileView>()) out += "@" + std::to_string(tile->id);
    out += "[";
    bool first = true;
    while (std::shared_ptr<IAnimation> animation = sequence.Next()) {
        if (!first) out += ",";
        first = false;
        if (auto nested = std::dynamic_pointer_cast<AnimationSequence>(animation))
            out += Describe(*nested);
        else if (std::dynamic_pointer_cast<RotationAnimation>(animation))
            out += "Rot";
        else if (std::dynamic_pointer_cast<DeenergizeAnimation>(animation))
            out += "De";
        else if (std::dynamic_pointer_cast<EnergizeAnimation>(animation))
            out += "En";
        else if (std::dynamic_pointer_cast<WinAnimation>(animation))
            out += "Win";
        else if (std::dynamic_pointer_cast<HintAnimation>(animation))
            out += "Hint";
        else if (auto c = std::dynamic_pointer_cast<EnergizeConflictedAnimation>(animation))
            out += c->conflicted ? "C!" : "ok";
        else
            out += "?";
    }
    return out + "]";
}

class LevelViewAnimationTest : public testing::GameplayViewsTest {
protected:
    LevelViewAnimationTest() {
        done_ = AnimationSequencer::Instance()->OnAllSequencesComplete.AddListener([this] {
            ++allDone;
            allDoneAt = engine.Loop().Time().time;
        });
    }
    /// One move: the model turns the tile, the view prepares and starts the animation.
    void Move(int id, bool withWin = false) {
        startedAt = engine.Loop().Time().time;
        Connection handle = model->MoveCompleted.AddListener([&](const GameplayTileData& data) {
            levelView->PreparePlayerMoveAnimation(data);
            if (withWin && model->gameplayWon())
                levelView->AddWinAnimation(model->GetSourceToDestinationData());
        });
        model->HandlePlayerInput(id);
        handle.Disconnect();
        levelView->AnimatePlayerMove();
    }
    double Since() { return engine.Loop().Time().time - startedAt; }

    int allDone = 0;
    double allDoneAt = -1.0;
    double startedAt = 0.0;

private:
    Connection done_;
};

TEST_F(LevelViewAnimationTest, MoveTreeRotatesAndSwitchesOffFirstThenEnergizesByDistance) {
    struct Case {
        bool hints;
        const char* tree;
    };
    // Turning tile 1 of a lit column cuts it: 1 is at distance 0, the source and 2 at 1, the destination
    // at 2.
    const std::string a = "P[S@1[Rot],P[S@1[De],S@2[De],S@3[De]]]";
    const std::string b = "P[S[P[],P[S@0[En]],P[]],P[P@0[ok],P@1[ok],P@2[ok],P@3[ok]]]";
    for (const Case& c : {Case{false, ""}, Case{true, "S@1[Hint],"}}) {
        SCOPED_TRACE(c.hints);
        host.hints = c.hints;
        Load(testing::Column(true));
        model->HandlePlayerInput(1);
        levelView->PreparePlayerMoveAnimation(model->gameplayTileData());
        EXPECT_EQ(Describe(*levelView->rootSequence), "S[" + a + "," + c.tree + b + "]");
        EXPECT_FALSE(Tile(2).energized());
        EXPECT_TRUE(Tile(0).energized());
        engine.Scenes().Destroy(levelView->Object());
        Step();
    }
}

TEST_F(LevelViewAnimationTest, EnergyWaveStartsHalfWayThroughTheTurnAndLightsInTheEnergyColour) {
    Load(testing::Column(false));
    Step(1.0 / 60.0);
    TileView& second = Tile(2);
    ASSERT_EQ(second.connectionsOnRenderer->color.a, 0);
    allDone = 0;
    Move(1);
    EXPECT_EQ(sounds.Count("rotate"), 1);
    std::optional<double> litAt;
    for (int i = 0; i < 30; ++i) {
        Step(1.0 / 60.0);
        if (!litAt && second.connectionsOnRenderer->color.a > 0) litAt = Since();
    }
    ASSERT_TRUE(litAt);
    EXPECT_GE(*litAt, 0.0625 - 1e-6);
    EXPECT_LT(*litAt, 0.0625 + 3.0 / 60.0);  // tweens begin on the update after they are made
    // The sequences end once the wave has been started; the colour tweens finish on their own.
    EXPECT_EQ(allDone, 1);
    EXPECT_NEAR(allDoneAt - startedAt, 0.0625, 2.0 / 60.0 + 1e-6);
    EXPECT_EQ(second.connectionsOnRenderer->color, Config().foregroundOnColors[0]);
    EXPECT_EQ(second.connectionsOffRenderer->color.a, 0);
    EXPECT_FLOAT_EQ(Tile(1).rootTransform->LocalRotation(), -180.0f);
    EXPECT_EQ(sounds.Count("destination"), 1);
}

TEST_F(LevelViewAnimationTest, WinFlashPeaksAfterATenthAndReturnsHalfASecondLater) {
    Load(testing::Column(false));
    Step(1.0 / 60.0);
    Move(1, true);
    ASSERT_TRUE(model->gameplayWon());
    EXPECT_EQ(sounds.Count("win"), 1);  // at once, when the win is built
    TileView& destination = Tile(3);
    float peak = 0.0f;
    double peakAt = 0.0;
    Color atPeak;
    while (Since() < 1.0) {
        Step(1.0 / 60.0);
        const float s = destination.rootTransform->LocalScale().x;
        if (s > peak) {
            peak = s;
            peakAt = Since();
            atPeak = destination.connectionsOnRenderer->color;
        }
    }
    EXPECT_NEAR(peak, 1.35f, 0.02f);
    EXPECT_NEAR(peakAt, 0.0625 + 0.1, 2.0 / 60.0 + 1e-6);
    EXPECT_GT(atPeak.b, 200);  // white, not the orange energy colour
    EXPECT_FLOAT_EQ(destination.rootTransform->LocalScale().x, 1.0f);
    EXPECT_EQ(destination.connectionsOnRenderer->color, Config().foregroundOnColors[0]);
}

/// Sources of colours 1 and 2 both feed tile 1; tile 3 stands apart, and an unreachable destination
/// keeps the level from being won.
testing::LevelBuilder Clash() {
    testing::LevelBuilder b(2, 3);
    b.Tile(TileType::Source, {0, 0}, {{1, {N}}});
    b.Tile(TileType::Standard, {0, 1}, {{0, {N, S}}});
    b.Tile(TileType::Source, {0, 2}, {{2, {S}}});
    b.Tile(TileType::Standard, {1, 0}, {{0, {E}}});
    b.Tile(TileType::Destination, {1, 2}, {{1, {E}}});
    return b;
}

TEST_F(LevelViewAnimationTest, ConflictsPulseBetweenTheConflictColoursAndReportOncePerEpisode) {
    int started = 0, ended = 0;
    LevelView& view = Load(Clash());
    Connection s1 = view.Conflicted.AddListener([&] { ++started; });
    Connection s2 = view.ConflictEnded.AddListener([&] { ++ended; });
    // Initialize ran the first scan before the subscription; scan again to see it counted.
    view.previousConflict = view.reportConflict = false;
    AnimationSequencer::Instance()->RunSequence(view.EnergizeConflicted());
    Step(1.0 / 60.0);
    EXPECT_EQ(started, 1);

    const Color from = Config().conflictedColors.front();
    const Color to = Config().conflictedColors.back();
    int lowest = 255, highest = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1.0 / 60.0);
        const Color c = Tile(1).connectionsOnRenderer->color;
        EXPECT_EQ(c.r, 255);
        EXPECT_GE(c.g, from.g);
        EXPECT_LE(c.g, to.g);
        EXPECT_GE(c.b, from.b);
        lowest = std::min<int>(lowest, c.g);
        highest = std::max<int>(highest, c.g);
    }
    EXPECT_LT(lowest, from.g + 25);
    EXPECT_GT(highest, to.g - 25);

    struct Step {
        int tile;
        int started, ended;
    };
    // Turning the loose tile keeps the conflict; turning tile 1 across ends it; turning it back restarts it.
    for (const auto& step : {Step{3, 1, 0}, Step{3, 1, 0}, Step{1, 1, 1}, Step{1, 2, 1}}) {
        Move(step.tile);
        Run(0.2);
        EXPECT_EQ(started, step.started) << "after turning " << step.tile;
        EXPECT_EQ(ended, step.ended) << "after turning " << step.tile;
    }
    EXPECT_TRUE(Tile(1).conflicted);
}

TEST_F(LevelViewAnimationTest, HintPulsesTheFirstUnsolvedTileAndMovesOnWithoutRestarting) {
    host.hints = true;
    LevelView& view = Load(testing::Column(false));
    ASSERT_EQ(view.hintTile, &Tile(1));
    Run(0.5);
    const float mid = Tile(1).hintRenderer->Alpha();
    EXPECT_GT(mid, 0.5f);
    // Asking again for the same tile keeps the running pulse.
    EXPECT_EQ(view.PrepareHintAnimation(), nullptr);
    EXPECT_NEAR(Tile(1).hintRenderer->Alpha(), mid, 0.01f);
    Move(1);
    Run(0.1);
    EXPECT_EQ(view.hintTile, nullptr);  // solved: nothing left to point at
    EXPECT_EQ(Tile(1).hintRenderer->Alpha(), 0.0f);
}

}  // namespace
}  // namespace vora

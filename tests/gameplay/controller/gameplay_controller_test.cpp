/*
 * Loads levels through the gameplay flow into a registered gameplay scene whose level view is a
 * fake, and checks what GameplayController does with them. The fixture's factory creates a
 * FakeLevelView for each playable level and keeps a raw pointer to it, while Load() starts a
 * level, waits for it and returns the controller. Tests then act as the view by dispatching tile
 * or conflict signals, or as the player by touching the screen. Results are read from the fake's
 * counters, the puzzle model, the recorded wins and stars, and VoraApi.
 */
#include "gameplay/controller/gameplay_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/collider2d.hpp"
#include "engine/scene/input_system.hpp"
#include "framework/core/action_extensions.hpp"
#include "gameplay/controller/gameplay_scene.hpp"
#include "gameplay/flow/gameplay_flow_fixture.hpp"
#include "gameplay/flow/gameplay_view.hpp"
#include "puzzle/level_factory.hpp"
#include "ui/utils/delay_animation.hpp"

namespace vora {
namespace {

using Level = Tuple<int, int>;

// Reports a pointer-down on its collider as a touch of its tile.
class TouchTile : public Behaviour, public PointerDownHandler {
public:
    explicit TouchTile(std::function<void()> touched) : touched_(std::move(touched)) {}
    void OnPointerDown(const PointerEventData&) override { touched_(); }

private:
    std::function<void()> touched_;
};

// A level view that animates every move for 0.2 s (the win for 1 s more) and puts one touchable
// tile, the level's first, in the middle of the camera.
class FakeLevelView : public IGameplayLevelView {
public:
    FakeLevelView(SceneManager& scenes, const LevelModel& level) {
        level.ForEachTile([this](const TileModel& tile) {
            // Keeps the id of the first tile visited; later tiles find firstTile set and leave it.
            // A level with no tiles would leave it at -1.
            if (firstTile < 0) firstTile = tile.id;
        });
        SceneObject& object = scenes.CreateObject("Tile");
        // The collider gives the camera's raycast something to hit, and TouchTile on the same
        // object receives the event.
        object.AddComponent<BoxCollider2D>().size = {2, 2};
        object.AddComponent<TouchTile>([this] { TileViewInputOccured.Dispatch(firstTile); });
        target = &object.AddComponent<SceneView>();
    }
    void Initialize(LevelModel&) override { initialized = true; }
    void PreparePlayerMoveAnimation(const GameplayTileData&) override { ++moves; }
    void AddWinAnimation(const GameplayTileData&) override { winAdded = true; }
    // AddWinAnimation has to come first for the win's length to count: 0.2 s without it, 1.2 s
    // with it. As winAdded is not cleared, later sequences of the same view also last 1.2 s.
    void AnimatePlayerMove() override {
        auto sequence = std::make_shared<AnimationSequence>(target);
        sequence->Add(std::make_shared<DelayAnimation>(winAdded ? 1.2f : 0.2f));
        AnimationSequencer::Instance()->RunSequence(sequence);
    }
    void AnimateHints() override { ++hintsShown; }
    void DisableHints() override { ++hintsHidden; }

    SceneView* target = nullptr;
    int firstTile = -1;
    bool initialized = false;
    bool winAdded = false;
    int moves = 0;
    int hintsShown = 0;
    int hintsHidden = 0;
};

class GameplayControllerTest : public testing::GameplayFlowTest {
protected:
    GameplayControllerTest() {
        GameplaySceneSettings settings;
        settings.device = &device;
        settings.controller.levelPacksConfig = &config;
        settings.controller.preferences = &store;
        // Ownership passes to the caller and the fixture keeps only a raw pointer, valid until
        // that scene is destroyed and replaced by the next playable level. The local variable
        // hides the member, hence this->view.
        settings.controller.createLevelView = [this](SceneManager& scenes, const LevelModel& level) {
            auto view = std::make_unique<FakeLevelView>(scenes, level);
            this->view = view.get();
            return view;
        };
        RegisterGameplayScene(engine.Scenes(), settings);
        Canvas& canvas = MakeCanvas("Main");
        // A level load replaces the scene's objects. The canvas must survive it, or the tab that
        // shows the picture and passes touches on would go too.
        canvas.Object().MarkSurviveSceneLoads();
        tab = &CreateGameplayTabView(canvas.Object(), canvas.Object().GetComponent<RectTransform>());
        starsListener = Get<StarsChangedSignal>().AddListener([this](int s, int t) {
            stars.push_back({s, t});
        });
    }
    // Loads with force, so a level can be loaded again while it is current. The returned reference
    // lasts until the next load, which destroys this controller with its scene.
    GameplayController& Load(Level level) {
        model().LoadLevel(level, true);
        FinishLoads();
        GameplayController* controller = engine.Scenes().FindObjectOfType<GameplayController>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    /// Turns the tiles through their rotations in odometer order (four turns bring a tile back and
    /// carry on to the next) until `done` holds; false when no rotation makes it hold.
    bool TurnUntil(GameplayController& controller, const std::function<bool()>& done) {
        std::vector<int> ids;
        controller.levelModel()->ForEachTile([&](const TileModel& tile) { ids.push_back(tile.id); });
        std::vector<int> turns(ids.size(), 0);
        // Each dispatch turns one tile one step, and done() is tested between turns. With two
        // tiles the first goes through turns 1, 2 and 3, its fourth brings it back to 0 and moves
        // digit to the second tile, which turns once and sets digit back to 0. That covers 16
        // states in 20 turns, and the count grows fourfold with each tile, so this suits only
        // small levels. Running past the last digit ends the search.
        for (std::size_t digit = 0; !done() && digit < ids.size();) {
            view->TileViewInputOccured.Dispatch(ids[digit]);
            if (++turns[digit] < 4) {
                digit = 0;
            } else {
                turns[digit] = 0;
                ++digit;
            }
        }
        return done();
    }
    /// Touches the middle of the screen, where the fake tile sits.
    void Touch() {
        // Press and release go in before a single step, which is enough because the fake tile
        // answers the press alone.
        input.PointerDown(0, {kWidth / 2.0f, kHeight / 2.0f});
        input.PointerUp(0, {kWidth / 2.0f, kHeight / 2.0f});
        Step(0.01);
    }

    InputSystem input{engine};
    GameplayView* tab = nullptr;
    FakeLevelView* view = nullptr;
    std::vector<std::pair<int, int>> stars;
    Connection starsListener;
};

TEST_F(GameplayControllerTest, RecordAndBakedEntriesBecomePlayableLevels) {
    GameplayController& record = Load(Level(0, 0));
    ASSERT_TRUE(record.gameplayInitialized());
    EXPECT_TRUE(view->initialized);
    EXPECT_TRUE(record.hintsEnabled) << "a tutorial level starts with the hint animation";
    // The type of the config entry tells which path the level took. Slot (0, 0) is a serialized
    // record, so its tile count must come through unchanged.
    const auto* recordEntry = dynamic_cast<const SerializedLevelModel*>(config.GetLevel(0, 0));
    ASSERT_NE(recordEntry, nullptr);
    EXPECT_EQ(record.levelModel()->TileCount(), recordEntry->serializedTiles.size());

    // This load destroys the first scene, so record must not be used from here on.
    GameplayController& baked = Load(Level(0, 1));
    ASSERT_TRUE(baked.gameplayInitialized());
    EXPECT_FALSE(baked.hintsEnabled);
    const auto* bakedEntry = dynamic_cast<const BakedLevelConfig*>(config.GetLevel(0, 1));
    ASSERT_NE(bakedEntry, nullptr);
    // A baked entry holds a seed and a parameter id, so the expected level is generated again from
    // those two. Only the tile counts are compared, not the tiles.
    auto regenerated =
        LevelGeneratorWrapper::GeneratePrebakedLevel(bakedEntry->seed, bakedEntry->parametersID);
    ASSERT_NE(regenerated, nullptr);
    EXPECT_EQ(LevelFactory::SerializeLevelModel(*baked.levelModel()).serializedTiles.size(),
              LevelFactory::SerializeLevelModel(*regenerated).serializedTiles.size());
}

// Covers the whole route of a touch: screen, tab picture, scene camera, collider, then the view's
// input signal, which the controller answers with PreparePlayerMoveAnimation.
TEST_F(GameplayControllerTest, TouchesOnThePictureReachThePuzzle) {
    GameplayController& controller = Load(Level(0, 1));
    ASSERT_NE(view, nullptr);
    Touch();
    EXPECT_EQ(view->moves, 1);
    Touch();
    EXPECT_EQ(view->moves, 2);
    (void)controller;
}

TEST_F(GameplayControllerTest, WinIsReportedOnceAfterTheAnimations) {
    GameplayController& controller = Load(Level(0, 0));
    stars.clear();
    ASSERT_TRUE(TurnUntil(controller, [&] { return controller.gameplayModel()->gameplayWon(); }));
    ASSERT_TRUE(controller.gameplayModel()->gameplayWon());
    EXPECT_TRUE(view->winAdded);
    // TurnUntil dispatches moves without stepping a frame, so the puzzle is already won while no
    // animation time has passed.
    EXPECT_TRUE(wins.empty()) << "the win animation is still running";
    // 14 steps of 0.1 s make 1.4 s, which outlasts the 1.2 s sequence with the win in it.
    StepFrames(14, 0.1);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].packID(), 0);
    EXPECT_EQ(wins[0].stars(), controller.gameplayModel()->Points()->first);
    EXPECT_FLOAT_EQ(VoraApi::resultDelay, 0.75f);
    // Runs another sequence to its end with the puzzle still won, the situation in which a second
    // report could slip out.
    view->AnimatePlayerMove();
    StepFrames(14, 0.1);
    EXPECT_EQ(wins.size(), 1u) << "later sequences do not report the win again";
}

TEST_F(GameplayControllerTest, StarsReachTheFrameworkOneFrameLater) {
    model().LoadLevel(Level(0, 1), true);
    // Instance() would make a controller when there is none yet, so the scene is searched.
    auto controller = [this] { return engine.Scenes().FindObjectOfType<GameplayController>(); };
    auto ready = [&] { return controller() && controller()->gameplayInitialized(); };
    // At most 20 steps of 0.1 s, so a level that does not become ready fails the assertion below
    // and does not hang the test.
    for (int i = 0; i < 20 && !ready(); ++i) Step(0.1);
    ASSERT_TRUE(ready());
    // A report still pending from the level's start goes out in this frame; otherwise it could be
    // taken for the one dispatched below.
    Step(0.01);
    // The puzzle model reports a change of lit stars; the controller passes it on a frame later.
    GameplayModel& puzzle = *controller()->gameplayModel();
    const std::size_t reported = stars.size();
    // Dispatched by hand with no move made, so the values passed on must equal what Points() holds
    // now.
    puzzle.PointsChanged.Dispatch();
    EXPECT_EQ(stars.size(), reported) << "not in the frame of the move";
    Step(0.01);
    ASSERT_GT(stars.size(), reported);
    EXPECT_EQ(stars.back(), (std::pair<int, int>{puzzle.Points()->first, puzzle.Points()->second}));
}

TEST_F(GameplayControllerTest, HintsAndReplacingTheSceneLeaveNoSubscription) {
    GameplayController& controller = Load(Level(0, 1));
    ActionExtensions::Dispatch(VoraApi::HintsActivated);
    EXPECT_TRUE(controller.hintsEnabled);
    EXPECT_EQ(view->hintsShown, 1);
    ActionExtensions::Dispatch(VoraApi::HintsDeactivated);
    EXPECT_FALSE(controller.hintsEnabled);
    EXPECT_EQ(view->hintsHidden, 1);
    // These signals are static and outlive the scene. A subscription left behind would call into a
    // destroyed controller.
    engine.Scenes().DestroyAll();
    EXPECT_TRUE(VoraApi::HintsActivated.Empty());
    EXPECT_TRUE(VoraApi::HintsDeactivated.Empty());
    EXPECT_TRUE(LevelGeneratorWrapper::LevelGenerationComplete.Empty());
    EXPECT_TRUE(LevelGeneratorWrapper::GenerationFailed.Empty());
}

// An empty slot's generated level arrives over frames, is played as an ordinary level (no hint for
// free), and a scene replaced before it arrives takes its search along: nothing runs on into the
// next level, which regenerates with the same generator.
TEST_F(GameplayControllerTest, AGeneratedLevelArrivesOverFramesAndItsSearchEndsWithItsScene) {
    generator.generatorParameters().front().maxPathLenght = 1;  // the first set rejects every seed
    const Level emptySlot(1, 1);
    // Pack 1 holds a single level, so index 1 lies past its end and the slot has to be filled by
    // the generator.
    ASSERT_EQ(config.GetLevel(emptySlot), nullptr);
    GameplayController& waiting = Load(emptySlot);
    EXPECT_TRUE(waiting.generatorCallbackAttached());
    EXPECT_FALSE(waiting.gameplayInitialized());
    EXPECT_FALSE(model().IsLevelShown());
    EXPECT_TRUE(generator.Searching());
    const int32_t attempts = generator.generatorParameters().front().maxSeedPerLevel;
    // Half of the first set's seeds, at one a frame: a limit of 100 would give 50 frames, with the
    // search still going on.
    StepFrames(attempts / 2, 0.01);
    EXPECT_FALSE(waiting.gameplayInitialized()) << "one seed a frame";

    // Replaces the scene in the middle of its search; waiting is dead after this line.
    GameplayController& baked = Load(Level(0, 1));
    EXPECT_FALSE(generator.Searching());
    EXPECT_TRUE(LevelGeneratorWrapper::LevelGenerationComplete.Empty());
    EXPECT_TRUE(LevelGeneratorWrapper::GenerationFailed.Empty());
    ASSERT_TRUE(baked.gameplayInitialized());
    EXPECT_TRUE(model().IsLevelShown());

    GameplayController& generated = Load(emptySlot);
    // The bound leaves room for the first set to use up its seeds and for the next one to deliver.
    // The loop ends as soon as the level is ready.
    for (int frame = 0; frame < 4 * attempts && !generated.gameplayInitialized(); ++frame) Step(0.01);
    ASSERT_TRUE(generated.gameplayInitialized()) << "the next set gives the level";
    EXPECT_FALSE(generated.generatorCallbackAttached());
    EXPECT_TRUE(model().IsLevelShown());
    EXPECT_FALSE(generated.hintsEnabled) << "an ordinary level: its hint is paid for";
    EXPECT_EQ(view->hintsShown, 0);
}

TEST_F(GameplayControllerTest, ConflictExplanationCountsTwoEpisodesInAllForever) {
    GameplayController& controller = Load(Level(0, 1));
    // Three episodes, each closed by ConflictEnded, leave a count of 2, so the third adds nothing.
    // The value in the preferences must agree with the one in memory.
    for (int episode = 0; episode < 3; ++episode) {
        view->Conflicted.Dispatch();
        view->Conflicted.Dispatch();  // the same episode goes on
        EXPECT_TRUE(controller.conflict());
        view->ConflictEnded.Dispatch();
    }
    EXPECT_EQ(controller.ConflictedCount(), 2);
    EXPECT_EQ(IntPP(store, GameplayController::kConflictedCountKey).Value(), 2);
}

}  // namespace
}  // namespace vora

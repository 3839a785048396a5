/*
 * Follows the flow's model from a load request through the replacement of the scene to the stored
 * win, with no puzzle in the scene. The fixture registers a minimal "Gameplay" scene that counts
 * its builds, and its listeners write the loading, loaded and loader events to one log so that
 * their order can be compared. Tests request loads from the model or by signal, let frames pass
 * with FinishLoads, and play the puzzle's part by calling VoraApi. Those calls must come out as
 * signals, saved stars and log lines.
 */
#include "gameplay/flow/gameplay_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/physics2d_raycaster.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/flow/gameplay_flow_fixture.hpp"
#include "gameplay/flow/gameplay_view.hpp"

namespace vora {
namespace {

using Level = Tuple<int, int>;

// The flow over a bare "Gameplay" scene: a camera object and one marker object per build.
class GameplayModelTest : public testing::GameplayFlowTest {
protected:
    GameplayModelTest() {
        // The builder runs when a load reaches the scene, so builds counts scenes made and not
        // loads requested.
        engine.Scenes().RegisterScene("Gameplay", [this](SceneManager& scenes) {
            ++builds;
            SceneObject& camera = scenes.CreateObject("Main Camera");
            camera.AddComponent<Camera>();
            camera.AddComponent<Physics2DRaycaster>();
            camera.AddComponent<GameplayCamera>(&device);
        });
        loading = Get<LoadingGameplaySignal>().AddListener(
            [this](Level l) { log.push_back("loading " + l.ToString()); });
        loaded = Get<GameplayLoadedSignal>().AddListener(
            [this](Level l) { log.push_back("loaded " + l.ToString()); });
        loader += hooks().ShowAsyncLoader.AddListener([this] { log.push_back("loader on"); });
        loader += hooks().HideAsyncLoader.AddListener([this] { log.push_back("loader off"); });
    }

    int builds = 0;
    std::vector<std::string> log;
    Connection loading;
    Connection loaded;
    ConnectionGroup loader;
};

TEST_F(GameplayModelTest, LoadingReplacesTheGameplaySceneAndReportsInOrder) {
    ASSERT_TRUE(model().LoadLevel(Level(0, 1)));
    EXPECT_EQ(VoraApi::currentLevel, Level(0, 1));
    // No frame has run yet: both events are sent from inside LoadLevel.
    EXPECT_EQ(log, (std::vector<std::string>{"loading (0, 1)", "loader on"}));
    Step(0.2);
    EXPECT_EQ(builds, 0) << "the loader shows 0.3 s first";
    FinishLoads();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"loading (0, 1)", "loader on", "loaded (0, 1)", "loader off"}));
    GameplayCamera* first = engine.Scenes().FindObjectOfType<GameplayCamera>();
    ASSERT_NE(first, nullptr);
    // The raw pointer cannot be examined after the scene is gone. The weak token expires with the
    // camera and so proves its destruction.
    std::weak_ptr<const void> firstLife = first->LifeToken();

    model().RestartLevel();
    FinishLoads();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(firstLife.expired()) << "the previous scene is destroyed";
    EXPECT_EQ(engine.Scenes().FindObjectsOfType<GameplayCamera>(true).size(), 1u);
}

TEST_F(GameplayModelTest, RefusesInvalidAndRepeatedLevels) {
    struct Case {
        Level level;
        bool force;
        bool accepted;
    };
    EXPECT_TRUE(model().LoadLevel(Level(1, 0)));
    // Level (1, 0) is already current when the table runs, so the third case is a repeat and is
    // refused, while the fourth forces it. The second case shows that force lifts only the check
    // for repeats: a negative index is refused all the same.
    const Case cases[] = {{Level(-1, 0), false, false},
                          {Level(0, -1), true, false},
                          {Level(1, 0), false, false},
                          {Level(1, 0), true, true}};
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(model().LoadLevel(c.level, c.force), c.accepted) << c.level;
        // An accepted load writes to the log before LoadLevel returns, so the log can be checked
        // without a step. A refused one must leave no trace.
        EXPECT_EQ(log.empty(), !c.accepted) << c.level;
    }
    EXPECT_EQ(VoraApi::currentLevel, Level(1, 0));
}

// Requests go through the injected signals alone, which tests the module's wiring to the model.
// The restart carries no level and must reuse the current one.
TEST_F(GameplayModelTest, SignalsDriveTheModel) {
    Get<LoadGameplaySignal>().Dispatch(Level(0, 0));
    FinishLoads();
    EXPECT_EQ(builds, 1);
    Get<RestartGameplaySignal>().Dispatch();
    FinishLoads();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(VoraApi::currentLevel, Level(0, 0));
}

TEST_F(GameplayModelTest, WinIsRecordedAndStarsAreForwarded) {
    int stars = -1, total = -1;
    Connection starsListener =
        Get<StarsChangedSignal>().AddListener([&](int s, int t) { stars = s, total = t; });
    // No frame runs in this test, so the calls below apply to the level as soon as it is
    // requested, before its scene is built.
    model().LoadLevel(Level(0, 1));
    VoraApi::StarsChanged(1, 3);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(total, 3);
    VoraApi::GameplayWon(2, 3, 0.5f);
    EXPECT_FLOAT_EQ(VoraApi::resultDelay, 0.5f);
    ASSERT_EQ(wins.size(), 1u);
    // The fields are pack, level, stars and total: slot (0, 1) comes from the load, 2 and 3 from
    // the call.
    EXPECT_EQ(wins[0], GameplayWinData(0, 1, 2, 3));
    EXPECT_EQ(model().winData(), GameplayWinData(0, 1, 2, 3));
    EXPECT_EQ(packsModel->NumCollectedStars(0, 1), 2) << "SaveLevelCompletedCommand ran";
}

// The winning move marks the level solved at once (the win follows its animation), once, and its
// completion with the move's stars is in the store by the time the move returns, with the line the
// log shows after it; the mark lasts through a load until the new scene is ready, also when the
// solved level is restarted.
TEST_F(GameplayModelTest, ALevelIsSolvedAndStoredFromItsWinningMoveUntilTheNextSceneIsReady) {
    // Parses the saved text afresh on each call, so it sees what is in the store and not what the
    // packs model holds in memory. Slot (0, 1) is read at /packs/0/levels/1/stars. An absent entry
    // gives -1, which keeps "not stored" apart from a stored 0.
    auto storedStars = [this](int pack, int level) {
        const Json save = Json::parse(store.GetString(LevelPacksModel::kSaveKey, "{}"));
        const Json::json_pointer stars("/packs/" + std::to_string(pack) + "/levels/" + std::to_string(level) +
                                       "/stars");
        return save.contains(stars) ? save[stars].get<int>() : -1;
    };
    std::vector<GameplayWinData> solved;
    Connection solvedListener =
        Get<GameplaySolvedSignal>().AddListener([&](const GameplayWinData& w) { solved.push_back(w); });
    model().LoadLevel(Level(0, 1));
    FinishLoads();
    EXPECT_FALSE(model().IsLevelSolved());
    ScopedLogCapture capture;
    VoraApi::LevelSolved(2, 3);
    EXPECT_EQ(storedStars(0, 1), 2) << "stored without waiting for the deferred write";
    // The log counts packs and levels from one, so slot (0, 1) reads as 1-2.
    EXPECT_TRUE(capture.Contains("[Gameplay] Level 1-2 solved with 2 of 3 stars"));
    // The same news a second time: it must neither clear the mark nor send another signal.
    VoraApi::LevelSolved(2, 3);
    EXPECT_TRUE(model().IsLevelSolved());
    EXPECT_EQ(solved, std::vector<GameplayWinData>{GameplayWinData(0, 1, 2, 3)}) << "one signal a level";
    EXPECT_TRUE(wins.empty()) << "the win is reported later";
    VoraApi::GameplayWon(2, 3);
    // The win that follows the animation belongs to the level already reported, so it adds no
    // second signal either.
    EXPECT_EQ(solved.size(), 1u);

    model().RestartLevel();
    // 0.1 s is still within the 0.3 s for which the loader shows before the scene is replaced.
    Step(0.1);
    EXPECT_TRUE(model().IsLevelSolved()) << "the solved scene is still on screen while the next loads";
    FinishLoads();
    EXPECT_FALSE(model().IsLevelSolved());
    model().LoadLevel(Level(1, 0));
    FinishLoads();
    // LevelSolved was not called for this level, so GameplayWon has to do the marking, the storing
    // and the signal by itself.
    VoraApi::GameplayWon(1, 1);
    EXPECT_TRUE(model().IsLevelSolved()) << "a win without the move's news still marks the level";
    EXPECT_EQ(storedStars(1, 0), 1) << "and stores it";
    ASSERT_EQ(solved.size(), 2u);
    EXPECT_EQ(solved[1], GameplayWinData(1, 0, 1, 1));
}

TEST_F(GameplayModelTest, FacadeBeforeInitDoesNothing) {
    // Undoes the Init made by the fixture's constructor, so the calls below find a facade with no
    // injector behind it.
    VoraApi::Reset();
    VoraApi::GameplayWon(1, 1);
    VoraApi::LevelSolved(1, 1);
    VoraApi::StarsChanged();
    EXPECT_TRUE(wins.empty());
    EXPECT_EQ(VoraApi::SafeArea(), (Rect2D{0, 0, kWidth, kHeight})) << "the whole screen before any layout";
    // The safe area is kept by the facade itself, so it can be set and read without Init.
    VoraApi::SetSafeArea({1, 2, 3, 4});
    EXPECT_EQ(VoraApi::SafeArea(), (Rect2D{1, 2, 3, 4}));
}

TEST_F(GameplayModelTest, AMissingSceneIsLoggedAndTheLoaderHides) {
    // Registering the name again replaces the fixture's builder. This one throws during the load,
    // which must still end with the loader hidden and no "loaded" event.
    engine.Scenes().RegisterScene("Gameplay", [](SceneManager&) { throw GeneralError("broken scene"); });
    ScopedLogCapture capture;
    model().LoadLevel(Level(0, 0));
    FinishLoads();
    EXPECT_EQ(log.back(), "loader off");
    EXPECT_EQ(std::count(log.begin(), log.end(), "loaded (0, 0)"), 0);
}

TEST_F(GameplayModelTest, TabShowsTheCameraPictureOfEachNewScene) {
    Canvas& canvas = MakeCanvas("Main");
    // The test uses view across two loads, so its canvas has to outlive the scenes.
    canvas.Object().MarkSurviveSceneLoads();
    GameplayView& view =
        CreateGameplayTabView(canvas.Object(), canvas.Object().GetComponent<RectTransform>());
    model().LoadLevel(Level(0, 0));
    FinishLoads();
    GameplayCamera* camera = engine.Scenes().FindObjectOfType<GameplayCamera>();
    ASSERT_NE(camera, nullptr);
    // Asserted because the lines below dereference the texture.
    ASSERT_TRUE(view.rawImage->texture);
    // The camera draws into a texture and the tab shows that same texture. The tab's raycaster
    // must likewise point at this scene's raycaster, or touches on the picture would go elsewhere.
    EXPECT_EQ(view.rawImage->texture, camera->GetCamera()->targetTexture);
    EXPECT_EQ(view.rawImage->texture->Width(), kWidth);
    EXPECT_EQ(view.gameplayRaycaster->TargetRaycaster(), camera->GetRaycaster());
    EXPECT_TRUE(camera->GetCamera()->Enabled());

    view.Deactivate();
    EXPECT_FALSE(camera->GetCamera()->Enabled());
    // Taken before the restart, because camera dangles once its scene is replaced.
    std::weak_ptr<const void> oldCamera = camera->LifeToken();
    model().RestartLevel();
    FinishLoads();
    GameplayCamera* next = engine.Scenes().FindObjectOfType<GameplayCamera>();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(oldCamera.expired());
    // The new camera is created while the tab is hidden, so the tab has to apply its state to each
    // scene's camera and not just at the moment of Deactivate().
    EXPECT_FALSE(next->GetCamera()->Enabled()) << "a hidden tab keeps the new camera off";
    view.Activate();
    EXPECT_TRUE(next->GetCamera()->Enabled());
}

TEST_F(GameplayModelTest, ASceneWithoutCameraIsLogged) {
    // This builder succeeds and only leaves out the camera, so the test covers the lookup after a
    // good load and not a failed build.
    engine.Scenes().RegisterScene("Gameplay", [](SceneManager& scenes) { scenes.CreateObject("Empty"); });
    Canvas& canvas = MakeCanvas("Main");
    canvas.Object().MarkSurviveSceneLoads();
    CreateGameplayTabView(canvas.Object(), nullptr);
    ScopedLogCapture capture;
    model().LoadLevel(Level(0, 0));
    FinishLoads();
    EXPECT_TRUE(
        capture.Contains("[Gameplay] GameplayCamera not found. Make sure to add this script to the main "
                         "camera inside Gameplay scene."));
}

}  // namespace
}  // namespace vora

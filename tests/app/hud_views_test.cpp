// The heads-up display on the game's own context, driven by the signals the game sends: the
// level's name and stars on each load, the buttons only on the gameplay tab while the level is
// played, the continue prompt exactly while it is won, the caption only on a tutorial level. The
// fixture starts the context as the main scene does, with every module and what the platform lends
// it (the engine among them), so a new view's mediator gets whatever it injects here as in the game.
#include <gtest/gtest.h>

#include <memory>

#include "app/framework_context_view.hpp"
#include "economy/result/result_window_template.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/ui_text.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/views/view_binder.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "gameplay/hud/gameplay_hud.hpp"
#include "gameplay/hud/gameplay_stars_view.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "gameplay/hud/level_number_view.hpp"
#include "gameplay/hud/tutorial_caption_view.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "ui/kit/root_canvas.hpp"
#include "ui/kit/window_layer.hpp"
#include "ui/tabs/main_screens.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {
namespace {

class GameplayUITest : public testing::SceneTest {
protected:
    GameplayUITest() {
        hook_ = engine.Loop().AddHook(FramePhase::Update, [this] {
            const FrameTime& time = engine.Loop().Time();
            tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
        // As the main scene does it: the context is made, the platform's parts are bound, the
        // screens are built (their views wait for the context), then the context starts.
        context.OnCreate();
        Injector& injector = context.context()->injectionBinder();
        injector.Bind<Engine>().ToValue(engine);
        injector.Bind<PreferencesStore>().ToValue(store);
        injector.Bind<Resources>().ToValue(resources);
        injector.Bind<TweenEngine>().ToValue(tweens);
        views = std::make_unique<ViewBinder::Scope>(context.context()->mediationBinder());
        // The level itself is not played here: its scene is empty.
        engine.Scenes().RegisterScene(framework::GameplayModel::kSceneName, [](SceneManager&) {});
        // The screens the context's modules look for: the tabs with the display in the gameplay
        // tab, the window layer and the factory of the result window.
        screens =
            BuildMainScreens(MakeRootCanvas(engine.Scenes(), "MainCanvas", {.surviveSceneLoads = true}));
        hud = BuildGameplayHud(screens.Content(TabType::Gameplay), UiSprites());
        AddWindowLayer(
            MakeRootCanvas(engine.Scenes(), "WindowCanvas", {.sortingOrder = 50, .surviveSceneLoads = true}));
        SceneObject& factory = Make("WindowFactory");
        factory.MarkSurviveSceneLoads();
        factory.AddComponent<WindowFactory>(
            std::vector<WindowTemplate>{MakeResultWindowTemplate(UiSprites())});
        context.OnStart();
        // The game's own start: the saved level (the first) loads on the gameplay tab.
        for (int i = 0; i < 20 && Get<framework::GameplayModel>().LoadsRunning() > 0; ++i) Step(0.1);
        Step(0.5);
        // Two levels of its own: a tutorial with a caption and a level with two stars to light.
        LevelPacksData packs;
        packs.levelPacks.resize(1);
        auto tutorial = std::make_shared<LevelConfig>();
        tutorial->isTutorial = true;
        auto starred = std::make_shared<LevelConfig>();
        starred->stars = 2;
        packs.levelPacks[0].levels = {tutorial, starred};
        Get<LevelPacksConfig>().SetPacks(std::move(packs));
    }
    ~GameplayUITest() override {
        engine.Scenes().DestroyAll();
        VoraApi::Reset();
    }

    template <class T>
    T& Get() {
        return context.context()->injectionBinder().Get<T>();
    }
    template <class S, class... A>
    void Send(A... payload) {
        Get<S>().Dispatch(payload...);
        Step(0.5);
    }
    float ButtonsScale() const { return hud.ui->buttons->LocalScale().x; }
    bool PromptShown() const { return hud.ui->continuePrompt->ActiveSelf(); }

    TweenEngine tweens;
    ViewTweens::Scope installed{tweens};
    PreferencesStore store = PreferencesStore::InMemory();
    Resources resources{VORA_ASSETS_DIR};
    FrameworkContextView context;
    std::unique_ptr<ViewBinder::Scope> views;
    MainScreens screens;
    GameplayHud hud;

private:
    Connection hook_;
};

TEST_F(GameplayUITest, ButtonsShowOnTheGameplayTabWhileTheLevelIsPlayed) {
    EXPECT_FLOAT_EQ(ButtonsScale(), 1.0f) << "the game starts on the gameplay tab";
    Send<TabShownSignal>(TabType::LevelPacks);
    EXPECT_FLOAT_EQ(ButtonsScale(), 0.0f) << "another tab";
    Send<TabShownSignal>(TabType::Gameplay);
    EXPECT_FLOAT_EQ(ButtonsScale(), 1.0f);
    EXPECT_FLOAT_EQ(hud.ui->buttons->AnchoredPosition().y, GameplayUIView::kShownY);
    EXPECT_FALSE(PromptShown());

    Send<GameplayWonSignal>(GameplayWinData(0, 1, 1, 2));
    EXPECT_FLOAT_EQ(ButtonsScale(), 0.0f) << "the buttons shrink away after a win";
    EXPECT_FLOAT_EQ(hud.ui->buttons->AnchoredPosition().y, GameplayUIView::kHiddenY);
    EXPECT_TRUE(PromptShown());

    // The next level loads while another tab shows: the buttons wait for the gameplay tab.
    Send<TabShownSignal>(TabType::LevelPacks);
    Send<GameplayLoadedSignal>(Tuple<int, int>(0, 1));
    EXPECT_FALSE(PromptShown());
    EXPECT_FLOAT_EQ(ButtonsScale(), 0.0f);
    Send<TabShownSignal>(TabType::Gameplay);
    EXPECT_FLOAT_EQ(ButtonsScale(), 1.0f);
}

TEST_F(GameplayUITest, EachLoadNamesTheLevelAndSetsItsStarsAndCaption) {
    Send<GameplayLoadedSignal>(Tuple<int, int>(0, 0));
    EXPECT_EQ(hud.levelNumber->text->text, "1-1");
    EXPECT_TRUE(hud.caption->Shown()) << "a tutorial level with a caption";
    for (GameplayStar* star : hud.stars->stars) EXPECT_FALSE(star->Object().ActiveSelf());

    Send<LoadingGameplaySignal>(Tuple<int, int>(0, 1));
    EXPECT_FALSE(hud.caption->Shown()) << "another level's load takes the caption away";
    Send<GameplayLoadedSignal>(Tuple<int, int>(0, 1));
    EXPECT_EQ(hud.levelNumber->text->text, "1-2");
    EXPECT_FALSE(hud.caption->Shown());
    EXPECT_FLOAT_EQ(hud.caption->Object().GetComponent<CanvasGroup>()->alpha, 0.0f);
    ASSERT_EQ(hud.stars->stars.size(), 3u);
    EXPECT_TRUE(hud.stars->stars[1]->Object().ActiveSelf());
    EXPECT_FALSE(hud.stars->stars[2]->Object().ActiveSelf());
    Send<StarsChangedSignal>(1, 2);
    EXPECT_TRUE(hud.stars->stars[0]->isActive);
    EXPECT_FALSE(hud.stars->stars[1]->isActive);
}

}  // namespace
}  // namespace vora

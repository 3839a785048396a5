// The heads-up display as the gameplay module binds it, driven by the signals the game sends: the
// level's name and stars on each load, the buttons only on the gameplay tab while the level is
// played, the continue prompt exactly while it is won, the caption only on a tutorial level.
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/command_binder.hpp"
#include "engine/di/injector.hpp"
#include "engine/di/mediation_binder.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/ui_text.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/views/view_binder.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/gameplay_hud.hpp"
#include "gameplay/hud/gameplay_hud_module.hpp"
#include "gameplay/hud/gameplay_stars_view.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "gameplay/hud/level_number_view.hpp"
#include "gameplay/hud/tutorial_caption_view.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {
namespace {

// Wires the display as the game does, with the signals and level data bound here in place of the
// other modules. Tests change the display only by dispatching signals and then read the views
// through hud.
class GameplayUITest : public testing::SceneTest {
protected:
    GameplayUITest() {
        hook_ = engine.Loop().AddHook(FramePhase::Update, [this] {
            const FrameTime& time = engine.Loop().Time();
            tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
        // One pack with two levels: (0, 0) is a tutorial whose star count is left at its default,
        // (0, 1) is an ordinary level with two stars.
        LevelPacksData packs;
        packs.levelPacks.resize(1);
        auto tutorial = std::make_shared<LevelConfig>();
        tutorial->isTutorial = true;
        auto starred = std::make_shared<LevelConfig>();
        starred->stars = 2;
        packs.levelPacks[0].levels = {tutorial, starred};
        config.SetPacks(std::move(packs));
        injector.Bind<Injector>().ToValue(injector);
        injector.Bind<LevelPacksConfig>().ToValue(config);
        // The signals are singletons, so the object Send dispatches on is the same one the
        // module's listeners were given. A fresh instance per request would reach nobody.
        injector.Bind<TabShownSignal>().ToSingleton();
        injector.Bind<TabShowingSignal>().ToSingleton();
        injector.Bind<TabModel>().ToSingleton();
        injector.Bind<GameplayWonSignal>().ToSingleton();
        injector.Bind<GameplayLoadedSignal>().ToSingleton();
        injector.Bind<LoadingGameplaySignal>().ToSingleton();
        injector.Bind<StarsChangedSignal>().ToSingleton();
        injector.Bind<RestartGameplaySignal>().ToSingleton();
        // MapBindings works through these three pointers, so they are set before it is called.
        module.injectionBinder = &injector;
        module.mediationBinder = &mediation;
        module.commandBinder = &commands;
        module.MapBindings();
        Canvas& canvas = MakeCanvas();
        // The order matters: the bindings exist before the views are built, and mediators are
        // attached once the whole display is in place.
        hud = BuildGameplayHud(canvas.Object(), UiSprites());
        mediation.AttachPending();
    }
    // Destroys the views while the injector, the binders and the tween engine, all members, still
    // exist.
    ~GameplayUITest() override { engine.Scenes().DestroyAll(); }

    // Dispatches the signal S, then runs half a second so that the tweens it started have ended
    // and the checks see final values rather than values on the way.
    template <class S, class... A>
    void Send(A... payload) {
        injector.Get<S>().Dispatch(payload...);
        Step(0.5);
    }
    // The buttons are hidden by shrinking, so 0 means hidden and 1 means fully shown.
    float ButtonsScale() const { return hud.ui->buttons->LocalScale().x; }
    bool PromptShown() const { return hud.ui->continuePrompt->ActiveSelf(); }

    TweenEngine tweens;
    ViewTweens::Scope installed{tweens};
    LevelPacksConfig config;
    Injector injector;
    // Both binders hold on to the injector and the scope below refers to mediation, so this order
    // of declaration keeps each one alive longer than what uses it.
    CommandBinder commands{injector};
    MediationBinder mediation{injector};
    ViewBinder::Scope views{mediation};
    GameplayHudModule module;
    GameplayHud hud;

private:
    Connection hook_;
};

TEST_F(GameplayUITest, ButtonsShowOnTheGameplayTabWhileTheLevelIsPlayed) {
    EXPECT_FLOAT_EQ(ButtonsScale(), 0.0f) << "no tab shown yet";
    Send<TabShownSignal>(TabType::Gameplay);
    EXPECT_FLOAT_EQ(ButtonsScale(), 1.0f);
    EXPECT_FLOAT_EQ(hud.ui->buttons->AnchoredPosition().y, GameplayUIView::kShownY);
    EXPECT_FALSE(PromptShown());

    // The tab has not changed, so the win alone takes the buttons away, both shrunk and moved to
    // the hidden height.
    Send<GameplayWonSignal>(GameplayWinData(0, 1, 1, 2));
    EXPECT_FLOAT_EQ(ButtonsScale(), 0.0f) << "the buttons shrink away after a win";
    EXPECT_FLOAT_EQ(hud.ui->buttons->AnchoredPosition().y, GameplayUIView::kHiddenY);
    EXPECT_TRUE(PromptShown());

    // The next level loads while another tab shows: the buttons wait for the gameplay tab.
    Send<TabShownSignal>(TabType::LevelPacks);
    // The load ends the won state at once, whichever tab shows, so the prompt goes; the buttons
    // need the tab as well.
    Send<GameplayLoadedSignal>(Tuple<int, int>(0, 1));
    EXPECT_FALSE(PromptShown());
    EXPECT_FLOAT_EQ(ButtonsScale(), 0.0f);
    Send<TabShownSignal>(TabType::Gameplay);
    EXPECT_FLOAT_EQ(ButtonsScale(), 1.0f);
}

TEST_F(GameplayUITest, EachLoadNamesTheLevelAndSetsItsStarsAndCaption) {
    // The payload counts pack and level from 0 and the label from 1: (0, 0) reads "1-1" and (0, 1)
    // reads "1-2".
    Send<GameplayLoadedSignal>(Tuple<int, int>(0, 0));
    EXPECT_EQ(hud.levelNumber->text->text, "1-1");
    EXPECT_TRUE(hud.caption->Shown()) << "a tutorial level with a caption";
    for (GameplayStar* star : hud.stars->stars) EXPECT_FALSE(star->Object().ActiveSelf());

    // Sent on its own first, to show that the caption goes when loading begins and does not wait
    // for the loaded signal.
    Send<LoadingGameplaySignal>(Tuple<int, int>(0, 1));
    EXPECT_FALSE(hud.caption->Shown()) << "another level's load takes the caption away";
    Send<GameplayLoadedSignal>(Tuple<int, int>(0, 1));
    EXPECT_EQ(hud.levelNumber->text->text, "1-2");
    EXPECT_FALSE(hud.caption->Shown());
    EXPECT_FLOAT_EQ(hud.caption->Object().GetComponent<CanvasGroup>()->alpha, 0.0f);
    // The view keeps all three stars whatever the level has; a star beyond the level's count is
    // only deactivated.
    ASSERT_EQ(hud.stars->stars.size(), 3u);
    EXPECT_TRUE(hud.stars->stars[1]->Object().ActiveSelf());
    EXPECT_FALSE(hud.stars->stars[2]->Object().ActiveSelf());
    // One star lit out of two. isActive tells whether a star is lit, whereas ActiveSelf above
    // tells whether it is shown at all.
    Send<StarsChangedSignal>(1, 2);
    EXPECT_TRUE(hud.stars->stars[0]->isActive);
    EXPECT_FALSE(hud.stars->stars[1]->isActive);
}

}  // namespace
}  // namespace vora

#include "app/main_scene.hpp"

#include <memory>

#include "economy/currency/no_currency_window_template.hpp"
#include "economy/hints/hints_button.hpp"
#include "economy/hints/hints_button_template.hpp"
#include "economy/result/result_window_template.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "gameplay/controller/gameplay_scene.hpp"
#include "gameplay/controller/gameplay_tutorial_text.hpp"
#include "gameplay/flow/framework_camera.hpp"
#include "gameplay/flow/gameplay_safe_area.hpp"
#include "gameplay/flow/gameplay_view.hpp"
#include "gameplay/hud/gameplay_hud.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/screens/level_packs_screen.hpp"
#include "ui/kit/root_canvas.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/kit/window_layer.hpp"
#include "ui/settings/settings_views.hpp"
#include "ui/settings/settings_window_template.hpp"
#include "ui/tabs/currency_view.hpp"
#include "ui/tabs/main_screens.hpp"
#include "ui/tabs/tab_view.hpp"
#include "ui/tabs/top_bar.hpp"
#include "ui/windows/sibling_order.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {
namespace {

// Windows sit above the screens; the currency burst above the windows.
constexpr int kScreensSortingOrder = 0;
// Canvas units between the level and the sides of the gameplay tab; above and below it the
// heads-up display has its bands.
constexpr float kLevelMargin = 24.0f;
constexpr int kWindowSortingOrder = 50;
constexpr float kConflictTextSize = 34.0f;
constexpr int kOverlaySortingOrder = 100;

}  // namespace

void BuildMainScene(SceneManager& scenes, GamePlatform& platform, GameLevelPackNavigation& navigation,
                    const FrameworkContextBehaviour::PlatformBinder& binder) {
    // The conflict explanation of the gameplay tab, made with the screens below.
    auto conflictText = std::make_shared<GameplayTutorialText*>(nullptr);
    // The context first: the views below register with its mediation binder as they are made.
    auto& context = scenes.CreateObject("FrameworkContext");
    context.MarkSurviveSceneLoads();
    context.AddComponent<FrameworkContextBehaviour>(
        [binder, &navigation](Injector& injector) {
            binder(injector);
            navigation.SetInjector(&injector);
            injector.Replace<ILevelPackNavigation>().ToValue(navigation);
        },
        [&scenes, &platform, conflictText](Injector& injector) {
            // Each level plays in a fresh "Gameplay" scene drawn into the gameplay tab's picture.
            GameplaySceneSettings settings;
            settings.controller.tutorialText = *conflictText;
            settings.device = platform.device;
            settings.controller.levelPacksConfig = &injector.Get<LevelPacksConfig>();
            settings.controller.preferences = &injector.Get<PreferencesStore>();
            settings.colors = platform.colors;
            settings.sprites = platform.tileSprites;
            if (platform.tileSpriteLoader) settings.spriteSource = platform.tileSpriteLoader->Source();
            RegisterGameplayScene(scenes, settings);
        });

    // The main camera clears the screen behind the canvases in the screens' shade; the gameplay tab
    // darkens it while it is shown.
    MainScreensOptions options;
    auto& cameraObject = scenes.CreateObject("Main Camera");
    cameraObject.MarkSurviveSceneLoads();
    auto& camera = cameraObject.AddComponent<Camera>();
    // Only the main scene's own renderers: the level is drawn by the gameplay scene's camera.
    camera.sceneFilter = CameraSceneFilter::OwnScene;
    camera.backgroundColor = options.panels.screen;
    cameraObject.AddComponent<FrameworkCamera>();

    // One sprite source for every screen and window; a missing sprite leaves a plain shape.
    const UiSprites sprites(
        [&platform](const std::string& name, int pixels) { return platform.SpriteTexture(name, pixels); });

    SceneObject& screensCanvas = MakeRootCanvas(
        scenes, "MainCanvas", {.sortingOrder = kScreensSortingOrder, .surviveSceneLoads = true});
    options.sprites = sprites;
    options.overlaySortingOrder = kOverlaySortingOrder;
    options.rightToLeft =
        platform.languageProvider && platform.languageProvider->GetCurrentLanguage().IsRightToLeft();
    MainScreens screens = BuildMainScreens(screensCanvas, options);

    // The picture covers the screen one to one, so touches land where the tiles are drawn.
    SceneObject& gameplayScreen = screens.tabs[static_cast<size_t>(TabType::Gameplay)]->Object();
    GameplayView& gameplayView =
        CreateGameplayTabView(gameplayScreen, screensCanvas.GetComponent<RectTransform>());
    // The board's picture lies under the tab's content, so what the tab shows over the board is seen.
    SetSiblingIndex(gameplayView.Object(), 0);
    // The heads-up display over the board's picture; the level is laid out between its bands.
    const GameplayHud hud = BuildGameplayHud(screens.Content(TabType::Gameplay), sprites,
                                             &screens.gameplayCurrency->Object(), options.rightToLeft);
    SceneObject& levelArea =
        AddRect(screens.Content(TabType::Gameplay), "GameplaySafeArea", {0, 0}, {1, 1},
                {kLevelMargin, GameplayHudLayout::kBottom}, {-kLevelMargin, -GameplayHudLayout::kTop})
            .Object();
    levelArea.AddComponent<GameplaySafeArea>().relativeTo = gameplayScreen.GetComponent<RectTransform>();
    // The conflict explanation has its band under the caption, hidden until a conflict.
    SceneObject& explanation = AddTopBand(screens.Content(TabType::Gameplay), "ConflictText",
                                          GameplayHudLayout::kTopRow + GameplayHudLayout::kCaption,
                                          GameplayHudLayout::kExplanation, GameplayHudLayout::kMargin)
                                   .Object();
    auto& tutorial = explanation.AddComponent<GameplayTutorialText>();
    tutorial.text = &AddLabel(explanation, "", kConflictTextSize, Color::White());
    // Two lines where a language needs them (German, Russian).
    tutorial.text->wrap = true;
    tutorial.text->SetAlpha(0.0f);
    explanation.SetActive(false);
    *conflictText = &tutorial;
    // The hint button joins the display's button band at the right, so it comes and goes with
    // restart; the gameplay tab has no top bar, so its gear sits in the band beside restart. In a
    // right-to-left language both mirror with the band (the hint button inside too).
    SceneObject& hintObject = AddHintsButton(hud.ui->buttons->Object(), sprites).Object();
    RectTransform& hintButton = *hintObject.GetComponent<RectTransform>();
    hintButton.SetAnchors({1, 0.5f}, {1, 0.5f});
    hintButton.SetPivot({1, 0.5f});
    hintButton.SetAnchoredPosition({-GameplayHudLayout::kMargin, 0});
    RectTransform& bandGear = *AddSettingsButton(hud.ui->buttons->Object(), sprites, kMinTouchSize)
                                   .Object()
                                   .GetComponent<RectTransform>();
    bandGear.SetAnchoredPosition({2 * GameplayHudLayout::kMargin + kMinTouchSize, 0});
    if (options.rightToLeft) {
        MirrorRect(hintButton);
        MirrorHorizontally(hintObject);
        MirrorRect(bandGear);
    }

    BuildLevelPacksScreen(screens.Content(TabType::LevelPacks), sprites, options.rightToLeft);
    // The settings open from the gear at the top bar's start: the left end, or the right end in a
    // right-to-left language (where the coin counter takes the left).
    SettingsButton& gear = AddSettingsButton(screens.topBar->Object(), sprites, kMinTouchSize);
    if (options.rightToLeft) MirrorRect(*gear.Object().GetComponent<RectTransform>());

    SceneObject& windowCanvas = MakeRootCanvas(
        scenes, "WindowCanvas", {.sortingOrder = kWindowSortingOrder, .surviveSceneLoads = true});
    AddWindowLayer(windowCanvas);
    auto& factory = scenes.CreateObject("WindowFactory");
    factory.MarkSurviveSceneLoads();
    factory.AddComponent<WindowFactory>(
        std::vector<WindowTemplate>{MakeResultWindowTemplate(sprites), MakeNoCurrencyWindowTemplate(sprites),
                                    MakeSettingsWindowTemplate(sprites, nullptr, options.rightToLeft)});
}

}  // namespace vora

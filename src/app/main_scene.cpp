#include "app/main_scene.hpp"

#include <memory>

#include "economy/currency/no_currency_window_template.hpp"
#include "economy/daily/daily_puzzle_template.hpp"
#include "economy/hints/hints_button_template.hpp"
#include "economy/marketplace/marketplace_template.hpp"
#include "economy/notifications/notification_template.hpp"
#include "economy/packs/level_pack_windows_template.hpp"
#include "economy/result/result_window_template.hpp"
#include "economy/skins/skins_shop_template.hpp"
#include "economy/skins/skins_shop_views.hpp"
#include "economy/spin/spin_window_template.hpp"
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
#include "gameplay/hud/keyboard_focus.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/screens/level_packs_screen.hpp"
#include "ui/back_to_game/back_to_game_notice.hpp"
#include "ui/cross_promo/cross_promo_template.hpp"
#include "ui/kit/root_canvas.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/kit/window_layer.hpp"
#include "ui/layout/layout_container_view.hpp"
#include "ui/loader/async_loader_window.hpp"
#include "ui/quit/quit_window_template.hpp"
#include "ui/rater/rater_window_template.hpp"
#include "ui/settings/settings_window_template.hpp"
#include "ui/tabs/bottom_bar.hpp"
#include "ui/tabs/currency_view.hpp"
#include "ui/tabs/main_screens.hpp"
#include "ui/tabs/tab_toggle.hpp"
#include "ui/tabs/tab_view.hpp"
#include "ui/tabs/top_bar.hpp"
#include "ui/windows/sibling_order.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {
namespace {

// Windows sit above the screens; the currency burst above the windows.
constexpr int kScreensSortingOrder = 0;
constexpr int kWindowSortingOrder = 50;
constexpr int kOverlaySortingOrder = 100;
/// The pack list's band for the puzzle of the day, in canvas units of the 1080x1920 reference.
constexpr float kDailyPuzzleHeaderHeight = 240.0f;

}  // namespace

void BuildMainScene(SceneManager& scenes, GameRender& render, const GameContent& content, bool rightToLeft,
                    GameLevelPackNavigation& navigation,
                    const FrameworkContextBehaviour::PlatformBinder& binder,
                    std::function<void(const std::string& reason)> levelUnavailable) {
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
        [&scenes, &render, &content, conflictText, levelUnavailable](Injector& injector) {
            // Each level plays in a fresh "Gameplay" scene drawn into the gameplay tab's picture.
            GameplaySceneSettings settings;
            settings.controller.tutorialText = *conflictText;
            settings.device = render.device;
            settings.controller.levelPacksConfig = &injector.Get<LevelPacksConfig>();
            settings.controller.preferences = &injector.Get<PreferencesStore>();
            settings.controller.levelUnavailable = levelUnavailable;
            settings.colors = content.colors;
            settings.sprites = content.tileSprites;
            if (render.tileSpriteLoader) settings.spriteSource = render.tileSpriteLoader->Source();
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
        [&render](const std::string& name, int pixels) { return render.SpriteTexture(name, pixels); });

    SceneObject& screensCanvas = MakeRootCanvas(
        scenes, "MainCanvas", {.sortingOrder = kScreensSortingOrder, .surviveSceneLoads = true});
    options.sprites = sprites;
    options.overlaySortingOrder = kOverlaySortingOrder;
    options.rightToLeft = rightToLeft;
    MainScreens screens = BuildMainScreens(screensCanvas, options);
    // The menus give up the screen's top to a banner when one shows.
    auto& layout = screens.root->AddComponent<LayoutContainerView>();
    layout.mainCanvasRectTransform = screensCanvas.GetComponent<RectTransform>();

    // The picture covers the screen one to one, so touches land where the tiles are drawn.
    SceneObject& gameplayScreen = screens.tabs[static_cast<size_t>(TabType::Gameplay)]->Object();
    GameplayView& gameplayView =
        CreateGameplayTabView(gameplayScreen, screensCanvas.GetComponent<RectTransform>());
    // The board's picture lies under the tab's content, so what the tab shows over the board is seen.
    SetSiblingIndex(gameplayView.Object(), 0);
    // The heads-up display over the board's picture; the level is laid out between its bands.
    const GameplayHud hud = BuildGameplayHud(screens.Content(TabType::Gameplay), sprites,
                                             &screens.gameplayCurrency->Object(), options.rightToLeft);
    hud.levelArea->relativeTo = gameplayScreen.GetComponent<RectTransform>();
    *conflictText = &AddConflictText(*hud.explanation);
    AddHudHintsButton(hud.ui->buttons->Object(), sprites, options.rightToLeft);
    // Over the board's picture and the display, as the picture fills the screen.
    AddKeyboardFocus(gameplayScreen, sprites);

    const LevelPacksScreen packScreen =
        BuildLevelPacksScreen(screens.Content(TabType::LevelPacks), sprites, options.rightToLeft);
    // The puzzle of the day above the packs, apart from them.
    AddDailyPuzzleEntry(AddLevelPacksHeader(packScreen, kDailyPuzzleHeaderHeight), sprites,
                        options.rightToLeft);
    // The first affordable skin of a category carries a marker on its button's corner.
    BuildSkinsShopScreen(screens.Content(TabType::Skins), sprites, content.colors, options.rightToLeft,
                         [rtl = options.rightToLeft](SceneObject& root, SkinShopItemButton& button) {
                             AddUINotification<SkinNotification>(root, {1, 1}, rtl).button = &button;
                         });
    const MarketplaceScreen shop =
        BuildMarketplaceScreen(screens.Content(TabType::Marketplace), sprites, options.rightToLeft);
    // The shop offers the puzzle of the day too, with its streak.
    MakeDailyPuzzleShopButton(*shop.dailyPuzzleSlot, sprites, options.rightToLeft);
    // Each toggle's marker shows while a marker on its tab's screen is on.
    for (TabToggle* toggle : screens.toggles)
        if (toggle->icon) AddTabNotification(toggle->icon->Object(), options.rightToLeft);
    AddTopBarSettingsButton(screens.topBar->Object(), sprites, options.rightToLeft);
    // Back on the gameplay tab with nothing above it asks whether to quit.
    AddQuitGameBackButton(screens.Content(TabType::Gameplay));
    SceneObject& bottomBar = screens.bottomBar->Object();
    AddBackToGameNotice(*bottomBar.Parent(), bottomBar, sprites, options.rightToLeft);

    SceneObject& windowCanvas = MakeRootCanvas(
        scenes, "WindowCanvas", {.sortingOrder = kWindowSortingOrder, .surviveSceneLoads = true});
    AddWindowLayer(windowCanvas);
    auto& factory = scenes.CreateObject("WindowFactory");
    factory.MarkSurviveSceneLoads();
    factory.AddComponent<WindowFactory>(std::vector<WindowTemplate>{
        MakeResultWindowTemplate(sprites, nullptr, options.rightToLeft),
        MakeNoCurrencyWindowTemplate(sprites, nullptr, options.rightToLeft),
        MakeLevelPackLockedWindowTemplate(sprites, nullptr, options.rightToLeft),
        MakeLevelPackRewardWindowTemplate(sprites, nullptr, options.rightToLeft),
        MakeSettingsWindowTemplate(sprites, nullptr, options.rightToLeft),
        MakeQuitGameWindowTemplate(sprites, nullptr, options.rightToLeft),
        MakeRaterWindowTemplate(sprites, nullptr, options.rightToLeft),
        MakeAsyncLoaderWindowTemplate(sprites), MakeSpinWindowTemplate(sprites, nullptr, options.rightToLeft),
        MakeCrossPromoWindowTemplate(sprites, nullptr, options.rightToLeft)});
}

}  // namespace vora

#pragma once
// Installs the game into an application: the boot and main scenes and what the platform lends the
// context. Shared by the game binary, its tests and its start-up benchmark.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game_content.hpp"
#include "app/game_navigation.hpp"
#include "app/game_render.hpp"
#include "engine/app/application.hpp"
#include "engine/platform/analytics_event_store.hpp"
#include "engine/platform/desktop_motion.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/views/view_tweens.hpp"
#include "services/config/config_overrides.hpp"
#include "services/config/remote_config_settings.hpp"
#include "services/localization/ilanguage_provider.hpp"

namespace vora {

/// What the command line chooses for the run; set before InstallGame.
struct GameOptions {
    /// A level code to play at start (--level); empty: none.
    std::string levelCode;
    /// Where the editor saves levels (--custom-levels); empty: assets/levels/custom.
    std::string customLevelDir;
    /// The language to show (--lang, "ar", "pt-BR"); empty: the device's.
    std::string language;
    /// Shows the consent pop-up before the main scene while no answer is stored. The game binary
    /// asks (unless --no-consent); runs made in process (tests, tools, benchmarks) ask only when
    /// they set it, as they start on a fresh save and go straight to the main scene.
    bool askConsent = false;
    /// The remote configuration's endpoint (--remote-config); empty: the null service.
    RemoteConfigSettings remoteConfig;
    /// Config values over the shipped assets and the remote values for the run (--config-override).
    ConfigOverrides configOverrides;
    /// The local time the run's clock stands at (--now, local file-time ticks); none: the device's.
    std::optional<int64_t> now;
};

/// What the game keeps for the whole run beside the application, each part made by its own start
/// step: the command line's choices, the assets (`content`), the drawing (`render`), and what every
/// scene shares (the tweens the views animate with, the player's language, the pack navigation).
/// The editor's sounds are the editor's own (app/editor_boot).
struct GamePlatform {
    GameOptions options;
    GameContent content;
    GameRender render;
    TweenEngine tweens;
    /// The player's language for the whole run, made from `options.language` at start-up.
    std::unique_ptr<ILanguageProvider> languageProvider;
    GameLevelPackNavigation navigation;
    /// The desktop's (or the browser's) reduce-motion preference, asked in a window only.
    PlatformDesktopMotionSetting desktopMotion;
    // Made by InstallGame: the tweens step every frame, and views animate with them.
    Connection tweenHook;
    std::unique_ptr<ViewTweens::Scope> viewTweens;
    /// The analytics events of the run, appended to the data folder's "analytics/events.jsonl";
    /// made with the main scene's bindings.
    std::unique_ptr<AnalyticsEventStore> analyticsEvents;
    /// The local date and time in place of the system's (tests pin it: the shop's countdowns, the
    /// day of the daily spin); must outlive the run. Without it, `options.now` pins the clock.
    ILocalClock* localClock = nullptr;
    /// The clock pinned at `options.now`, made with the main scene's bindings.
    std::unique_ptr<ManualLocalClock> pinnedClock;

    /// Ends the running game with the asset error screen, the reason below it (a level that can
    /// be neither built nor generated), at the end of the frame; set when the game is installed.
    std::function<void(const std::string& reason)> showAssetError;
    /// The reason showAssetError was given first; the screen that shows it.
    std::optional<std::string> assetError;
    bool assetErrorShown = false;
    Connection assetErrorHook;
};

/// Registers the game's scenes and start-up on `app`; `platform` must outlive the run.
void InstallGame(Application& app, GamePlatform& platform);

}  // namespace vora

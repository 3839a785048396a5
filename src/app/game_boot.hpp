#pragma once
// Installs the game into an application: the boot and main scenes and what the
// platform lends the context. Shared by the game binary and its start-up benchmark.
#include <string>

#include "engine/app/application.hpp"
#include "engine/platform/resources.hpp"
#include "engine/tween/tween_engine.hpp"
#include "services/config/remote_config_settings.hpp"

namespace vora {

/// What the platform lends the context for the whole run.
struct GamePlatform {
    TweenEngine tweens;
    Resources resources;
    RemoteConfigSettings remoteConfig;
    Subscription tweenHook;
};

/// Registers the game's scenes and start-up on `app`; `platform` must outlive the run.
void InstallGame(Application& app, GamePlatform& platform);

}  // namespace vora

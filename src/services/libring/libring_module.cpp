/*
 * Wires the event client in two steps. MapBindings creates the environment, logger, auth and
 * service around one shared environment object, and Initialize later fills in what other modules
 * provide. The service is started only when the configuration and the web client are there; the
 * impression command is bound either way, so events still reach the queue.
 */
#include "services/libring/libring_module.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/platform/device_id.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/web_client.hpp"
#include "framework/utils/game_name.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/config/config_registry.hpp"
#include "services/geo/geo.hpp"
#include "services/install_source/install_source_model.hpp"
#include "services/libring/libring_auth.hpp"
#include "services/libring/libring_config.hpp"
#include "services/libring/libring_environment.hpp"
#include "services/libring/libring_logger.hpp"
#include "services/libring/libring_service.hpp"
#include "services/libring/log_ad_show_libring_command.hpp"

namespace vora {
namespace {

/// The application identifier the service knows the game by; "app" is its last part.
constexpr const char* kApplicationIdentifier = "com.vora.game";

}  // namespace

void LibringModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<LibringConfig>();
    PreferencesStore& store = GetInstance<PreferencesStore>();
    auto environment = std::make_unique<LibringEnvironment>();
    environment->app = GameName::FromBundleID(kApplicationIdentifier);
    // The identifier is looked up when the function is called, not while binding; the captured
    // store must outlive the environment.
    environment->deviceId = [&store] { return DeviceId(store); };
    environment->utcOffsetMinutes = [] { return SystemUtcOffsetMinutes(); };
    // Taken before the move below: moving the unique_ptr leaves the object at the same address, so
    // auth and service can keep referring to it.
    LibringEnvironment& env = *environment;
    injectionBinder->Bind<LibringEnvironment>().ToValue(std::move(environment));
    injectionBinder->Bind<LibringLogger>().ToValue(std::make_unique<LibringLogger>(store));
    injectionBinder->Bind<LibringAuth>().ToValue(std::make_unique<LibringAuth>(store, env));
    // Auth and logger must be bound before this line, because the service's constructor takes both
    // by reference.
    injectionBinder->Bind<LibringService>().ToValue(std::make_unique<LibringService>(
        store, GetInstance<LibringAuth>(), GetInstance<LibringLogger>(), env));
    BindSignalToCommand<AdShownSignal, LogAdShowLibringCommand>();
}

void LibringModule::Initialize() {
    // The country and the install source the events carry, from the install source module (slot 21).
    LibringEnvironment& environment = GetInstance<LibringEnvironment>();
    // Geo is optional. Without it the environment keeps the country functions it already had. The
    // lambdas hold a plain pointer, so Geo must outlive their use.
    if (Geo* geo = injectionBinder->TryGet<Geo>()) {
        environment.countryReady = [geo] { return geo->IsReady(); };
        environment.country = [geo] { return geo->CountryCode(); };
    }
    if (InstallSourceModel* source = injectionBinder->TryGet<InstallSourceModel>()) {
        environment.installSourceReady = [source] { return source->IsInstallSourceReady(); };
        environment.installSource = [source] { return source->InstallSource(); };
    }
    // The assets are loaded by now (the config module comes first).
    const LibringConfig& config = GetInstance<LibringConfig>();
    WebClient* web = injectionBinder->TryGet<WebClient>();
    // The first missing item in this order gives the reason for the log, and nullptr means that
    // nothing is missing.
    const char* idle = config.ClientID().empty()   ? "No client id is configured"
                       : config.serviceURL.empty() ? "No service address is configured"
                       : !web                      ? "No web client"
                                                   : nullptr;
    if (idle) {
        Log::Info(std::string("[Libring] ") + idle + ": events are only queued in this run.");
        return;
    }
    // Both pointers must be set before the service is initialized: it reads them there, and
    // returns without starting authentication or the upload routine if either is null.
    environment.config = &config;
    environment.web = web;
    GetInstance<LibringService>().Initialize();
}

}  // namespace vora

/*
 * Keeps remote values fresh with a fetch loop driven by Update, and writes the active values onto
 * configs on request. Init starts the first fetch; each Update first polls the client, which is
 * where fetch callbacks run, then counts towards the next fetch. An activation only raises
 * onChanged_: configs change when a caller then passes them to TryApplyRemote.
 */
#include "services/config/remote_config_service.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/web_drivers.hpp"
#include "framework/core/action_extensions.hpp"

namespace vora {
namespace {

std::shared_ptr<WebClient> MakeWebClient(const RemoteConfigSettings& settings) {
    WebClientSettings web;
    web.totalTimeout = settings.fetchTimeout;
    // Connecting is part of the whole transfer, so its limit is lowered to fetchTimeout when that
    // is shorter.
    web.connectTimeout = std::min(web.connectTimeout, settings.fetchTimeout);
    web.caFile = settings.caFile;
    // The platform's network driver: curl on a desktop, the browser's fetch in a page.
    return std::shared_ptr<WebClient>(WebDrivers().Create("", web));
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings,
                                         std::unique_ptr<RemoteConfigClient> client)
    : settings_(std::move(settings)), client_(std::move(client)) {
    if (!client_) throw ArgumentError("RemoteConfigService needs a client");
}

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings, PreferencesStore* store)
    : RemoteConfigService(
          settings, std::make_unique<RemoteConfigClient>(settings.endpoint, MakeWebClient(settings), store)) {
}

void RemoteConfigService::Init() {
    if (running_) return;
    // Must come before the first Fetch. Other builds keep the client's own minimum, 12 hours by
    // default, so their 300-second loop asks far more often than the endpoint is contacted.
    if (settings_.developmentBuild) client_->SetMinimumFetchInterval(kDevelopmentFetchInterval);
    running_ = true;
    sinceFetch_ = 0.0f;
    Fetch();
}

void RemoteConfigService::Update(float deltaSeconds) {
    // Polled even before Init, so a fetch started directly on the client still completes.
    client_->Poll();
    if (!running_) return;
    sinceFetch_ += deltaSeconds;
    if (sinceFetch_ >= FetchDelay()) {
        // Restarts from zero and drops any excess: one long frame of 700 seconds causes one fetch,
        // not two.
        sinceFetch_ = 0.0f;
        Fetch();
    }
}

void RemoteConfigService::Fetch() {
    // Capturing `this` holds because the service owns the client, whose destructor cancels the
    // fetch without running its callbacks.
    client_->FetchAndActivate([this](const RemoteFetchResult& result) {
        if (!result.succeeded) {
            Log::Warning("[Config] Remote configs could not be fetched: " + result.error + ".");
            return;
        }
        Log::Info("[Config] Remote configs fetched.");
        if (result.activated) ActionExtensions::Dispatch(onChanged_);
    });
}

void RemoteConfigService::TryApplyRemote(AbstractConfig* config) {
    if (!config || !config->IsRemote()) return;
    const RemoteConfigValue value = client_->GetValue(config->ConfigID());
    // Static means the key has no value at all. In-app defaults go on and are applied just like
    // fetched values.
    if (value.source == RemoteValueSource::Static) return;
    try {
        config->ApplyJson(value.value);
    } catch (const ArgumentError& e) {
        Log::Warning("[Config] Remote value of '" + config->ConfigID() + "' does not fit " +
                     config->ClassName() + " and was not applied: " + e.what());
    }
}

}  // namespace vora

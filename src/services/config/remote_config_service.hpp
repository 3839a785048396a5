#pragma once
// The remote-configuration service over RemoteConfigClient: an endless fetch loop
// in game time, and application of the activated values onto remote configs.
#include <memory>
#include <string_view>

#include "services/config/iremote_config_service.hpp"
#include "services/config/remote_config_client.hpp"
#include "services/config/remote_config_settings.hpp"

namespace vora {

class PreferencesStore;

/// The real remote-configuration service.
class RemoteConfigService : public IRemoteConfigService {
public:
    /// Minimum fetch interval of development builds.
    static constexpr std::chrono::milliseconds kDevelopmentFetchInterval{5000};

    /// Uses `client`.
    RemoteConfigService(RemoteConfigSettings settings, std::unique_ptr<RemoteConfigClient> client);
    /// Makes a client of the settings' endpoint over its own libcurl web client.
    explicit RemoteConfigService(RemoteConfigSettings settings, PreferencesStore* store = nullptr);

    Signal<>& OnChanged() override { return onChanged_; }
    /// Starts the fetch loop: fetch now, then again every FetchDelay() seconds of game time.
    void Init() override;
    void TryApplyRemote(AbstractConfig* config) override;
    RemoteConfigValue GetValue(std::string_view key) const override { return client_->GetValue(key); }
    void SetValueCheck(RemoteValueCheck check) override { client_->SetValuesCheck(std::move(check)); }
    /// Delivers finished fetches and advances the fetch loop.
    void Update(float deltaSeconds) override;

    /// Seconds of game time between fetches: 10 in development builds, 300 otherwise.
    float FetchDelay() const { return settings_.developmentBuild ? 10.0f : 300.0f; }
    RemoteConfigClient& Client() { return *client_; }

private:
    void Fetch();

    RemoteConfigSettings settings_;
    std::unique_ptr<RemoteConfigClient> client_;
    Signal<> onChanged_;
    bool running_ = false;
    float sinceFetch_ = 0.0f;
};

}  // namespace vora

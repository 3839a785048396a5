#pragma once
// The remote-configuration service: a key-value store of strings, keyed by each
// config's ConfigID, whose values are JSON applied onto the config assets.
#include <string_view>

#include "engine/di/signal.hpp"
#include "services/config/abstract_config.hpp"
#include "services/config/remote_config_value.hpp"

namespace vora {

/// Drivers: RemoteConfigService, NullRemoteConfigService.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    /// Raised on the main thread when newly fetched values have been activated.
    virtual Signal<>& OnChanged() = 0;
    /// Starts the service.
    virtual void Init() = 0;
    /// Overwrites a remote config from the service's value for its ConfigID, if there is one.
    virtual void TryApplyRemote(AbstractConfig* config) = 0;
    /// The value for a key with its source (the analytics model reads "ABGroup").
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
    /// Fetched values must pass `check` before any of them is activated or stored.
    virtual void SetValueCheck(RemoteValueCheck check) { (void)check; }
    /// Advances the service by one frame of game time (main thread, once a frame).
    virtual void Update(float deltaSeconds) = 0;
};

}  // namespace vora

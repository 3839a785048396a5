#pragma once
#include "services/config/iremote_config_service.hpp"

namespace vora {

/// The service where no remote configuration is available: keeps OnChanged, does nothing.
class NullRemoteConfigService : public IRemoteConfigService {
public:
    Signal<>& OnChanged() override { return onChanged_; }
    void Init() override {}
    void TryApplyRemote(AbstractConfig*) override {}
    RemoteConfigValue GetValue(std::string_view) const override { return {}; }
    void Update(float) override {}

private:
    Signal<> onChanged_;
};

}  // namespace vora

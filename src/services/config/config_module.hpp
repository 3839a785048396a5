#pragma once
// Binds the config model, the remote-configuration service and ConfigChangedSignal,
// then loads the configs and binds each under its own class.
//
// Read from the container when bound before the context starts: RemoteConfigSettings
// (the endpoint; none selects the null service), RemoteConfigDependencyCheck,
// PreferencesStore (keeps activated remote values across runs) and Resources (where
// the config assets are read from).
#include "framework/core/context_module.hpp"

namespace vora {

/// The configuration feature's module.
class ConfigModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora

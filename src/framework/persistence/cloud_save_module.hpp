#pragma once
#include "framework/core/context_module.hpp"

namespace vora {

/// Binds the CloudSaveController as a single instance and makes it the Instance on initialisation.
class CloudSaveModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora

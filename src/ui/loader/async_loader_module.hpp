#pragma once
// Binds the loader's signals and commands.
#include "framework/core/context_module.hpp"

namespace vora {

/// The loader feature.
class AsyncLoaderModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora

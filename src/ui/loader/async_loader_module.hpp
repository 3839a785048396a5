#pragma once
// Binds the loader's signals and commands.
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

/// The loader feature.
class AsyncLoaderModule : public ContextModule {
public:
    void MapBindings() override;
    /// Lets scripts show the loader as the game does, for at most 3 s ("open-window loader").
    void Initialize() override;

private:
    Connection scriptOpener_;
};

}  // namespace vora

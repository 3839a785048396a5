#pragma once
// Binds the back-to-game model and its signals, and the notice's views to their mediators.
#include "framework/core/context_module.hpp"

namespace vora {

/// The back-to-game notice.
class BackToGameModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora

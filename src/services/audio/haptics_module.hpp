#pragma once
// Binds the haptics model and hands it to the puzzle sounds.
#include "framework/core/context_module.hpp"

namespace vora {

/// The haptics feature.
class HapticsModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora

#pragma once
// The bindings of seams whose feature is not part of the game yet. Each goes when its feature
// lands: that feature's module binds the seam itself, and the second binding fails the start,
// naming this module, until the stand-in is removed here.
#include "framework/core/context_module.hpp"

namespace vora {

/// Binds the stand-ins (first in the module list).
class StandInsModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora

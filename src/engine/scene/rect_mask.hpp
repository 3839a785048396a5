#pragma once
// Clips the drawing and the pointer rays of everything below its object to the object's
// rectangle (its screen-aligned bounds when rotated).
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// Restricts children to the own rectangle while enabled.
class RectMask : public Behaviour {};

}  // namespace vora

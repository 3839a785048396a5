#pragma once
// What the palette needs of a tab toggle: its two colours.
#include "engine/render/color.hpp"

namespace vora {

/// A toggle that takes a normal and an accent colour.
class ITabToggleColors {
public:
    virtual ~ITabToggleColors() = default;
    virtual void SetColors(Color normal, Color accent) = 0;
};

}  // namespace vora

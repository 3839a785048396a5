#pragma once
// The colours a button takes from the interface palette. The palette config implements it, so
// the framework's views need not know the interface layer's config classes.
#include "engine/render/color.hpp"

namespace vora {

/// Source of the call-to-action colour.
class IButtonPalette {
public:
    virtual ~IButtonPalette() = default;
    /// The colour a call-to-action pulse blends towards.
    virtual Color Cta1Color() const = 0;
};

}  // namespace vora

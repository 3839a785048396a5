#pragma once
// How strongly the dimming layer darkens what lies below the top window.

namespace vora {

/// Alpha of the dimming colour while a window is on top.
enum class WindowFadeMode : int {
    None = 0,  ///< transparent
    Fade = 1,  ///< the dimming layer's fadeAmount
    Full = 2,  ///< opaque
};

}  // namespace vora

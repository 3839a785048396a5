#pragma once
// Whether a banner advertisement occupies the top of the screen.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// A banner was configured (true: one is shown at the top). Caused by the advertisement
/// placements as a level starts loading; with advertisements removed none is shown. Bound as a
/// single instance by LayoutContainerModule; the layout container listens.
class BannerConfiguredSignal : public VoraSignal<bool> {};

}  // namespace vora

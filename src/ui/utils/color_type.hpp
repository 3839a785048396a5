#pragma once

namespace vora {

/// The named colours of the interface palette.
enum class ColorType { Normal = 0, Accent = 1, CTA = 2, CTA2 = 3, Currency = 4 };

}  // namespace vora

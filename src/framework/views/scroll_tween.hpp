#pragma once
// Moves a vertical scroll list to a normalized position (0 the bottom, 1 the top) over the views'
// tween engine: a short ease that overshoots a little, longer the farther it goes; a step of at most
// kScrollJumpThreshold, a call without animation or a run without a tween engine jumps at once. A
// new move stops the one before.
#include "engine/scene/scroll_view.hpp"

namespace vora {

inline constexpr float kScrollJumpThreshold = 0.01f;

void TweenVerticalScroll(ScrollView& scroll, float position, bool animate = true);
/// Stops a move of `scroll` under way (its view is going).
void StopVerticalScroll(ScrollView* scroll);

}  // namespace vora

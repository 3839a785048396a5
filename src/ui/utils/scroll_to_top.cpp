#include "ui/utils/scroll_to_top.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/scroll_view.hpp"

namespace vora {

void ScrollToTop::Start() {
    StartRoutine(ScrollAfterDelay());
}

Routine ScrollToTop::ScrollAfterDelay() {
    if (delay > 0.0f) co_await WaitForSeconds(delay);
    // The scroll view is vertical only: normalised position (0, 1) is its top.
    if (ScrollView* scroll = Object().GetComponent<ScrollView>()) scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace vora

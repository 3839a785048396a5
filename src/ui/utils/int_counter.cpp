/*
 * Rebuilds the whole text whenever either value is set; changing separator or textWhenFull alone
 * does not redraw it.
 */
#include "ui/utils/int_counter.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

void IntCounter::SetValue1(int value) {
    value1_ = value;
    Refresh();
}

void IntCounter::SetValue2(int value) {
    value2_ = value;
    Refresh();
}

std::string IntCounter::Text() const {
    // With the defaults, 3 of 5 gives "3/5" and 5 of 5 gives "100%"; 0 of 0 also counts as full.
    if (!textWhenFull.empty() && value1_ >= value2_) return textWhenFull;
    return std::to_string(value1_) + separator + std::to_string(value2_);
}

void IntCounter::Refresh() {
    if (UiText* text = Object().GetComponent<UiText>()) text->text = Text();
}

}  // namespace vora

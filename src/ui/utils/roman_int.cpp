/*
 * Stores the value and writes its numeral at once; without a text on the object only the value is
 * kept.
 */
#include "ui/utils/roman_int.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/utils/roman_numbers.hpp"

namespace vora {

void RomanInt::SetValue(int value) {
    value_ = value;
    if (UiText* text = Object().GetComponent<UiText>()) text->text = RomanNumbers::ArabicToRoman(value_);
}

}  // namespace vora

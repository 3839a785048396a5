/*
 * Turns a reward into label text and a matching width, and hides the whole object when there is
 * nothing to pay.
 */
#include "economy/result/result_currency.hpp"

#include <string>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

// GCC 12 reports a false -Wrestrict inside "literal" + std::string once optimised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
void ResultCurrency::SetAmount(int amount) {
    if (amount <= 0) {
        Object().SetActive(false);
        return;
    }
    const std::string text = "+" + std::to_string(amount);
    if (amountText) amountText->text = text;
    // The plus sign counts as a character: amount 25 gives 3, so iconWidth 40 and characterWidth
    // 20 make 100. A characterWidth of 0 keeps the authored width.
    if (characterWidth > 0.0f)
        if (auto* rect = Object().GetComponent<RectTransform>())
            rect->SetSizeDelta(
                {iconWidth + characterWidth * static_cast<float>(text.size()), rect->SizeDelta().y});
    Object().SetActive(true);
}
#pragma GCC diagnostic pop

}  // namespace vora

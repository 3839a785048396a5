#include "economy/result/result_currency.hpp"

#include <string>

#include "engine/runtime/scene_object.hpp"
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
    if (amountText) amountText->text = "+" + std::to_string(amount);
    Object().SetActive(true);
}
#pragma GCC diagnostic pop

}  // namespace vora

#include "economy/result/result_currency.hpp"

#include <string>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

void ResultCurrency::SetAmount(int amount) {
    if (amount <= 0) {
        Object().SetActive(false);
        return;
    }
    if (amountText) amountText->text = "+" + std::to_string(amount);
    Object().SetActive(true);
}

}  // namespace vora

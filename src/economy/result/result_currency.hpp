#pragma once
// The label of the currency a result pays: "+" and the amount, hidden when nothing is paid.
#include "engine/runtime/behaviour.hpp"

namespace vora {

class UiText;

/// The paid amount of the result window.
class ResultCurrency : public Behaviour {
public:
    /// The amount's text (authoring).
    UiText* amountText = nullptr;
    /// Width of the coin and the gap after it, and of one character of the amount, in canvas units:
    /// the label's width follows its text, so the coin and the amount sit centred together.
    float iconWidth = 0.0f;
    float characterWidth = 0.0f;

    /// Shows "+amount", or hides the label when `amount` is not above 0.
    void SetAmount(int amount);
};

}  // namespace vora

#pragma once
// The localization keys of the not-enough-currency window; the texts are in assets/texts.
#include <string>

namespace vora {

/// Keys of the not-enough-currency window.
struct NoCurrencyTexts {
    static constexpr const char* kTitle = "economy.no_currency.title";
    static constexpr const char* kBody = "economy.no_currency.body";
    static constexpr const char* kShop = "economy.no_currency.shop";
};

}  // namespace vora

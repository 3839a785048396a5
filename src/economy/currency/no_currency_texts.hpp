#pragma once
// The texts of the not-enough-currency window, by key.
#include <string>
#include <string_view>

namespace vora {

/// Keys and English texts of the not-enough-currency window.
struct NoCurrencyTexts {
    static constexpr std::string_view kTitle = "economy.no_currency.title";
    static constexpr std::string_view kBody = "economy.no_currency.body";
    static constexpr std::string_view kShop = "economy.no_currency.shop";

    /// The text of `key`; the key itself when it has none.
    static std::string Get(std::string_view key);
};

}  // namespace vora

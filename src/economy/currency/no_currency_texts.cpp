/*
 * Finds the English text of a window key by scanning a three-entry table; a key that matches no
 * entry comes back unchanged as the text.
 */
#include "economy/currency/no_currency_texts.hpp"

#include <array>
#include <utility>

namespace vora {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kEnglish{{
    {NoCurrencyTexts::kTitle, "Not enough coins"},
    {NoCurrencyTexts::kBody, "Collect stars in levels to earn more."},
    {NoCurrencyTexts::kShop, "Shop"},
}};

}  // namespace

std::string NoCurrencyTexts::Get(std::string_view key) {
    for (const auto& [k, text] : kEnglish)
        if (k == key) return std::string(text);
    return std::string(key);
}

}  // namespace vora

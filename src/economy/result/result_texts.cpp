/*
 * Finds the English text for a key by scanning a small fixed table and returns it as a new string.
 */
#include "economy/result/result_texts.hpp"

#include <array>
#include <utility>

namespace vora {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kEnglish{{
    {ResultTexts::kWellDone, "Well done!"},
    {ResultTexts::kDoBetter, "You can do better!"},
    {ResultTexts::kContinue, "Continue"},
    {ResultTexts::kRestart, "Try again"},
    {ResultTexts::kSpin, "Free spin"},
    {ResultTexts::kLevel, "Level"},
}};

}  // namespace

std::string ResultTexts::Get(std::string_view key) {
    for (const auto& [k, text] : kEnglish)
        if (k == key) return std::string(text);
    // An unknown key comes back unchanged; kAdBadge, which has no table entry, yields
    // "result.adBadge".
    return std::string(key);
}

}  // namespace vora

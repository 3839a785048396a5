/*
 * Looks up the hint button's English text in a one-entry table; a key that does not match is
 * returned as it is.
 */
#include "economy/hints/hints_texts.hpp"

#include <array>
#include <utility>

namespace vora {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kEnglish{{
    {HintsTexts::kHint, "Hint"},
}};

}  // namespace

std::string HintsTexts::Get(std::string_view key) {
    for (const auto& [k, text] : kEnglish)
        if (k == key) return std::string(text);
    return std::string(key);
}

}  // namespace vora

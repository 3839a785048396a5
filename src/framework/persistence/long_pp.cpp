/*
 * Carries 64-bit values through the store as text and falls back to the default when the text does
 * not parse whole.
 */
#include "framework/persistence/long_pp.hpp"

#include <charconv>

#include "engine/core/log.hpp"

namespace vora {

LongPP::LongPP(PreferencesStore& store, std::string key, int64_t defaultValue)
    : CustomPP(store, std::move(key), defaultValue) {}

int64_t LongPP::Value() const {
    // The default goes in as text too, so a missing key takes the same path and logs no error.
    const std::string text = Store().GetString(Key(), std::to_string(DefaultValue()));
    if (std::optional<int64_t> value = ParseDecimal(text)) return *value;
    Log::Error("[Save] Value under '" + Key() + "' is not a decimal number: '" + text + "'.");
    return DefaultValue();
}

void LongPP::SetValue(const int64_t& value) {
    Store().SetString(Key(), std::to_string(value));
}

std::optional<int64_t> LongPP::ParseDecimal(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // Parsing stops at the first non-digit, so `ptr` must reach the end: "12x" is refused, and
    // "+5" fails at once.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace vora

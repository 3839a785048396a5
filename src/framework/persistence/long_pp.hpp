#pragma once
// 64-bit values go through the store as decimal text, so they survive exactly
// whatever width the store's integers have.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/persistence/custom_pp.hpp"

namespace vora {

/// A signed 64-bit integer stored as decimal text.
class LongPP final : public CustomPP<int64_t> {
public:
    LongPP(PreferencesStore& store, std::string key, int64_t defaultValue = 0);

    /// The stored text as a number; text that is not a decimal number logs an error and reads as the
    /// default (the stored text stays as it is).
    int64_t Value() const override;
    void SetValue(const int64_t& value) override;

    /// `text` as a signed decimal number: an optional "-" and digits only, within 64 bits.
    static std::optional<int64_t> ParseDecimal(std::string_view text);
};

}  // namespace vora

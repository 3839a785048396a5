#include "framework/persistence/int_pp.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vora {

IntPP::IntPP(PreferencesStore& store, std::string key, int defaultValue)
    : CustomPP(store, std::move(key), defaultValue) {}

int IntPP::Value() const {
    // The store keeps 64 bits; a wider value written by other code must not wrap around.
    const int64_t stored = Store().GetInt(Key(), DefaultValue());
    return static_cast<int>(
        std::clamp<int64_t>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void IntPP::SetValue(const int& value) {
    Store().SetInt(Key(), value);
}

}  // namespace vora

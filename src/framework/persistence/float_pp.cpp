/*
 * Passes a float to and from the store unchanged, handing over the default for a key never
 * written.
 */
#include "framework/persistence/float_pp.hpp"

namespace vora {

FloatPP::FloatPP(PreferencesStore& store, std::string key, float defaultValue)
    : CustomPP(store, std::move(key), defaultValue) {}

float FloatPP::Value() const {
    return Store().GetFloat(Key(), DefaultValue());
}

void FloatPP::SetValue(const float& value) {
    Store().SetFloat(Key(), value);
}

}  // namespace vora

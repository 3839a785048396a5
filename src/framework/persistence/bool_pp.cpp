/*
 * Maps a flag onto the store's integers, so a stored 2 reads as true and a stored -1 as false.
 */
#include "framework/persistence/bool_pp.hpp"

namespace vora {

BoolPP::BoolPP(PreferencesStore& store, std::string key, bool defaultValue)
    : CustomPP(store, std::move(key), defaultValue) {}

bool BoolPP::Value() const {
    return Store().GetInt(Key(), DefaultValue() ? 1 : 0) > 0;
}

void BoolPP::SetValue(const bool& value) {
    Store().SetInt(Key(), value ? 1 : 0);
}

}  // namespace vora

/*
 * Each read and write calls the store directly, the read passing the default along, so these
 * methods keep no value of their own.
 */
#include "framework/persistence/string_pp.hpp"

namespace vora {

StringPP::StringPP(PreferencesStore& store, std::string key, std::string defaultValue)
    : CustomPP(store, std::move(key), std::move(defaultValue)) {}

std::string StringPP::Value() const {
    return Store().GetString(Key(), DefaultValue());
}

void StringPP::SetValue(const std::string& value) {
    Store().SetString(Key(), value);
}

}  // namespace vora

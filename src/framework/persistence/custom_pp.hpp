#pragma once
// Typed values kept in the preferences store under one key each. Reading never
// writes: a key that was never written reads as the default; a write reaches the
// store at once.
#include <string>
#include <utility>

#include "engine/platform/preferences_store.hpp"

namespace vora {

/// A typed preference: a key, a default and the store it lives in (which must outlive it).
template <typename T>
class CustomPP {
public:
    virtual ~CustomPP() = default;

    const std::string& Key() const { return key_; }
    const T& DefaultValue() const { return defaultValue_; }

    /// The stored value, or the default when the key was never written.
    virtual T Value() const = 0;
    /// Writes the value to the store now.
    virtual void SetValue(const T& value) = 0;

    operator T() const { return Value(); }

protected:
    CustomPP(PreferencesStore& store, std::string key, T defaultValue)
        : store_(&store), key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}
    CustomPP(const CustomPP&) = default;
    CustomPP& operator=(const CustomPP&) = default;

    PreferencesStore& Store() const { return *store_; }

private:
    PreferencesStore* store_;
    std::string key_;
    T defaultValue_;
};

}  // namespace vora

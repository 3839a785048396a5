#pragma once
#include <string>

#include "framework/persistence/custom_pp.hpp"

namespace vora {

/// A flag stored as an integer: 1 for true, 0 for false; any value above 0 reads as true.
class BoolPP final : public CustomPP<bool> {
public:
    BoolPP(PreferencesStore& store, std::string key, bool defaultValue = false);

    bool Value() const override;
    void SetValue(const bool& value) override;
};

}  // namespace vora

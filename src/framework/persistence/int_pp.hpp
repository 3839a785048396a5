#pragma once
#include <string>

#include "framework/persistence/custom_pp.hpp"

namespace vora {

/// A 32-bit integer stored as an integer.
class IntPP final : public CustomPP<int> {
public:
    IntPP(PreferencesStore& store, std::string key, int defaultValue = 0);

    /// The stored integer, held to the 32-bit range.
    int Value() const override;
    void SetValue(const int& value) override;
};

}  // namespace vora

#pragma once
#include <string>

#include "framework/persistence/custom_pp.hpp"

namespace vora {

/// A float stored as a float.
class FloatPP final : public CustomPP<float> {
public:
    FloatPP(PreferencesStore& store, std::string key, float defaultValue = 0.0f);

    float Value() const override;
    void SetValue(const float& value) override;
};

}  // namespace vora

#pragma once
#include <string>

#include "framework/persistence/custom_pp.hpp"

namespace vora {

/// A text stored as a string; a key never written reads as the default ("" unless given).
class StringPP final : public CustomPP<std::string> {
public:
    StringPP(PreferencesStore& store, std::string key, std::string defaultValue = {});

    std::string Value() const override;
    void SetValue(const std::string& value) override;
};

}  // namespace vora

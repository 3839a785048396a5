#pragma once
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// Writes the Roman numeral of its value (1 to 10; "?" otherwise) into the text on its object.
class RomanInt : public Behaviour {
public:
    int Value() const { return value_; }
    void SetValue(int value);

private:
    int value_ = 0;
};

}  // namespace vora

#pragma once
// The star slots of a level button: one sprite per pattern of collected stars out of the slots.
#include <string>

#include "engine/runtime/component.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

class UiImage;

/// Star pattern of a level button.
class LevelButtonStars : public Component {
public:
    UiImage* image = nullptr;
    Sprite empty, variant0, variant1, variant00, variant10, variant11, variant000, variant100, variant110,
        variant111;

    /// Shows `stars` collected of `totalStars` slots.
    void SetStars(int stars, int totalStars);
    int Stars() const { return stars_; }
    int TotalStars() const { return totalStars_; }
    /// The field name of the pattern on show ("variant10", "empty").
    const std::string& Pattern() const { return pattern_; }

private:
    int stars_ = 0;
    int totalStars_ = 0;
    std::string pattern_ = "empty";
};

}  // namespace vora

#pragma once
// The star slots of a level button: one star image per slot, filled and in the star colour when
// earned, an outline in a dim colour when not (or one sprite per pattern when no slots are given).
#include <string>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/runtime/component.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

class UiImage;

/// Star pattern of a level button.
class LevelButtonStars : public Component {
public:
    UiImage* image = nullptr;
    /// One image per possible slot, laid out centred in a row `slotSpacing` apart.
    std::vector<UiImage*> slots;
    Sprite earnedSprite, unearnedSprite;
    Color earnedColor = Color::White();
    Color unearnedColor = Color::White();
    float slotSpacing = 0.0f;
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

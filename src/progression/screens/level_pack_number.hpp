#pragma once
// The pack number of a card: a Roman numeral, or a lock while the pack is locked, with a stroke
// around the current pack's number.
#include "engine/runtime/component.hpp"

namespace vora {

class RomanInt;
class SceneObject;
class UiImage;

/// A card's pack number.
class LevelPackNumber : public Component {
public:
    UiImage* background = nullptr;
    SceneObject* starGO = nullptr;
    SceneObject* lockGO = nullptr;  ///< may be absent
    RomanInt* romanInt = nullptr;
    SceneObject* stroke = nullptr;  ///< may be absent
    bool isStarPackMode = false;

    /// The numeral when unlocked, the lock when locked.
    void SetUnlocked(bool unlocked);
    /// Shows or hides the stroke.
    void SetActive(bool active);
};

}  // namespace vora

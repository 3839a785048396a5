#pragma once
// The medal of a finished pack: silver while stars are missing, gold with all of them. A new
// medal pops in with a bounce.
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

class UiImage;

/// Which medal a pack has earned.
enum class LevelPackMedalType { None = 0, Silver = 1, Gold = 2 };

/// A pack's medal image.
class LevelPackMedal : public Behaviour {
public:
    /// Duration of the pop-in.
    static constexpr float kPopDuration = 0.35f;

    UiImage* container = nullptr;
    Sprite silver;
    Sprite gold;

    LevelPackMedalType CurrentType() const { return currentType_; }
    /// Shows the medal of `type` (hidden for None); a change pops it in.
    void SetMedalType(LevelPackMedalType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LevelPackMedalType currentType_ = LevelPackMedalType::Gold;
};

}  // namespace vora

#pragma once
// The part of the gameplay tab the level is laid out in (clear of the bars): after every frame's
// updates it reports its rectangle, relative to the tab, to VoraApi in screen pixels.
#include "engine/runtime/behaviour.hpp"

namespace vora {

class RectTransform;

/// Keeps VoraApi's safe area on this object's rectangle.
class GameplaySafeArea : public Behaviour {
public:
    /// The rectangle the position is measured from (the gameplay tab's screen).
    RectTransform* relativeTo = nullptr;

protected:
    void LateUpdate() override;
};

}  // namespace vora

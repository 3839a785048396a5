#pragma once
// A pure wait inside a sequence.
#include "ui/utils/ianimation.hpp"

namespace vora {

/// Does nothing for `delay` seconds.
class DelayAnimation : public IAnimation {
public:
    explicit DelayAnimation(float delay = 0.0f) : delay(delay) {}

    float delay;

    float Execute(SceneView*) override { return delay; }
};

}  // namespace vora

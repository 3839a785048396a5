#pragma once
#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/routine.hpp"

namespace vora {

/// When started, waits `delay` seconds, then scrolls the scroll view on its object to the top.
class ScrollToTop : public Behaviour {
public:
    float delay = 0.0f;

protected:
    void Start() override;

private:
    Routine ScrollAfterDelay();
};

}  // namespace vora

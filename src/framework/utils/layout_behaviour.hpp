#pragma once
// Lays itself out again whenever the screen size changes.
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// After each frame's updates, calls RefreshLayout when the screen size differs from the last layout.
class LayoutBehaviour : public Behaviour {
public:
    int width = 0;   ///< screen width of the last layout
    int height = 0;  ///< screen height of the last layout

    /// Lays out now and remembers the current screen size.
    virtual void RefreshAndApplyChanges();
    /// True when the screen size differs from the last layout.
    virtual bool CheckResolutionChanged();

protected:
    virtual void RefreshLayout() = 0;
    void LateUpdate() override;
};

}  // namespace vora

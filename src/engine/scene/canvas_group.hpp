#pragma once
// Settings shared by an interface subtree: the alpha multiplies every graphic below, and the
// interactable and blocksRaycasts flags switch the subtree off for handlers and rays. Each flag
// is inherited: a subtree is interactable only when every group above it is.
#include "engine/runtime/component.hpp"

namespace vora {

class SceneObject;

/// Alpha and input switches for the object and everything below it.
class CanvasGroup : public Component {
public:
    /// 0..1, multiplied with the groups above.
    float alpha = 1.0f;
    /// False keeps pointer handlers below from hearing events (rays are still caught).
    bool interactable = true;
    /// False lets rays pass through the graphics below.
    bool blocksRaycasts = true;
    /// Starts a fresh chain here: groups above no longer count.
    bool ignoreParentGroups = false;

    /// The combined settings of every group on the object and above it.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// Combines the parent's state with this group.
    State Apply(const State& parent) const;
    static State StateOf(const SceneObject& object);
};

}  // namespace vora

/*
 * Folds the groups on an object and its ancestors into one effective alpha and pair of input
 * flags; an object without groups gets the fully open default state.
 */
#include "engine/scene/canvas_group.hpp"

#include <algorithm>
#include <vector>

#include "engine/runtime/scene_object.hpp"

namespace vora {

CanvasGroup::State CanvasGroup::Apply(const State& parent) const {
    const State base = ignoreParentGroups ? State{} : parent;
    return {base.alpha * std::clamp(alpha, 0.0f, 1.0f), base.interactable && interactable,
            base.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::StateOf(const SceneObject& object) {
    // Groups combine from the top down, so collect the chain first.
    std::vector<const CanvasGroup*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) chain.push_back(g);
    State state;
    // Running from the root down lets a group with ignoreParentGroups drop what was gathered above
    // it: alphas 0.5 and 0.5 give 0.25, but 0.5 if the lower one ignores its parents.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = (*it)->Apply(state);
    return state;
}

}  // namespace vora

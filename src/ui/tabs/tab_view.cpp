/*
 * Finds a tab screen's place among its siblings and switches its canvas and raycasters through one
 * shared helper, leaving the object itself alone.
 */
#include "ui/tabs/tab_view.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/raycaster.hpp"

namespace vora {

int TabView::Index() const {
    const SceneObject* parent = Object().Parent();
    if (!parent) return -1;
    const auto& siblings = parent->Children();
    // Counts every sibling, not just tab screens: one other object placed first gives the first
    // screen index 1.
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == &Object()) return static_cast<int>(i);
    return -1;
}

SceneObject& TabView::Content() const {
    return content ? *content : Object();
}

void TabView::Activate() {
    SetReceiving(true);
}

void TabView::Deactivate() {
    SetReceiving(false);
}

// Looks at the canvas alone; the raycasters' state is not consulted.
bool TabView::IsActivated() const {
    const Canvas* canvas = Object().GetComponent<Canvas>();
    return !canvas || canvas->Enabled();
}

void TabView::SetReceiving(bool on) {
    if (Canvas* canvas = Object().GetComponent<Canvas>()) canvas->SetEnabled(on);
    for (Raycaster* raycaster : Object().GetComponents<Raycaster>()) raycaster->SetEnabled(on);
}

}  // namespace vora

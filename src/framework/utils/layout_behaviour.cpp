/*
 * Compares the screen size with the stored one in each late update and lays out again on a
 * difference. With no engine running there is no screen, so nothing counts as changed.
 */
#include "framework/utils/layout_behaviour.hpp"

#include "engine/runtime/engine.hpp"

namespace vora {

namespace {
const Screen* CurrentScreen() {
    Engine* engine = Engine::Current();
    return engine ? &engine->GetScreen() : nullptr;
}
}  // namespace

void LayoutBehaviour::RefreshAndApplyChanges() {
    RefreshLayout();
    // The size is stored after the layout, so a RefreshLayout that throws leaves the old size in
    // place.
    if (const Screen* screen = CurrentScreen()) {
        width = screen->Width();
        height = screen->Height();
    }
}

bool LayoutBehaviour::CheckResolutionChanged() {
    const Screen* screen = CurrentScreen();
    return screen && (screen->Width() != width || screen->Height() != height);
}

void LayoutBehaviour::LateUpdate() {
    if (CheckResolutionChanged()) RefreshAndApplyChanges();
}

}  // namespace vora

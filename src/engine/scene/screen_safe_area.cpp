#include "engine/scene/screen_safe_area.hpp"

#include "engine/runtime/engine.hpp"
#include "engine/runtime/screen.hpp"

namespace vora {
namespace {

std::optional<Rect>& Stored() {
    static std::optional<Rect> area;
    return area;
}

}  // namespace

void ScreenSafeArea::Set(const std::optional<Rect>& area) {
    Stored() = area;
}

Rect ScreenSafeArea::Get(const Screen& screen) {
    const Rect whole{0, 0, screen.Width(), screen.Height()};
    if (!Stored()) return whole;
    const Rect clipped = Intersect(*Stored(), whole);
    // A report that misses the screen entirely is wrong; laying out into nothing would hide the UI.
    return clipped.Empty() ? whole : clipped;
}

Rect ScreenSafeArea::Get() {
    Engine* engine = Engine::Current();
    return engine ? Get(engine->GetScreen()) : Rect{};
}

}  // namespace vora

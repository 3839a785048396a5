/*
 * Finds the pixel an interface element's centre lands on, and looks up elements by name path.
 * ScreenCentreOf runs a Locator over each root canvas in turn; the walk supplies matrix, rectangle
 * and clip, and Locator keeps the result for its one target. FindObjectOnScreen tests names first,
 * then asks ScreenCentreOf whether the candidate can be reached on screen.
 */
#include "engine/scene/ui_locate.hpp"

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/ui_walk.hpp"

namespace vora {
namespace {

class Locator final : public UiWalker {
public:
    explicit Locator(const SceneObject& target) : target_(target) {}

    std::optional<FPoint> found;
    bool visited = false;

protected:
    void Visit(SceneObject& object, const UiNode& node) override {
        if (&object != &target_ || visited) return;
        // Set before the clip test, so the caller can tell a masked target (visited, no point)
        // from one that lies under another canvas.
        visited = true;
        const Vec2 centre = (CanvasToScreen() * node.matrix).Apply(node.rect.Center());
        const FPoint point{centre.x, centre.y};
        if (node.clip && !node.clip->Contains(point)) return;
        found = point;
    }

private:
    const SceneObject& target_;
};

// True when the names of `object` and its ancestors end with the '/'-separated `path`.
// Each object's name is compared with the end of the path, so a test costs the length of the
// names, never of the path.
bool PathMatches(const SceneObject& object, std::string_view path) {
    const SceneObject* current = &object;
    while (!path.empty()) {
        if (!current) return false;
        const std::string& name = current->Name();
        if (!path.ends_with(name)) return false;
        path.remove_suffix(name.size());
        if (path.empty()) return true;
        // The name must fill a whole path segment: object "Button" is a suffix of "OkButton", but
        // the leftover "Ok" does not end in '/', so it fails.
        if (path.back() != '/') return false;
        path.remove_suffix(1);
        current = current->Parent();
    }
    return true;
}

}  // namespace

std::optional<FPoint> ScreenCentreOf(const SceneManager& scenes, const SceneObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return std::nullopt;
    for (Canvas* canvas : scenes.FindObjectsOfType<Canvas>()) {
        if (!canvas->IsRootCanvas()) continue;
        Locator locator(object);
        locator.Walk(*canvas);
        if (!locator.visited) continue;
        if (!locator.found) return std::nullopt;
        const Vec2 screen = LayoutScreenSize({0, 0});
        const FPoint p = *locator.found;
        // The far edges are exclusive: on a 1080 wide screen x = 1080 is already outside. A screen
        // dimension of zero skips its far-edge test.
        if (p.x < 0 || p.y < 0 || (screen.x > 0 && p.x >= screen.x) || (screen.y > 0 && p.y >= screen.y))
            return std::nullopt;
        return p;
    }
    return std::nullopt;
}

SceneObject* FindObjectOnScreen(const SceneManager& scenes, std::string_view path) {
    if (path.empty()) return nullptr;
    for (SceneObject* object : scenes.Objects())
        if (PathMatches(*object, path) && ScreenCentreOf(scenes, *object)) return object;
    return nullptr;
}

}  // namespace vora

/*
 * Answers where an object is on screen and when it is drawn, by running small UiWalker subclasses
 * over the root canvases. Locator records the screen centre of one target, and DrawCounter numbers
 * objects as they are visited. FindObjectOnScreen filters objects by name path first and then asks
 * ScreenCentreOf, which may walk several canvases for each candidate.
 */
#include "engine/scene/ui_locate.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/ui_walk.hpp"

namespace vora {
namespace {

// Separates two results: `visited` says the walk reached the target, `found` holds its centre only
// if no mask cuts it off.
class Locator final : public UiWalker {
public:
    explicit Locator(const SceneObject& target) : target_(target) {}

    std::optional<FPoint> found;
    bool visited = false;

protected:
    void Visit(SceneObject& object, const UiNode& node) override {
        if (&object != &target_ || visited) return;
        visited = true;
        const Vec2 centre = (CanvasToScreen() * node.matrix).Apply(node.rect.Center());
        const FPoint point{centre.x, centre.y};
        // The clip is in screen pixels, so the centre has to be mapped to the screen before this
        // test.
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
    // For "Menu/Play" and an object Play under Menu, this strips "Play", then the '/', then
    // "Menu", and the empty rest means a match. Ancestors above Menu are not looked at.
    const SceneObject* current = &object;
    while (!path.empty()) {
        if (!current) return false;
        const std::string& name = current->Name();
        if (!path.ends_with(name)) return false;
        path.remove_suffix(name.size());
        if (path.empty()) return true;
        // A name must fill a whole path segment: an object "play" does not match "Replay", since
        // "Re" is left without a separator.
        if (path.back() != '/') return false;
        path.remove_suffix(1);
        current = current->Parent();
    }
    // Reached when the path was empty from the start or began with '/', as in "/Play".
    return true;
}

/// Numbers every visited object in drawing order and keeps the numbers of the asked ones.
class DrawCounter final : public UiWalker {
public:
    explicit DrawCounter(std::unordered_map<const SceneObject*, int64_t>& asked) : asked_(asked) {}

    int64_t next = 0;

protected:
    void Visit(SceneObject& object, const UiNode& /*node*/) override {
        // A negative number means not seen yet, so the first visit's number is kept.
        if (auto found = asked_.find(&object); found != asked_.end() && found->second < 0)
            found->second = next;
        // Counts objects nobody asked for too, so numbers reflect the whole drawing and may have
        // gaps.
        ++next;
    }

private:
    std::unordered_map<const SceneObject*, int64_t>& asked_;
};

}  // namespace

std::vector<std::optional<int64_t>> DrawPositions(const SceneManager& scenes,
                                                  const std::vector<const SceneObject*>& objects) {
    std::unordered_map<const SceneObject*, int64_t> asked;
    for (const SceneObject* object : objects)
        if (object) asked.emplace(object, -1);
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scenes.FindObjectsOfType<Canvas>())
        if (canvas->IsRootCanvas()) roots.push_back(canvas);
    // The render pass's order: sorting order, then creation.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Sequence() < b->Sequence();
    });
    // Shared by all the walks, so numbering continues from one canvas to the next and stays
    // comparable across them.
    DrawCounter counter(asked);
    for (Canvas* canvas : roots) counter.Walk(*canvas);
    std::vector<std::optional<int64_t>> positions;
    positions.reserve(objects.size());
    for (const SceneObject* object : objects) {
        // Null pointers keep their place in the result as an empty value, so `positions` lines up
        // with `objects` index by index.
        const auto found = object ? asked.find(object) : asked.end();
        if (found != asked.end() && found->second >= 0)
            positions.push_back(found->second);
        else
            positions.push_back(std::nullopt);
    }
    return positions;
}

std::optional<FPoint> ScreenCentreOf(const SceneManager& scenes, const SceneObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return std::nullopt;
    for (Canvas* canvas : scenes.FindObjectsOfType<Canvas>()) {
        if (!canvas->IsRootCanvas()) continue;
        Locator locator(object);
        locator.Walk(*canvas);
        if (!locator.visited) continue;
        // The object was reached but its centre is masked, so the remaining canvases are not
        // searched.
        if (!locator.found) return std::nullopt;
        const Vec2 screen = LayoutScreenSize({0, 0});
        const FPoint p = *locator.found;
        // The far edges are exclusive: at a width of 1080, x = 1079.5 is on screen and 1080 is
        // not. A screen dimension of zero switches off its upper limit.
        if (p.x < 0 || p.y < 0 || (screen.x > 0 && p.x >= screen.x) || (screen.y > 0 && p.y >= screen.y))
            return std::nullopt;
        return p;
    }
    return std::nullopt;
}

SceneObject* FindObjectOnScreen(const SceneManager& scenes, std::string_view path) {
    // An empty path would match every object in PathMatches.
    if (path.empty()) return nullptr;
    for (SceneObject* object : scenes.Objects())
        if (PathMatches(*object, path) && ScreenCentreOf(scenes, *object)) return object;
    return nullptr;
}

}  // namespace vora

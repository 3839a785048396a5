/*
 * Turns the interface under the root canvases into a flat list of records, and that list into
 * JSON. DumpUi picks and sorts the root canvases, then walks each with one Dumper, whose Visit
 * appends a record per visited object, so the order of the list is the order of the walk.
 * UiDumpToJson works from the records alone, apart from the screen size, which it reads when
 * called.
 */
#include "engine/scene/ui_dump.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "engine/scene/ui_walk.hpp"

namespace vora {
namespace {

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

// The buffer holds exactly '#', eight hex digits and the terminating zero; opaque red gives
// "#ff0000ff".
std::string HexOf(Color c) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

class Dumper final : public UiWalker {
public:
    // Keeps a reference to the caller's vector, which must outlive the walks.
    explicit Dumper(std::vector<UiDumpEntry>& out) : out_(out) {}

protected:
    void Visit(SceneObject& object, const UiNode& node) override {
        UiDumpEntry entry;
        entry.path = PathOf(object);
        entry.active = object.ActiveInHierarchy();
        // Stands for objects without an enabled graphic; the loop below replaces it when it finds
        // one.
        entry.alpha = node.group.alpha;
        const Affine2D toScreen = CanvasToScreen() * node.matrix;
        const Rect2D& r = node.rect;
        // All four corners are mapped because the matrix may rotate or flip the rectangle: a 100
        // by 20 box turned by 90 degrees covers 20 by 100 on screen.
        const Vec2 corners[] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.XMax(), r.y}),
                                toScreen.Apply({r.x, r.YMax()}), toScreen.Apply({r.XMax(), r.YMax()})};
        // Starting from a real corner rather than zero keeps the screen origin out of the box.
        Vec2 low = corners[0], high = corners[0];
        for (const Vec2& c : corners) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y)};
        }
        entry.screenRect = {low.x, low.y, high.x - low.x, high.y - low.y};
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || component->IsDestroyed() || !graphic->Enabled()) continue;
            // With several enabled graphics the last one sets alpha and colour, while
            // `interactable` stays true once any has set it. A group alpha of 0.5 and a graphic
            // alpha of 0.5 give 0.25.
            entry.alpha = node.group.alpha * graphic->Alpha();
            entry.color = HexOf(graphic->color);
            if (graphic->raycastTarget && node.group.blocksRaycasts && node.group.interactable)
                entry.interactable = true;
            if (auto* text = dynamic_cast<UiText*>(graphic)) {
                entry.text = text->text;
                entry.font = text->font;
            }
            if (auto* image = dynamic_cast<UiImage*>(graphic); image && image->sprite.texture)
                entry.sprite = image->sprite.texture->Label();
        }
        out_.push_back(std::move(entry));
    }

private:
    std::vector<UiDumpEntry>& out_;
};

}  // namespace

std::vector<UiDumpEntry> DumpUi(const SceneManager& scenes) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scenes.FindObjectsOfType<Canvas>())
        if (!canvas->IsDestroyed() && canvas->IsRootCanvas()) roots.push_back(canvas);
    // The render pass's order: sorting order, then creation.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Sequence() < b->Sequence();
    });
    std::vector<UiDumpEntry> entries;
    // One dumper serves all canvases, so their records follow each other in `entries`.
    Dumper dumper(entries);
    for (Canvas* canvas : roots) dumper.Walk(*canvas);
    return entries;
}

Json UiDumpToJson(const std::vector<UiDumpEntry>& entries) {
    const Vec2 screen = LayoutScreenSize({0, 0});
    Json objects = Json::array();
    for (const UiDumpEntry& e : entries) {
        Json o = {{"path", e.path},
                  {"active", e.active},
                  {"interactable", e.interactable},
                  {"alpha", e.alpha},
                  {"rect",
                   {{"x", e.screenRect.x},
                    {"y", e.screenRect.y},
                    {"width", e.screenRect.width},
                    {"height", e.screenRect.height}}}};
        // Empty strings leave their key out, so a text element with an empty string has no "text"
        // key.
        if (!e.text.empty()) o["text"] = e.text;
        if (!e.font.empty()) o["font"] = e.font;
        if (!e.sprite.empty()) o["sprite"] = e.sprite;
        if (!e.color.empty()) o["color"] = e.color;
        objects.push_back(std::move(o));
    }
    return {{"screen", {{"width", screen.x}, {"height", screen.y}}}, {"objects", std::move(objects)}};
}

}  // namespace vora

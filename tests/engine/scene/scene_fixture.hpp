#pragma once
// An engine on a manual clock with a small portrait screen and helpers to build interface trees.
// The screen is a tenth of the 1080x1920 reference, so one canvas unit is 0.1 pixel.
#include <string>

#include "engine/runtime/runtime_fixture.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/graphic_raycaster.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"

namespace vora::testing {

class SceneTest : public RuntimeTest {
protected:
    static constexpr int kWidth = 108;
    static constexpr int kHeight = 192;

    SceneTest() { engine.GetScreen().SetSize(kWidth, kHeight); }

    SceneObject& Make(const std::string& name, SceneObject* parent = nullptr) {
        return engine.Scenes().CreateObject(name, parent);
    }
    /// A root canvas with a graphic raycaster.
    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        SceneObject& object = Make(name);
        object.AddComponent<RectTransform>();
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        object.AddComponent<GraphicRaycaster>();
        return canvas;
    }
    /// An element placed by its lower-left corner and size in the parent's rectangle.
    RectTransform& Place(SceneObject& object, Rect2D rect) {
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition(rect.Min());
        rt.SetSizeDelta(rect.Size());
        return rt;
    }
    /// A plain-colour image at a canvas-space rectangle.
    UiImage& Box(const std::string& name, SceneObject& parent, Rect2D rect, Color color) {
        SceneObject& object = Make(name, &parent);
        Place(object, rect);
        UiImage& image = object.AddComponent<UiImage>();
        image.color = color;
        return image;
    }
};

inline constexpr Color kRed{255, 0, 0, 255};
inline constexpr Color kGreen{0, 255, 0, 255};
inline constexpr Color kBlue{0, 0, 255, 255};

}  // namespace vora::testing

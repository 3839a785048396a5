/*
 * Builds the layer that windows live on: a full-size child of the canvas carrying the
 * WindowCanvas, and a full-size fade inside it. The image, fade and back handler share one object,
 * and the caller gets pointers to the two main components.
 */
#include "ui/kit/window_layer.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "ui/windows/window_canvas.hpp"
#include "ui/windows/window_fade.hpp"
#include "ui/windows/window_fade_back_handler.hpp"

namespace vora {

WindowLayer AddWindowLayer(SceneObject& canvas) {
    WindowLayer layer;
    SceneObject& windows = AddStretched(canvas, "Windows").Object();
    layer.canvas = &windows.AddComponent<WindowCanvas>();
    SceneObject& fade = AddStretched(windows, "Fade").Object();
    fade.AddComponent<UiImage>();
    layer.fade = &fade.AddComponent<WindowFade>();
    // Takes the back key only while windows are open.
    fade.AddComponent<WindowFadeBackHandler>().SetEnabled(false);
    return layer;
}

}  // namespace vora

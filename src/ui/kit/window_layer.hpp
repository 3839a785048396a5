#pragma once
// The window layer on a canvas: "Windows" (the WindowCanvas every window is created under)
// filling the canvas, and its first child "Fade", the shared dimming layer drawn below the
// windows that a touch outside a window lands on.
//
//   SceneObject& canvas = MakeRootCanvas(scenes, "WindowCanvas", {.sortingOrder = 50});
//   WindowLayer layer = AddWindowLayer(canvas);
//   scenes.CreateObject("WindowFactory").AddComponent<WindowFactory>(templates);
namespace vora {

class SceneObject;
class WindowCanvas;
class WindowFade;

/// The parts of a built window layer.
struct WindowLayer {
    WindowCanvas* canvas = nullptr;
    WindowFade* fade = nullptr;
};

/// Builds the window layer under `canvas` (an object with a rectangle, usually a root canvas).
WindowLayer AddWindowLayer(SceneObject& canvas);

}  // namespace vora

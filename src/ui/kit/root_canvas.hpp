#pragma once
// A root canvas: a new top-level object with its rectangle (laid out over the screen) and a
// Canvas drawn in sorting order, usually with a graphic raycaster so that its interface takes
// touches, and kept across scene loads when the game's screens live on it.
//
//   SceneObject& canvas = MakeRootCanvas(scenes, "MainCanvas", {.sortingOrder = 0});
#include <string>

namespace vora {

class SceneManager;
class SceneObject;

/// How a root canvas is made.
struct RootCanvasOptions {
    /// Canvases draw in ascending order; a higher one draws above and takes touches first.
    int sortingOrder = 0;
    /// Adds a GraphicRaycaster; without one nothing on the canvas takes a touch.
    bool raycaster = true;
    /// Keeps the canvas and everything on it when another scene loads.
    bool surviveSceneLoads = false;
    /// Starts inactive, so that views added under it read their authored fields when it is activated.
    bool inactive = false;
};

/// A new root canvas object named `name`.
SceneObject& MakeRootCanvas(SceneManager& scenes, std::string name, const RootCanvasOptions& options = {});

}  // namespace vora

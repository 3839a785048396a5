#include "ui/kit/root_canvas.hpp"

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/graphic_raycaster.hpp"
#include "engine/scene/rect_transform.hpp"

namespace vora {

SceneObject& MakeRootCanvas(SceneManager& scenes, std::string name, const RootCanvasOptions& options) {
    SceneObject& object = scenes.CreateObject(std::move(name));
    if (options.inactive) object.SetActive(false);
    if (options.surviveSceneLoads) object.MarkSurviveSceneLoads();
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = options.sortingOrder;
    // The portrait layout fits whole on any window shape; a wider screen widens the canvas.
    canvas.expand = true;
    if (options.raycaster) object.AddComponent<GraphicRaycaster>();
    return object;
}

}  // namespace vora

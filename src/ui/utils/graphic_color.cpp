/*
 * Copies the palette colour into the object's graphic, read anew at each Apply; without a graphic
 * nothing happens.
 */
#include "ui/utils/graphic_color.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/graphic.hpp"

namespace vora {

void GraphicColor::Apply() {
    Graphic* graphic = Object().GetComponent<Graphic>();
    if (!graphic || colorType == ColorType::Currency) return;
    graphic->color = Colors().Get(colorType);
}

}  // namespace vora

/*
 * Adds image components to objects; panels and icons both go through AddImage, so a change to its
 * settings reaches all three.
 */
#include "ui/kit/ui_images.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

UiImage& AddPanel(SceneObject& object, Color color, bool catchesRays) {
    return AddImage(object, Sprite{}, color, catchesRays);
}

UiImage& AddImage(SceneObject& object, const Sprite& sprite, Color color, bool catchesRays) {
    auto& image = object.AddComponent<UiImage>();
    image.sprite = sprite;
    // Off for an empty sprite, as from AddPanel or an icon without a texture.
    image.preserveAspect = static_cast<bool>(sprite);
    image.color = color;
    image.raycastTarget = catchesRays;
    return image;
}

UiImage& AddIcon(SceneObject& object, const UiSprites& sprites, const std::string& name, int pixels,
                 Color tint) {
    return AddImage(object, sprites.Get(name, pixels), tint, false);
}

}  // namespace vora

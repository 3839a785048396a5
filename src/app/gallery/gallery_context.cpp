/*
 * Adds the windows module and binds the tween engine and button palette handed in by reference.
 */
#include "app/gallery/gallery_context.hpp"

#include "ui/windows/window_module.hpp"

namespace vora {

void GalleryContext::AddModules() {
    Add<WindowModule>();
}

void GalleryContext::MapBindings() {
    injectionBinder().Bind<TweenEngine>().ToValue(tweens_);
    injectionBinder().Bind<IButtonPalette>().ToValue(palette_);
}

}  // namespace vora

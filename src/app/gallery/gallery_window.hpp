#pragma once
// The gallery's sample window: a panel with a title, a short text, a glowing tile and a close
// button; a touch on the dimming layer around it closes it too.
#include "app/gallery/gallery_palette.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

/// The window the gallery opens.
class GalleryWindow : public Window {};

/// The template of GalleryWindow in the gallery's colours.
WindowTemplate MakeGalleryWindowTemplate(const GalleryPalette& palette, const UiSprites& sprites);

}  // namespace vora

#pragma once
// How the spin window is built: the title, the wheel with its six prize labels on a ring, the needle
// over the wheel's top, the double button with its placement badge and the continue button.
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class UIColorConfig;

/// The window's template; `config` gives its colours (the shared palette when none). For a
/// right-to-left reader the window is mirrored; the wheel turns the same way.
WindowTemplate MakeSpinWindowTemplate(UiSprites sprites, const UIColorConfig* config = nullptr,
                                      bool rightToLeft = false);

}  // namespace vora

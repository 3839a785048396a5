#pragma once
// How the not-enough-currency window is built: a panel with the title, a coin, how coins are
// earned, a button to the shop and a close button.
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class UIColorConfig;

/// The window's template; `config` gives its colours (the shared palette when none). For a
/// right-to-left reader the window is mirrored: the close button at the top left, the shop icon
/// on its button's right.
WindowTemplate MakeNoCurrencyWindowTemplate(UiSprites sprites, const UIColorConfig* config = nullptr,
                                            bool rightToLeft = false);

}  // namespace vora

#pragma once
// How the rater window is built: its title, a line asking for a rating, the rate button with a
// star, and a close button that leaves without rating.
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class UIColorConfig;

/// The window's template; `config` gives its colours (the shared palette when none). With
/// `rightToLeft` the window is mirrored (the close button at the top left).
WindowTemplate MakeRaterWindowTemplate(UiSprites sprites, const UIColorConfig* config = nullptr,
                                       bool rightToLeft = false);

}  // namespace vora

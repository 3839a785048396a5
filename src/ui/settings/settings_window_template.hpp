#pragma once
// How the settings screen is built: the window with its title, a row each for music, sound effects,
// vibration and reduced motion (icon, name, switch; the whole row takes the touch), the row that
// opens the rater window, a close button and, under the panel, the banner of a promoted game (hidden
// while there is none); and the gear button that opens it.
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class SceneObject;
class SettingsButton;
class UIColorConfig;

/// The window's template; `config` gives its colours (the shared palette when none). With
/// `rightToLeft` every row is mirrored for a right-to-left reader: icon and name at the right, the
/// switch at the left.
WindowTemplate MakeSettingsWindowTemplate(UiSprites sprites, const UIColorConfig* config = nullptr,
                                          bool rightToLeft = false);

/// The gear button, `size` square, at the left end of `bar` (a bar of the main screens).
SettingsButton& AddSettingsButton(SceneObject& bar, const UiSprites& sprites, float size,
                                  const UIColorConfig* config = nullptr);

/// The gear of the top bar at the bar's start: the left end, or the right end for a right-to-left
/// reader (where the coin counter takes the left).
SettingsButton& AddTopBarSettingsButton(SceneObject& topBar, const UiSprites& sprites, bool rightToLeft);

}  // namespace vora

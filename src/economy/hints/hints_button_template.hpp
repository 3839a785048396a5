#pragma once
// How the hint button is built: a plate with a bulb, "Hint" and the price in coins, at the bottom
// centre of the object it is added to (a parent of its own keeps kHintsButtonBand free at the
// bottom). In the game it joins the heads-up display's button band with AddHudHintsButton, so it
// comes and goes with restart.
#include "ui/kit/ui_sprites.hpp"

namespace vora {

class HintsButton;
class SceneObject;
class UIColorConfig;

/// Canvas units the button takes at the bottom of its parent, margins included.
inline constexpr float kHintsButtonBand = 200.0f;

/// Builds the button under `parent`; `config` gives its colours (the shared palette when none).
HintsButton& AddHintsButton(SceneObject& parent, const UiSprites& sprites,
                            const UIColorConfig* config = nullptr);

/// Builds the button into the display's button band (GameplayHud's `ui->buttons`) at the band's
/// right end, or at its left end mirrored inside for a right-to-left reader, as wide as
/// the band keeps for it (GameplayHudLayout::kEndWidth): the bulb and the price, without the name.
HintsButton& AddHudHintsButton(SceneObject& band, const UiSprites& sprites, bool rightToLeft);

}  // namespace vora

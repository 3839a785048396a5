#pragma once
// How the hint button is built: a plate with a bulb, "Hint" and the price in coins, at the bottom
// centre of the object it is added to. The main scene adds it to the heads-up display's button band
// and moves it to the band's right end; a parent of its own keeps kHintsButtonBand free at the bottom.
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

}  // namespace vora

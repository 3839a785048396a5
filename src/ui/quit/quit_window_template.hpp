#pragma once
// How the quit confirmation is built: the window with its question, the quit button, the button
// that keeps playing and a close button; and the button without a picture that opens it with the
// back key from a screen.
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class SceneObject;
class TryQuitGameButon;
class UIColorConfig;

/// The window's template; `config` gives its colours (the shared palette when none). With
/// `rightToLeft` the window is mirrored for a right-to-left reader.
WindowTemplate MakeQuitGameWindowTemplate(UiSprites sprites, const UIColorConfig* config = nullptr,
                                          bool rightToLeft = false);

/// A TryQuitGameButon as the first child of `screen` (drawn below everything else of the screen),
/// without a picture or a touch area: it takes part only in the back key, which it passes to the
/// quit window while nothing above it takes the key.
TryQuitGameButon& AddQuitGameBackButton(SceneObject& screen);

}  // namespace vora

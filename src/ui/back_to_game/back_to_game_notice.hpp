#pragma once
// How the back-to-game notice is built: a panel above the bottom bar of the menus (a button back to
// the level: the play icon and its text) with a close button at its end. Made hidden; its mediator
// shows it when the notice is due.
#include "ui/kit/ui_sprites.hpp"

namespace vora {

class BackToGameView;
class SceneObject;

/// Adds the notice to `bars` (the main screens' bars), drawn below the bottom bar, so it slides out
/// from behind it. With `rightToLeft` the icon and the text read from the right, the close button
/// at the left.
BackToGameView& AddBackToGameNotice(SceneObject& bars, SceneObject& bottomBar, const UiSprites& sprites,
                                    bool rightToLeft);

}  // namespace vora

#pragma once
// Parts every window built in code shares, laid out left to right as in English: the close button
// at the top right and the title in the space left of it. A window for a right-to-left reader is
// built the same way and then mirrored as a whole with MirrorWindow, so the close button goes to
// the top left and the title's space lies right of it.
//
//   WindowTitleLook title;
//   title.top = 30;
//   AddWindowTitle(root, "settings.title", title, color);
//   AddCloseButton(root, sprites, color);
//   ...
//   if (rightToLeft) MirrorWindow(root);
#include <string>

#include "engine/render/color.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

class SceneObject;
class UiSprites;

/// Where the close button sits: `inset` from the window's top corner, `size` square.
struct CloseButtonPlace {
    float inset = 20;
    float size = 110;
};

/// The title band of a window.
struct WindowTitleLook {
    /// Distance of the band below the window's upper edge and its height, canvas units.
    float top = 50;
    float height = 110;
    float fontSize = 72;
    /// Room left free at the reading start.
    float margin = 48;
    /// The close button the title keeps clear of; none when `closeButton` is false.
    bool closeButton = true;
    CloseButtonPlace close;
};

/// The localized title of `window`, centred in the band between the reading start's margin and the
/// close button; a title too long for one line wraps inside the band.
UiText& AddWindowTitle(SceneObject& window, std::string key, const WindowTitleLook& look, Color color);

/// A close button at the window's top right: an icon that takes the touch and hides the window.
SceneObject& AddCloseButton(SceneObject& window, const UiSprites& sprites, Color color,
                            const CloseButtonPlace& place = {});

/// Mirrors a finished window for a right-to-left reader: every rectangle under its root through
/// MirrorRect, and the alignment of texts that do not mirror themselves (MirrorHorizontally).
void MirrorWindow(SceneObject& window);

}  // namespace vora

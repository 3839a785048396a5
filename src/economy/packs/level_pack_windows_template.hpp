#pragma once
// How the locked-pack and pack reward windows are built.
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class UIColorConfig;

/// The locked window: the pack's title, a lock on the pack colour, how the pack opens, the price
/// button and the placement button, a close button. Mirrored for a right-to-left reader.
WindowTemplate MakeLevelPackLockedWindowTemplate(UiSprites sprites, const UIColorConfig* config = nullptr,
                                                 bool rightToLeft = false);
/// The reward window: a title, the medal and the gift on the pack colour, the reward, the double and
/// continue buttons. Mirrored for a right-to-left reader.
WindowTemplate MakeLevelPackRewardWindowTemplate(UiSprites sprites, const UIColorConfig* config = nullptr,
                                                 bool rightToLeft = false);

}  // namespace vora

#pragma once
// The companion of StarsChangedSignal for listeners that react to the player's own stars (a
// "Star!" toast, a sound): StarsChangedSignal also reports the level's starting count after a
// load, this one never does.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// A player's move changed the lit stars (payload as StarsChangedSignal's: stars lit, stars in the
/// level). Caused by the gameplay controller through VoraApi::PlayerStarsChanged; dispatched right
/// after the StarsChangedSignal of the same change, in the same frame, the frame after the move.
/// Never for the starting count of a load or restart. GameplayModule binds it.
class PlayerStarsChangedSignal : public VoraSignal<int, int> {};

}  // namespace vora

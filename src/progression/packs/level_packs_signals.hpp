#pragma once
// The signals of the level packs feature; bound as single instances, no command here.
#include "framework/core/vora_signal.hpp"
#include "ui/tabs/level_pack_signals.hpp"

namespace vora {

/// Pauses (true) or resumes the refresh of the pack cards.
class SetLevelPackInfoRefreshPauseSignal : public VoraSignal<bool> {};
/// A pack was unlocked (payload: pack id).
class LevelPackUnlockedSignal : public VoraSignal<int> {};
/// Asks for the locked-pack notice of a pack (payload: pack id; -1 for the current pack).
class ShowLevelPackLockedSignal : public VoraSignal<int> {};

}  // namespace vora

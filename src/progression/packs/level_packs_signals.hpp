#pragma once
// The signals of the level packs feature; bound as single instances, no command here.
#include "framework/core/vora_signal.hpp"
#include "ui/tabs/level_pack_signals.hpp"

namespace vora {

/// Pauses (true) or resumes (false) the refresh of the pack cards. Caused by ContinueGameplayCommand
/// after a pack's last level: false once the pack-completed delay has passed, before the completion
/// feedback and the next level's load. The pack cards' mediator listens.
class SetLevelPackInfoRefreshPauseSignal : public VoraSignal<bool> {};
/// A pack was unlocked (the pack id). Caused by LevelPacksModel::UnlockPack after the save is
/// written, in the frame of the unlock (a win that opens the next pack: inside GameplayWonSignal's
/// save).
class LevelPackUnlockedSignal : public VoraSignal<int> {};
/// Asks for the locked-pack notice of a pack (the pack id; -1 for the current pack). Caused by a locked
/// pack card, by the gameplay tab's toggle when no level was played yet (-1), and by the flow when
/// Continue after a pack's last level finds the next pack locked (before ShowTabSignal(LevelPacks)).
/// ShowLevelPackLockedCommand opens the current pack's list instead when that pack is open.
class ShowLevelPackLockedSignal : public VoraSignal<int> {};

}  // namespace vora

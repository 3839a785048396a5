#pragma once
// The signals of the level packs feature; bound as single instances, no command here.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Opens the level list of a pack (payload: pack id).
class ShowLevelPackSignal : public VoraSignal<int> {};
/// Closes the open level list.
class HideLevelPackSignal : public VoraSignal<> {};
/// Pauses (true) or resumes the refresh of the pack cards.
class SetLevelPackInfoRefreshPauseSignal : public VoraSignal<bool> {};
/// A pack was unlocked (payload: pack id).
class LevelPackUnlockedSignal : public VoraSignal<int> {};

}  // namespace vora

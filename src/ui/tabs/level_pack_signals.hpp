#pragma once
// Opening and closing a pack's level list over the pack screen. The pack screens send them; the
// bars and the tab toggles listen, so they belong with the tabs.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Opens the level list of a pack (the pack id). Caused by a press on an open pack card, and by
/// ShowLevelPackLockedCommand for the current pack; the bars and the pack screens listen.
class ShowLevelPackSignal : public VoraSignal<int> {};
/// Closes the open level list (no payload). Caused by the list's close button, by the pack list's tab
/// toggle pressed while its tab shows, and by a level button after its level's LoadGameplaySignal and
/// ShowTabSignal(Gameplay) (about 12 frames later, as the strip slides).
class HideLevelPackSignal : public VoraSignal<> {};

}  // namespace vora

#pragma once
// Opening and closing a pack's level list over the pack screen. The pack screens send them; the
// bars and the tab toggles listen, so they belong with the tabs.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Opens the level list of a pack (payload: pack id).
class ShowLevelPackSignal : public VoraSignal<int> {};
/// Closes the open level list.
class HideLevelPackSignal : public VoraSignal<> {};

}  // namespace vora

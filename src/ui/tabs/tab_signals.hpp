#pragma once
// The signals of the tabs; all bound as single instances by TabModule.
#include "framework/core/vora_signal.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

/// Asks for an animated switch to a tab (the tab). Caused by code that moves the player: a level
/// button (the gameplay tab, a few frames after its LoadGameplaySignal), the coin counter and the
/// no-coins window (the shop), the flow after a pack's last level (the pack list). The tab toggles
/// of the bottom bar call TabModel::ShowTab directly, without it. ShowTabCommand switches:
/// TabShowingSignal comes inside this dispatch when the tab is not already shown.
class ShowTabSignal : public VoraSignal<TabType> {};
/// A switch has started (the new tab; TabModel::CurrentTab already holds it). Caused by
/// TabModel::ShowTab in the frame of the press or the ShowTabSignal, before the strip moves; at start
/// the context initializer's switch to the first tab sends it before the first LoadGameplaySignal.
/// TabShownSignal follows when the strip arrives (about 17 frames later; the same frame at start).
class TabShowingSignal : public VoraSignal<TabType> {};
/// The strip reached the tab and the other screens are deactivated (the tab). Caused by the tab
/// container through TabModel when the slide ends, after TabShowingSignal of the same switch.
/// Hints listen (HintsCTARefreshSignal(false), the call to action waits on the gameplay tab only).
class TabShownSignal : public VoraSignal<TabType> {};

}  // namespace vora

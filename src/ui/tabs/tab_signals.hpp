#pragma once
// The signals of the tabs; all bound as single instances by TabModule.
#include "framework/core/vora_signal.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

/// Asks for a switch to a tab (animated).
class ShowTabSignal : public VoraSignal<TabType> {};
/// A switch has started; TabModel::CurrentTab already holds the new tab.
class TabShowingSignal : public VoraSignal<TabType> {};
/// The strip reached the tab and the other screens are deactivated.
class TabShownSignal : public VoraSignal<TabType> {};

}  // namespace vora

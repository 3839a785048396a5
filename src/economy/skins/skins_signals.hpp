#pragma once
// The skins' signals; SkinsModule binds them as single instances.
#include <string>

#include "framework/core/vora_signal.hpp"

namespace vora {

/// The player pressed a skin (category index, skin id). Caused by a skin button of the skins tab when
/// released; ToggleSkinCommand unlocks it when it is affordable and makes it active, or opens the
/// not-enough-currency window (ShowNoCurrencyWindowSignal inside this dispatch).
class ToggleSkinSignal : public VoraSignal<int, std::string> {};
/// A skin was bought (category index, skin id). Caused by SkinsModel::TryUnlockSkin once the price and
/// the unlock are stored, inside ToggleSkinSignal and before ActiveSkinChangedSignal; the skin buttons
/// redraw.
class SkinUnlockedSignal : public VoraSignal<int, std::string> {};
/// A category's active skin changed (category index, skin id). Caused by SkinsModel::SetActiveSkin once
/// the choice is stored, inside ToggleSkinSignal. SetVoraApiCurrentSkinCommand hands the active skins to
/// the gameplay facade, then RestartGameplayCommand plays the level again in the new look
/// (LoadingGameplaySignal inside this dispatch); the skin buttons move their active mark.
class ActiveSkinChangedSignal : public VoraSignal<int, std::string> {};
/// The skin buttons must redraw (no payload). Caused by SkinsModel::Merge when a cloud copy brought skins.
class RefreshSkinUISignal : public VoraSignal<> {};

}  // namespace vora

#pragma once
// The signals of hints; HintsModule binds them as single instances.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// The hint button was pressed (no payload): switch the hint on (paying once a level) or off. Caused
/// by the hint button's mediator in the frame of the press. ToggleHintCommand pays and switches
/// (HintActivatedSignal or HintDeactivatedSignal inside this dispatch), or, with too few coins,
/// dispatches ShowNoCurrencyWindowSignal.
class ToggleHintSignal : public VoraSignal<> {};
/// A hint was switched on, or shown again in a restarted level (no payload). Caused by HintsModel:
/// inside ToggleHintSignal's dispatch, or inside GameplayLoadedSignal's of a restart while the hint is
/// on. DispatchVoraApiHintCommand shows the hint on the board (VoraApi::HintsActivated).
class HintActivatedSignal : public VoraSignal<> {};
/// A hint was switched off (no payload). Caused by HintsModel: inside ToggleHintSignal's dispatch, or
/// inside GameplayLoadedSignal's when another level loads while the hint is on.
class HintDeactivatedSignal : public VoraSignal<> {};
/// Whether the hint button should pulse as a call to action (true: pulse). Caused by HintsModel: false
/// inside every GameplayLoadedSignal, TabShownSignal and hint switch (the wait starts again); true
/// after HintsModel::CTA_DELAY seconds on the gameplay tab without a hint on.
class HintsCTARefreshSignal : public VoraSignal<bool> {};

}  // namespace vora

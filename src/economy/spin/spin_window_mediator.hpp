#pragma once
// Pays the spin when the wheel stops, and drives the double: a press asks for the rewarded placement
// DoubleSpin; its completion (Finished) pays the prize once more, before the stop together with the
// prize itself; in any case the window hides 0.5 s after the completion, not before the wheel has
// stopped. A window that goes before its wheel stopped still pays its prize.
#include "economy/spin/spin_double_button.hpp"
#include "economy/spin/spin_model.hpp"
#include "economy/spin/spin_sounds.hpp"
#include "economy/spin/spin_window.hpp"
#include "engine/core/event.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/iads_model.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Mediator of SpinWindow.
class SpinWindowMediator : public VoraMediator<SpinWindow> {
public:
    SpinModel* spinModel = nullptr;
    IAdsModel* adsModel = nullptr;
    /// The needle's tick; silent in a context without the audio feature.
    ISpinSounds* spinSounds = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        VoraMediator<SpinWindow>::Inject(visitor);
        visitor(spinModel, adsModel);
        Injector* injector = nullptr;
        visitor(injector);
        spinSounds = injector ? injector->TryGet<ISpinSounds>() : nullptr;
    }

    void OnRegister() override;
    void OnRemove() override;

private:
    Connection stopped_;
};

/// Mediator of SpinDoubleButton.
class SpinDoubleButtonMediator : public VoraButtonMediator<SpinDoubleButton> {
public:
    /// Seconds between the placement's completion and the window's hiding.
    static constexpr float kHideDelay = 0.5f;

    SpinModel* spinModel = nullptr;
    IAdsModel* adsModel = nullptr;
    AdCompleteSignal* adComplete = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<SpinDoubleButton>, spinModel, adsModel, adComplete, windowModel)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    void OnAdComplete(const AdResultData& data);
    static Routine HideLater(SpinWindow* window, WindowModel* windowModel);

    bool requested_ = false;
    bool completed_ = false;
    Connection completion_;
};

}  // namespace vora

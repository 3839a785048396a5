#pragma once
// The currency counter. Small changes jump with a punch of the counter; a gain above
// DIFF_THRESHOLD counts up over animationLength with the big-gain sound and a haptic.
#include "engine/di/injector.hpp"
#include "framework/views/button_feedback.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/tabs/icurrency_sounds.hpp"

namespace vora {

class UiText;

/// Shows the balance; a press opens the shop.
class CurrencyView : public VoraButton {
public:
    static constexpr int DIFF_THRESHOLD = 20;
    static constexpr float kPunch = 0.15f;
    static constexpr float kPunchDuration = 0.2f;

    UiText* currencyText = nullptr;
    /// Seconds of the count-up of a big gain.
    float animationLength = 1.0f;
    /// Seconds before an animated change starts.
    float animationDelay = 0.0f;
    /// This counter sits on the gameplay screen.
    bool gameplay = false;
    /// False for a second counter of the same balance, so one change sounds once.
    bool playsSounds = true;
    /// The game's sounds and haptics, bound by its platform; silent when no context injected the view.
    ICurrencySounds* sounds = nullptr;
    IButtonFeedback* haptics = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        VoraButton::Inject(visitor);
        Injector* injector = nullptr;
        visitor(injector);
        sounds = injector ? &injector->Get<ICurrencySounds>() : nullptr;
        haptics = injector ? &injector->Get<IButtonFeedback>() : nullptr;
    }

    /// The value on display.
    int Currency() const { return currency_; }
    /// Sets the value on display and writes it into the text.
    void SetCurrency(int value);
    /// Moves the display to `newValue`, animated as described above.
    void SetCurrency(int newValue, bool animate);

protected:
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    int currency_ = 0;
    // Keys of the count and the punch tweens, apart from the press animation's.
    char countKey_ = 0;
    char punchKey_ = 0;
};

}  // namespace vora

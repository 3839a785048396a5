/*
 * Keeps the displayed number and its text in step and picks how a change looks and sounds. The
 * two-argument SetCurrency compares the new value with the one on display, plays the sound, then
 * either counts up or jumps with a punch. Count and punch have separate tween keys, so each can be
 * stopped without touching the other.
 */
#include "ui/tabs/currency_view.hpp"

#include <string>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void CurrencyView::OnDestroy() {
    if (TweenEngine* tweens = ViewTweens::Current()) {
        tweens->Kill(&countKey_);
        tweens->Kill(&punchKey_);
    }
    VoraButton::OnDestroy();
}

void CurrencyView::SetCurrency(int value) {
    currency_ = value;
    if (currencyText) currencyText->text = std::to_string(value);
}

void CurrencyView::SetCurrency(int newValue, bool animate) {
    // Widened before subtracting, because the difference of two ints can exceed an int. It is
    // measured from the displayed value: during a count from 100 to 200 that has reached 150, a
    // new value of 160 is a change of 10.
    const long long change = static_cast<long long>(newValue) - currency_;
    const float delay = animate ? animationDelay : 0.0f;
    // The threshold itself is still small: from 50, a change to 70 is a jump and one to 71 a
    // count.
    const bool big = animate && change > DIFF_THRESHOLD;

    if (!playsSounds) {
    } else if (change < 0) {
        if (sounds) sounds->PlayCurrencySpent();
    } else if (big) {
        if (sounds) sounds->PlayCurrencyGainBig();
        if (haptics) haptics->TriggerHaptic();
    }

    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        SetCurrency(newValue);
        return;
    }
    // A count still running would overwrite the newer value when it ends.
    tweens->Kill(&countKey_);
    // Each step writes through the one-argument SetCurrency, so currency_ follows the count. With
    // length 0 the value jumps once the delay is over.
    tweens
        ->To([this] { return currency_; }, [this](int v) { SetCurrency(v); }, newValue,
             big ? animationLength : 0.0f)
        .SetDelay(delay)
        .SetTarget(&countKey_);
    // A big gain has its count as the effect; a spend of whatever size gets the punch.
    if (big) return;
    Transform* target = Object().GetComponent<Transform>();
    if (!target) return;
    // A punch cut short would leave the counter off its size.
    tweens->Complete(&punchKey_);
    tweens
        ->Punch([target] { return target->LocalScale(); }, [target](Vec2 s) { target->SetLocalScale(s); },
                Vec2{kPunch, kPunch}, kPunchDuration, 0, 1.0f)
        .SetDelay(delay)
        .SetTarget(&punchKey_);
}

}  // namespace vora

/*
 * Fills the window in one pass through Initialize, then lets two delayed routines reveal the
 * buttons and play the currency clip. The star counts and reward are stored first because the
 * layout, the headings and the later button choice all read them. Most scene references are
 * checked for null, so a template may leave parts out.
 */
#include "economy/result/result_window.hpp"

#include "economy/result/level_spin_button.hpp"
#include "economy/result/result_currency.hpp"
#include "economy/result/result_stars.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/windows/empty_window_animation.hpp"

namespace vora {
namespace {

void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ResultWindow::Initialize(const std::string& name, int starCount, int totalStarCount, int reward,
                              bool isSpinAvailable, bool isSpinFree) {
    stars = starCount;
    totalStars = totalStarCount;
    reward_ = reward;
    // Ends delayed work from an earlier Initialize, which could otherwise reveal buttons ahead of
    // the new delay.
    StopAllRoutines();

    if (spinButton) {
        spinButton->SetData(isSpinFree);
        // Has to precede ApplyLayout, which checks whether this object is active to rule out the
        // compact size.
        spinButton->Object().SetActive(isSpinAvailable);
    }
    if (resultCurrency) resultCurrency->SetAmount(reward);

    SetActive(continueVariant, false);
    SetActive(restartVariant, false);
    StartRoutine(ShowButtonsLater(this, isSpinAvailable ? continueButtonDelay : kButtonDelay));

    if (levelName) levelName->text = name;
    if (resultStars) resultStars->SetAnimation(stars, totalStars, sounds);
    ApplyLayout();

    if (reward > 0) StartRoutine(PlayCurrencySoundLater(this));

    // A level without stars counts as full, since 0 >= 0, so it gets the well-done heading and the
    // continue group.
    SetActive(wellDoneGO, IsFullStars());
    SetActive(doBetterGO, !IsFullStars());
}

// With compactHeight 400 and currencyBand 80, a starless level without a spin offer is 400 high
// when it pays and 320 when it does not. The reward's top offset is negated because it is measured
// downwards.
void ResultWindow::ApplyLayout() {
    if (height <= 0.0f) return;
    // The spin button needs the full window's lower half.
    const bool compact = IsCompact() && !(spinButton && spinButton->Object().ActiveSelf());
    if (auto* rect = Object().GetComponent<RectTransform>())
        rect->SetSizeDelta(
            {rect->SizeDelta().x, compact ? compactHeight - (reward_ > 0 ? 0.0f : currencyBand) : height});
    if (resultStars) resultStars->Object().SetActive(!compact);
    if (resultCurrency)
        if (auto* rect = resultCurrency->Object().GetComponent<RectTransform>())
            rect->SetAnchoredPosition(
                {rect->AnchoredPosition().x, -(compact ? compactCurrencyTop : currencyTop)});
}

void ResultWindow::PlayWinSound() {
    if (sounds) sounds->PlayWinScreen();
}

std::unique_ptr<IWindowAnimation> ResultWindow::GetAnimation() {
    return std::make_unique<EmptyWindowAnimation>();
}

Routine ResultWindow::ShowButtonsLater(ResultWindow* window, float delay) {
    co_await WaitForSeconds(delay);
    // The group is chosen after the wait, from the star counts held at that moment.
    SetActive(window->IsFullStars() ? window->continueVariant : window->restartVariant, true);
}

Routine ResultWindow::PlayCurrencySoundLater(ResultWindow* window) {
    co_await WaitForSeconds(kCurrencySoundDelay);
    if (window->sounds) window->sounds->PlayCurrencyGainSmall();
}

}  // namespace vora

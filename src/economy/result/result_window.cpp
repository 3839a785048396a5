#include "economy/result/result_window.hpp"

#include "economy/result/level_spin_button.hpp"
#include "economy/result/result_currency.hpp"
#include "economy/result/result_stars.hpp"
#include "engine/runtime/scene_object.hpp"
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
    StopAllRoutines();

    if (spinButton) {
        spinButton->SetData(isSpinFree);
        spinButton->Object().SetActive(isSpinAvailable);
    }
    if (resultCurrency) resultCurrency->SetAmount(reward);

    SetActive(continueVariant, false);
    SetActive(restartVariant, false);
    StartRoutine(ShowButtonsLater(this, isSpinAvailable ? continueButtonDelay : kButtonDelay));

    if (levelName) levelName->text = name;
    if (resultStars) resultStars->SetAnimation(stars, totalStars, sounds);

    if (reward > 0) StartRoutine(PlayCurrencySoundLater(this));

    SetActive(wellDoneGO, IsFullStars());
    SetActive(doBetterGO, !IsFullStars());
}

void ResultWindow::PlayWinSound() {
    if (sounds) sounds->PlayWinScreen();
}

std::unique_ptr<IWindowAnimation> ResultWindow::GetAnimation() {
    return std::make_unique<EmptyWindowAnimation>();
}

Routine ResultWindow::ShowButtonsLater(ResultWindow* window, float delay) {
    co_await WaitForSeconds(delay);
    SetActive(window->IsFullStars() ? window->continueVariant : window->restartVariant, true);
}

Routine ResultWindow::PlayCurrencySoundLater(ResultWindow* window) {
    co_await WaitForSeconds(kCurrencySoundDelay);
    if (window->sounds) window->sounds->PlayCurrencyGainSmall();
}

}  // namespace vora

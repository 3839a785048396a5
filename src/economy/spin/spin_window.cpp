/*
 * Shows the prizes and turns the wheel to a position chosen beforehand. SetData stores the
 * position and starts Sequence, which waits spinDelay, records the start angle and sets turning_.
 * From then on Update moves the wheel each frame and dispatches OnSpinComplete at the stop, while
 * Sequence separately times the return of the continue button.
 */
#include "economy/spin/spin_window.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/spin/spin_double_button.hpp"
#include "economy/spin/spin_needle.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "engine/tween/ease.hpp"

namespace vora {

void SpinPrize::SetAmount(int amount) {
    if (amountText) amountText->text = std::to_string(amount);
}

void SpinWindow::SetData(const std::vector<int>& prizes, int position) {
    for (std::size_t i = 0; i < prizes.size() && i < spinPrizes.size(); ++i)
        if (spinPrizes[i]) spinPrizes[i]->SetAmount(prizes[i]);
    position_ = position;
    stopOffset = std::clamp(stopOffset, -kStopSpread, kStopSpread);
    RefreshDouble();
    if (!pending_) pending_.emplace();
    StartRoutine(Sequence(this));
}

// An absolute angle, so the stop does not depend on where the wheel started; spinRotations of 3
// adds 1080 degrees.
float SpinWindow::TargetAngle() const {
    return stopOffset + firstPrizeOffset + static_cast<float>(position_) * kSectorDegrees +
           static_cast<float>(spinRotations) * 360.0f;
}

void SpinWindow::RefreshDouble() {
    if (doubleButton) doubleButton->Object().SetActive(canDouble);
}

Routine SpinWindow::Sequence(SpinWindow* window) {
    if (window->continueButton) window->continueButton->SetActive(false);
    co_await WaitForSeconds(window->spinDelay);
    window->startAngle_ = window->spinWheel ? window->spinWheel->LocalRotation() : 0.0f;
    window->elapsed_ = 0.0f;
    window->turning_ = true;
    if (window->needle) window->needle->needleAngleLocked = false;
    // The extra 0.1 seconds brings the button back slightly after the planned end of the turn.
    co_await WaitForSeconds(window->spinDuration + 0.1f);
    if (window->continueButton) window->continueButton->SetActive(true);
    window->pending_.reset();
}

void SpinWindow::Update() {
    if (!turning_) return;
    elapsed_ += static_cast<float>(Scenes().Loop().Time().deltaTime);
    // A duration of 0 or less finishes the turn in its first frame.
    const float t = spinDuration > 0.0f ? std::min(1.0f, elapsed_ / spinDuration) : 1.0f;
    // Half the time already covers 87.5% of the way, so the wheel slows towards its stop.
    const float eased = static_cast<float>(EvaluateEase(Ease::OutCubic, t));
    const float target = TargetAngle();
    if (spinWheel) spinWheel->SetLocalRotation(startAngle_ + (target - startAngle_) * eased);
    if (t < 1.0f) return;
    // Cleared before the dispatch, so later frames return early and the completion is sent once a
    // turn.
    turning_ = false;
    stopped_ = true;
    OnSpinComplete.Dispatch();
}

void SpinWindow::OnDestroy() {
    // Covers a window destroyed before Sequence reaches its own reset.
    pending_.reset();
    Window::OnDestroy();
}

}  // namespace vora

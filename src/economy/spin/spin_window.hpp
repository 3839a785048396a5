#pragma once
// The prize wheel's window. Its prize is chosen before it opens (SpinWindowConstructor). When made
// it waits spinDelay, turns the wheel over spinDuration (ease OutCubic) to stop the chosen sector
// under the needle, at most 22 degrees from the sector's centre, raises OnSpinComplete at the stop
// (the mediator pays the prize), and shows the continue button spinDuration + 0.1 s after the turn
// began. While the window turns, scripted runs wait for it (PendingWork).
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/signal.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/utils/pending_work.hpp"
#include "ui/windows/window.hpp"

namespace vora {

class RectTransform;
class SceneObject;
class SpinDoubleButton;
class SpinNeedle;
class UiText;

/// A prize label of the wheel: its amount as plain digits.
class SpinPrize : public Behaviour {
public:
    UiText* amountText = nullptr;
    void SetAmount(int amount);
};

/// The spin window.
class SpinWindow : public Window {
public:
    /// Degrees a prize's sector spans.
    static constexpr float kSectorDegrees = 60.0f;
    /// The stop lies at most this far from the sector's centre.
    static constexpr float kStopSpread = 22.0f;

    RectTransform* spinWheel = nullptr;
    SpinNeedle* needle = nullptr;
    std::vector<SpinPrize*> spinPrizes;
    /// A close-window button, hidden until the wheel has stopped.
    SceneObject* continueButton = nullptr;
    SpinDoubleButton* doubleButton = nullptr;

    float spinDelay = 2.0f;
    float spinDuration = 3.0f;
    float firstPrizeOffset = 30.0f;
    int spinRotations = 3;
    /// Whether the double is offered; refreshed when the wheel stops.
    bool canDouble = false;
    /// Degrees from the sector's centre where the wheel stops, in -kStopSpread..kStopSpread.
    float stopOffset = 0.0f;
    /// The model's spin this window shows (SpinModel::SpinNumber).
    int spinNumber = 0;

    /// Raised once, when the wheel stops.
    Signal<> OnSpinComplete;

    /// Writes the amounts into the prize labels (as many as both hold) and starts the sequence that
    /// stops the wheel on `position`.
    void SetData(const std::vector<int>& prizes, int position);
    /// The wheel's local angle at the stop.
    float TargetAngle() const;
    int Position() const { return position_; }
    bool HasStopped() const { return stopped_; }
    /// Between the start of the turn and the stop.
    bool IsTurning() const { return turning_; }
    /// Shows or hides the double button as canDouble says.
    void RefreshDouble();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static Routine Sequence(SpinWindow* window);

    int position_ = 0;
    bool turning_ = false;
    bool stopped_ = false;
    float elapsed_ = 0.0f;
    float startAngle_ = 0.0f;
    std::optional<PendingWork::Scope> pending_;
};

}  // namespace vora

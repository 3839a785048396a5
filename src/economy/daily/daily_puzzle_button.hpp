#pragma once
// The button that opens the puzzle of the day: on the pack list above the packs, and (built by
// MakeDailyPuzzleShopButton) in the shop. It shows the prize while today's is still to be won,
// "solved" once it is, and the streak of days in a row.
#include <functional>

#include "framework/views/vora_button.hpp"

namespace vora {

class SceneObject;
class UiText;

/// Opens today's puzzle; its mediator keeps it on the daily record.
class DailyPuzzleButton : public VoraButton {
public:
    /// Seconds between the looks' checks of the date (a new day offers a new prize).
    static constexpr double kRefreshSeconds = 1.0;

    /// "Play" or "solved" (authoring).
    UiText* status = nullptr;
    /// The streak text, hidden at 0 (authoring).
    UiText* streak = nullptr;
    /// The coin and the prize amount, hidden once today's is won (authoring).
    SceneObject* prizeGO = nullptr;
    UiText* prizeAmount = nullptr;
    /// Told every kRefreshSeconds while the button is active (set by the mediator).
    std::function<void()> onRefresh;

    /// Writes the looks: the prize (when it still waits) and the streak.
    void Show(bool prizeAvailable, int prize, int streakDays);

protected:
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    double sinceRefresh_ = 0.0;
};

}  // namespace vora

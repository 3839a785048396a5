#pragma once
// ToggleHintSignal -> switches the hint, paying for it when it is the level's first (the payment and
// the paid level stored in one step); too little currency opens the not-enough-currency window and
// changes nothing else, a payment the store refuses changes nothing at all. A solved level (from its
// winning move on, while the win animation runs) and a board without a level (a generated level on
// its way) refuse: no charge, no window, no switch.
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "economy/hints/hints_model.hpp"
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/gameplay_model.hpp"

namespace vora {

/// Pays for the level's hint once, then switches it.
class ToggleHintCommand : public VoraCommand {
public:
    HintsModel* hintsModel = nullptr;
    ShowNoCurrencyWindowSignal* showNoCurrencyWindow = nullptr;
    /// Says whether the level is shown and solved; none: always shown, never solved.
    framework::GameplayModel* gameplayModel = nullptr;
    VORA_INJECT(hintsModel, showNoCurrencyWindow, gameplayModel)

    void Execute() override {
        if (gameplayModel && (!gameplayModel->IsLevelShown() || gameplayModel->IsLevelSolved())) return;
        if (hintsModel->WasHintActivated()) {
            hintsModel->ToggleHint();
            return;
        }
        switch (hintsModel->BuyHint()) {
            case HintsModel::Purchase::Paid:
                hintsModel->ToggleHint();
                break;
            case HintsModel::Purchase::TooLittleCurrency:
                showNoCurrencyWindow->Dispatch();
                break;
            case HintsModel::Purchase::NotStored:
                break;  // logged; nothing was spent
        }
    }
};

}  // namespace vora

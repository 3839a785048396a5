#pragma once
// ToggleHintSignal -> switches the hint, paying for it when it is the level's first; too little
// currency opens the not-enough-currency window and changes nothing else.
#include "economy/currency/economy_model.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "economy/hints/hints_model.hpp"
#include "framework/core/vora_command.hpp"

namespace vora {

/// Pays for the level's hint once, then switches it.
class ToggleHintCommand : public VoraCommand {
public:
    EconomyModel* economyModel = nullptr;
    HintsModel* hintsModel = nullptr;
    ShowNoCurrencyWindowSignal* showNoCurrencyWindow = nullptr;
    VORA_INJECT(economyModel, hintsModel, showNoCurrencyWindow)

    void Execute() override {
        if (hintsModel->WasHintActivated() || economyModel->TryUseHint())
            hintsModel->ToggleHint();
        else
            showNoCurrencyWindow->Dispatch();
    }
};

}  // namespace vora

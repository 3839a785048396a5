#pragma once
// ToggleSkinSignal -> ToggleSkinCommand: an owned skin becomes active; a skin the player can pay for is
// bought and becomes active; one the balance does not cover opens the not-enough-currency window.
// ActiveSkinChangedSignal and LoadingGameplaySignal -> SetVoraApiCurrentSkinCommand: the gameplay facade
// draws the next board with the active skins.
#include <string>

#include "economy/currency/show_no_currency_window_signal.hpp"
#include "economy/skins/skins_model.hpp"
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora {

/// Buys and activates, or activates, the pressed skin.
class ToggleSkinCommand : public VoraCommand {
public:
    int categoryIndex = -1;
    std::string skinID;
    SkinsModel* skinsModel = nullptr;
    ShowNoCurrencyWindowSignal* showNoCurrencyWindow = nullptr;
    VORA_INJECT(categoryIndex, skinID, skinsModel, showNoCurrencyWindow)

    void Execute() override {
        if (!skinsModel->IsSkinUnlocked(skinID)) {
            switch (skinsModel->UnlockSkin(categoryIndex, skinID)) {
                case SkinsModel::Unlock::Unlocked:
                    break;
                case SkinsModel::Unlock::TooLittleCurrency:
                    showNoCurrencyWindow->Dispatch();
                    return;
                default:
                    return;  // logged; nothing was spent
            }
        }
        skinsModel->SetActiveSkin(categoryIndex, skinID);
    }
};

/// Hands the active skins to the gameplay facade.
class SetVoraApiCurrentSkinCommand : public VoraCommand {
public:
    SkinsModel* skinsModel = nullptr;
    VORA_INJECT(skinsModel)

    void Execute() override { VoraApi::currentSkin = skinsModel->GetActiveSkins(); }
};

}  // namespace vora

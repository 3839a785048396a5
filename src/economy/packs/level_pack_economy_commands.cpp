/*
 * Carries out the pack economy's actions: showing the locked and reward windows, unlocking a pack
 * for currency or by an ad, and paying a reward. Both unlocks end in OpenPack; the ad path has to
 * keep its command alive until the completion arrives. Currency is stored inside a callback handed
 * to the packs model and shown to the player only after that model reports success.
 */
#include "economy/packs/level_pack_economy_commands.hpp"

#include "economy/analytics/analytics_data_helper.hpp"

#include <optional>
#include <string>

#include "economy/packs/level_pack_locked_window.hpp"
#include "economy/packs/level_pack_reward_window.hpp"
#include "economy/packs/level_pack_window_constructors.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

bool IsConfiguredPack(LevelPacksModel& model, int packID) {
    return model.levelPacksConfig && packID >= 0 && packID < model.levelPacksConfig->NumPacks();
}

}  // namespace

void OpenPackCommand::OpenPack(int packID) {
    loadGameplay->Dispatch(Tuple<int, int>(packID, 0));
    showTab->Dispatch(TabType::LevelPacks);
    showLevelPack->Dispatch(packID);
    windowModel->Hide<LevelPackLockedWindow>();
}

void ShowLevelPackLockedCommand::Execute() {
    const int pack = packID < 0 ? levelPacksModel->CurrentPack() : packID;
    if (!IsConfiguredPack(*levelPacksModel, pack)) {
        Log::Warning("[LevelPacks] Pack " + std::to_string(pack + 1) + " does not exist.");
        return;
    }
    // An open pack needs no unlock: where to go on is its level list.
    if (levelPacksModel->IsPackUnlocked(pack)) {
        showLevelPack->Dispatch(pack);
        return;
    }
    windowFactory->CreateWindow<LevelPackLockedWindow>(LevelPackLockedWindowConstructor(pack)).Show();
}

void TryUnlockLevelPackCurrencyCommand::Execute() {
    if (!IsConfiguredPack(*levelPacksModel, packID)) return;
    if (!levelPacksModel->IsPackUnlocked(packID)) {
        const int price = economyConfig->GetData(packID).price;
        // An exact balance is enough: at price 100, 100 passes and 99 does not. A pack past the
        // economy list has price 0.
        if (economyModel->CurrencyAmount() < price) {
            showNoCurrency->Dispatch();
            return;
        }
        std::optional<int> change;
        // The spend and the unlock reach the store in one write.
        AnalyticsDataHelper::packUnlockedSource = PackUnlockedSource::Currency;
        const bool unlocked =
            levelPacksModel->UnlockPackPaid(packID, [&] { change = economyModel->StoreSpend(price); });
        // Reset before the early return below, or a refused purchase would leave Currency as the
        // source for the next unlock.
        AnalyticsDataHelper::packUnlockedSource = PackUnlockedSource::Progress;
        if (!unlocked) return;
        if (change && *change != 0) economyModel->ShowCurrencyChange(*change);
        Log::Info("[LevelPacks] Pack " + std::to_string(packID + 1) + " unlocked for " +
                  std::to_string(price) + " coins.");
    }
    OpenPack(packID);
}

void TryUnlockLevelPackAdCommand::Execute() {
    // `pending_` is static, so it also blocks a request made through another command object.
    if (pending_ || !IsConfiguredPack(*levelPacksModel, packID)) return;
    if (levelPacksModel->IsPackUnlocked(packID)) {
        OpenPack(packID);
        return;
    }
    // Listening first: a provider may complete inside the request.
    Retain();
    pending_ = true;
    completion_ = adComplete->AddListener([this](const AdResultData& data) { OnComplete(data); });
    if (!adsModel->TryShowAd(AdPlacement::LevelPack)) {
        // The request did not start, so the steps above are undone; otherwise `pending_` would
        // block every later press.
        completion_.Disconnect();
        pending_ = false;
        Release();
    }
}

void TryUnlockLevelPackAdCommand::OnComplete(const AdResultData& data) {
    if (data.placement != AdPlacement::LevelPack) return;
    completion_.Disconnect();
    pending_ = false;
    if (data.result == AdResult::Finished && !levelPacksModel->IsPackUnlocked(packID)) {
        AnalyticsDataHelper::packUnlockedSource = PackUnlockedSource::Ad;
        levelPacksModel->UnlockPack(packID);
        AnalyticsDataHelper::packUnlockedSource = PackUnlockedSource::Progress;
        Log::Info("[LevelPacks] Pack " + std::to_string(packID + 1) + " unlocked by a rewarded placement.");
    }
    // Checked again instead of being tied to the branch above: a pack that was unlocked by other
    // means during the ad also opens.
    if (data.result == AdResult::Finished && levelPacksModel->IsPackUnlocked(packID)) OpenPack(packID);
    // Comes last, since giving up the hold may end this command's life and its members are read
    // until here.
    Release();
}

void ShowLevelPackRewardCommand::Execute() {
    windowFactory->CreateWindow<LevelPackRewardWindow>(LevelPackRewardWindowConstructor(packID)).Show();
}

void ClaimLevelPackRewardCommand::Execute() {
    if (packID < 0) return;
    const int reward = economyConfig->GetData(packID).reward;
    int stored = 0;
    const auto pay = [&] { stored = economyModel->StoreCurrency(reward); };
    // The second claim uses the same `pay`, which stores the plain reward and not twice it: with a
    // reward of 50, either path asks for 50.
    const bool paid = levelPacksModel->IsRewardClaimed(packID)
                          ? levelPacksModel->ClaimPackRewardDouble(packID, pay)
                          : levelPacksModel->ClaimPackReward(packID, pay);
    if (paid && stored != 0) economyModel->ShowCurrencyChange(stored);
}

}  // namespace vora

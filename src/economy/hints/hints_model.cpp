#include "economy/hints/hints_model.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {
namespace {

// Waits the delay on the game's clock, forgets itself in the model and asks for the pulse.
Routine WaitForCTA(std::weak_ptr<const void> alive, RoutineHandle* handle, HintsCTARefreshSignal* signal) {
    co_await WaitForSeconds(HintsModel::CTA_DELAY);
    if (alive.expired()) co_return;
    *handle = {};
    if (signal) signal->Dispatch(true);
}

}  // namespace

HintsModel::HintsModel(PreferencesStore& store) : paid_(store) {}

HintsModel::~HintsModel() {
    if (ctaRoutine_) FrameRoutineRunner::Stop(ctaRoutine_);
}

void HintsModel::Init() {
    connections_.Clear();
    if (gameplayLoaded)
        connections_ +=
            gameplayLoaded->AddListener([this](Tuple<int, int> level) { OnGameplayLoaded(level); });
    if (tabShown) connections_ += tabShown->AddListener([this](TabType tab) { OnTabShown(tab); });
}

void HintsModel::ToggleHint() {
    const bool wasOn = isHintActive_;
    isHintActive_ = !wasOn;
    // Marked before the news goes out, so that listeners already see the level's hint as paid.
    if (isHintActive_) wasHintActivated_ = true;
    if (wasOn) {
        if (hintDeactivated) hintDeactivated->Dispatch();
    } else if (hintActivated) {
        hintActivated->Dispatch();
    }
    RefreshCTA();
}

HintsModel::Purchase HintsModel::BuyHint() {
    if (!economyModel) return Purchase::NotStored;
    const PaidHintSave before = paid_.save;
    PreferencesStore::Transaction step(paid_.RecordStore());
    const std::optional<int> spent = economyModel->StoreHintPayment();
    if (!spent) return Purchase::TooLittleCurrency;
    paid_.Store(currentLevel_);
    if (!step.Commit()) {
        paid_.save = before;
        Log::Error("[Hints] The hint could not be paid: the store refused the payment; nothing was spent.");
        return Purchase::NotStored;
    }
    wasHintActivated_ = true;
    economyModel->ShowCurrencyChange(*spent);
    return Purchase::Paid;
}

int HintsModel::GetHintPrice() const {
    if (wasHintActivated_ || !economyModel) return 0;
    return economyModel->GetHintPrice();
}

void HintsModel::OnGameplayLoaded(const Tuple<int, int>& level) {
    const bool sameLevel = currentLevel_ && *currentLevel_ == level;
    if (!sameLevel) {
        // Set first, so that the switch-off below already reports the new level's price. Paid only
        // when the store says so: the first load after a start, on the level paid for before.
        const std::optional<Tuple<int, int>> paidLevel = paid_.Level();
        wasHintActivated_ = paidLevel && *paidLevel == level;
        // Another level forgets the paid one for good, so that coming back to it sells it again.
        if (paidLevel && !wasHintActivated_) paid_.Store(std::nullopt);
        currentLevel_ = level;
        if (isHintActive_) ToggleHint();
    } else if (isHintActive_ && hintActivated) {
        // A restart: the fresh gameplay scene shows the hint again, free.
        hintActivated->Dispatch();
    }
    currentLevel_ = level;
    RefreshCTA();
}

void HintsModel::OnTabShown(TabType tab) {
    gameplayTabShown_ = tab == TabType::Gameplay;
    if (gameplayTabShown_)
        RefreshCTA();
    else
        StopCTA();
}

void HintsModel::RefreshCTA() {
    StopCTA();
    // The wait runs only in the gameplay tab; a load elsewhere starts it when the tab shows.
    if (isHintActive_ || !gameplayTabShown_) return;
    ctaRoutine_ = FrameRoutineRunner::Run(WaitForCTA(alive_, &ctaRoutine_, hintsCTARefresh));
}

void HintsModel::StopCTA() {
    if (ctaRoutine_) FrameRoutineRunner::Stop(ctaRoutine_);
    ctaRoutine_ = {};
    if (hintsCTARefresh) hintsCTARefresh->Dispatch(false);
}

}  // namespace vora

/*
 * Turns presses and ad completions into unlocks, payments and the way out of the reward window.
 * The reward is claimed when the window reveals it; a finished DoubleGift placement claims it a
 * second time. The continue and double buttons share two pieces of window state: doublePending
 * blocks continuing while a placement runs, and TakeContinue lets just one of them move the game
 * on.
 */
#include "economy/packs/level_pack_window_mediators.hpp"

#include <memory>

#include "economy/packs/level_pack_economy_commands.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora {
namespace {

Routine HideLater(WindowModel* model, Window* window, std::weak_ptr<const void> alive, double delay) {
    co_await WaitForSeconds(delay);
    // The window may be destroyed during the wait, so its life is checked before the raw pointer
    // is used.
    if (!alive.expired()) model->Hide(window);
}

}  // namespace

void LeaveRewardWindow(LevelPackRewardWindow& window, LevelPacksModel& packs,
                       ContinueGameplaySignal& continueGameplay) {
    const Tuple<int, int> level = VoraApi::currentLevel;
    // Both tests must hold: a window for pack 2 continues the game only if the current level is
    // the last one of pack 2.
    if (level.first() == window.PackID() && packs.IsLevelLastInPack(level)) continueGameplay.Dispatch();
}

void UnlockPackAdButtonMediator::OnRegister() {
    VoraButtonMediator::OnRegister();
    frame_ = view->OnFrame.AddListener([this] { Refresh(); });
    // Sets the state at once instead of leaving it stale until the first frame.
    Refresh();
}

void UnlockPackAdButtonMediator::OnRemove() {
    frame_.Disconnect();
    VoraButtonMediator::OnRemove();
}

void UnlockPackAdButtonMediator::Refresh() {
    const bool interactable =
        !TryUnlockLevelPackAdCommand::Pending() && adsModel->CanShow(AdPlacement::LevelPack);
    // Runs every frame, so the view is touched only on a change.
    if (view->Interactable() != interactable) view->SetInteractable(interactable);
}

void LevelPackRewardWindowMediator::OnRegister() {
    shown_ = view->OnRewardShow.AddListener([this] {
        // Decided before the claim and inside the dispatch, because Reveal reads canDouble right
        // after it.
        view->canDouble = view->doubleButton && adsModel->CanShow(AdPlacement::DoubleGift);
        // A window opened again for a pack already paid (a script) pays nothing.
        if (!levelPacksModel->IsRewardClaimed(view->PackID())) claim->Dispatch(view->PackID());
    });
}

void GiftContinueButtonMediator::OnClick() {
    auto* window = view->Object().GetComponentInParent<LevelPackRewardWindow>();
    // doublePending is tested before TakeContinue, so a press during a placement does not use up
    // the single continue.
    if (!window || window->doublePending || !window->TakeContinue()) return;
    LeaveRewardWindow(*window, *levelPacksModel, *continueGameplay);
    windowModel->Hide(window);
}

void GiftDoubleButtonMediator::OnRegister() {
    VoraButtonMediator::OnRegister();
    frame_ = view->OnFrame.AddListener([this] {
        const bool interactable = !requested_ && adsModel->CanShow(AdPlacement::DoubleGift);
        if (view->Interactable() != interactable) view->SetInteractable(interactable);
    });
}

void GiftDoubleButtonMediator::OnRemove() {
    // Both listeners capture this mediator and must not outlive it.
    frame_.Disconnect();
    completion_.Disconnect();
    VoraButtonMediator::OnRemove();
}

void GiftDoubleButtonMediator::OnClick() {
    if (requested_) return;
    requested_ = true;
    view->SetInteractable(false);
    auto* window = view->Object().GetComponentInParent<LevelPackRewardWindow>();
    // The pending flag and the completion listener are in place before the request, so a
    // completion arriving inside TryShowAd is not missed.
    if (window) window->doublePending = true;
    completion_ = adComplete->AddListener([this](const AdResultData& data) { OnComplete(data); });
    if (!adsModel->TryShowAd(AdPlacement::DoubleGift)) {
        // Refused: nothing was shown, the offer stays.
        completion_.Disconnect();
        // With requested_ cleared, the next frame's check makes the button interactable again if
        // the placement can show.
        requested_ = false;
        if (window) window->doublePending = false;
    }
}

void GiftDoubleButtonMediator::OnComplete(const AdResultData& data) {
    if (data.placement != AdPlacement::DoubleGift) return;
    completion_.Disconnect();
    auto* window = view->Object().GetComponentInParent<LevelPackRewardWindow>();
    if (!window) return;
    window->doublePending = false;
    // Paid before the continue check, so the double does not depend on who continues the game. A
    // placement that did not finish pays nothing but still leads on.
    if (data.result == AdResult::Finished) claim->Dispatch(window->PackID());
    if (!window->TakeContinue()) return;
    LeaveRewardWindow(*window, *levelPacksModel, *continueGameplay);
    // The routine runs on the frame runner rather than on the window; if the runner does not take
    // it, the window hides immediately.
    if (!FrameRoutineRunner::Run(HideLater(windowModel, window, window->LifeWatch(), kHideDelay)))
        windowModel->Hide(window);
}

}  // namespace vora

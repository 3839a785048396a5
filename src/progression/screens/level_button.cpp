/*
 * Shows one level in the level list and starts it when pressed. SetData gives the button its ids
 * and announces them through OnRefresh; the mediator answers by reading the model and navigation
 * and passing the state to the view's Refresh. It does the same when a level is completed, a pack
 * is unlocked or a level is loaded. A press either shakes a locked button or runs a timed routine
 * that plays the level, shows the gameplay tab and hides the list.
 */
#include "progression/screens/level_button.hpp"

#include <cmath>
#include <string>

#include "engine/runtime/routine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/utils/pending_work.hpp"
#include "framework/views/view_tweens.hpp"
#include "progression/screens/level_button_stars.hpp"

namespace vora {
namespace {

// The parameters are taken by value, so the coroutine frame keeps its own level and pointers
// across the waits. The pending scope lives in that frame too and lasts until the routine ends,
// both delays included.
Routine PlayLevelRoutine(ILevelPackNavigation* navigation, HideLevelPackSignal* hide, Tuple<int, int> level) {
    PendingWork::Scope pending;
    navigation->PlayLevel(level);
    co_await WaitForSeconds(LevelButtonMediator::kTabDelay);
    navigation->ShowGameplayTab();
    co_await WaitForSeconds(LevelButtonMediator::kHideDelay);
    hide->Dispatch();
}

}  // namespace

// The number's authored height is recorded here, before SetData can move the label to 0.
void LevelButton::Awake() {
    if (number)
        if (auto* rt = number->Object().GetComponent<RectTransform>())
            startNumberPosition = rt->AnchoredPosition().y;
    // Buttons fade in as the level list fills.
    if (auto* group = Object().GetComponent<CanvasGroup>()) group->alpha = 0.0f;
    VoraButton::Awake();
}

void LevelButton::Shake() {
    TweenEngine* tweens = ViewTweens::Current();
    auto* rt = Object().GetComponent<RectTransform>();
    if (!tweens || !rt) return;
    // A shake started during a shake keeps the place the first one left from.
    if (!shaking_) shakeFrom_ = rt->AnchoredPosition().x;
    // Ends the running shake first, so two tweens never write the same position.
    tweens->Kill(this);
    shaking_ = true;
    shake_ = 0.0f;
    tweens
        ->To([this] { return shake_; },
             [this, rt](float t) {
                 // The sine covers three full periods as t goes from 0 to 1, while 1 - t shrinks
                 // it: at t = 0.25 the offset is -0.75 of kShakeDistance, at t = 1 it is 0. Only x
                 // is driven; y is read afresh.
                 shake_ = t;
                 // Three swings that die away.
                 const float offset = std::sin(t * 6.0f * 3.14159265f) * kShakeDistance * (1.0f - t);
                 rt->SetAnchoredPosition({shakeFrom_ + offset, rt->AnchoredPosition().y});
             },
             1.0f, kShakeSeconds)
        .SetTarget(this)
        .OnComplete([this, rt] {
            shaking_ = false;
            rt->SetAnchoredPosition({shakeFrom_, rt->AnchoredPosition().y});
        });
}

void LevelButton::OnDestroy() {
    // The tween's callbacks capture this button and its transform, so they must not outlive it.
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
    VoraButton::OnDestroy();
}

void LevelButton::SetData(int pack, int level, int totalStars) {
    packID = pack;
    levelID = level;
    // Sets the total with no stars earned; Refresh later reuses that total and fills in the
    // collected count. Both the total and the ids must therefore be in place before OnRefresh is
    // dispatched.
    if (stars) stars->SetStars(0, totalStars);
    if (number) {
        number->text = std::to_string(level + 1);
        if (auto* rt = number->Object().GetComponent<RectTransform>())
            rt->SetAnchoredPosition({rt->AnchoredPosition().x, totalStars > 0 ? startNumberPosition : 0.0f});
    }
    OnRefresh.Dispatch();
}

void LevelButton::Refresh(bool unlocked, bool won, bool active, int collectedStars) {
    unlocked_ = unlocked;
    won_ = unlocked && won;
    if (normalGO) normalGO->SetActive(unlocked);
    if (lockGO) lockGO->SetActive(!unlocked);
    if (wonGO) wonGO->SetActive(won_);
    // An unlocked level not yet won takes the "next" colours; locked and won levels share the
    // ordinary ones.
    const bool next = unlocked && !won;
    if (face) face->color = next ? nextFaceColor : faceColor;
    if (number) number->color = next ? nextNumberColor : numberColor;
    if (activeGO) activeGO->SetActive(active);
    if (stars) {
        stars->unearnedColor = next ? nextUnearnedStarColor : unearnedStarColor;
        stars->SetStars(collectedStars, stars->TotalStars());
    }
}

void LevelButtonMediator::OnRegister() {
    VoraButtonMediator<LevelButton>::OnRegister();
    connections_ += view->OnRefresh.AddListener([this] { Refresh(); });
    connections_ += levelPacksModel->OnLevelCompleted.AddListener([this](int, int) { Refresh(); });
    connections_ += levelPacksModel->OnPackUnlocked.AddListener([this](int) { Refresh(); });
    connections_ += events->LevelLoaded.AddListener([this] { Refresh(); });
    // Covers data set before the listeners were connected; with a negative id it does nothing and
    // waits for OnRefresh.
    Refresh();
}

void LevelButtonMediator::OnRemove() {
    // The listeners capture this mediator, so they are disconnected before the base class is
    // removed.
    connections_.Clear();
    VoraButtonMediator<LevelButton>::OnRemove();
}

void LevelButtonMediator::Refresh() {
    if (view->packID < 0 || view->levelID < 0) return;
    const auto loaded = navigation->LoadedLevel();
    const Tuple<int, int> level(view->packID, view->levelID);
    view->Refresh(levelPacksModel->IsLevelUnlocked(view->packID, view->levelID),
                  levelPacksModel->IsLevelCompleted(view->packID, view->levelID), loaded && *loaded == level,
                  levelPacksModel->NumCollectedStars(view->packID, view->levelID));
}

void LevelButtonMediator::OnClick() {
    if (view->packID < 0 || view->levelID < 0) return;
    // The model is asked again at the press, so the answer doesn't depend on the last drawn state.
    if (!levelPacksModel->IsLevelUnlocked(view->packID, view->levelID)) {
        view->Shake();
        if (feedback) feedback->PlayDeniedSound();
        return;
    }
    navigation->RequestLevelPlacement();
    view->StartRoutine(
        PlayLevelRoutine(navigation, hideLevelPack, Tuple<int, int>(view->packID, view->levelID)));
}

}  // namespace vora

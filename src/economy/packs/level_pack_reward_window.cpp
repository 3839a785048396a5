/*
 * Plays the reward reveal as one coroutine: medal, gift, reward, then the buttons. SetData stores
 * the pack's values and starts Reveal, which waits between steps and dispatches OnRewardShow when
 * the reward appears. The mediator answers that signal by setting canDouble and claiming the
 * payment, and Reveal reads canDouble only afterwards. With the default delay the reward shows
 * about 2.4 s after SetData (0.4 + 1.0 + 1.0), and the continue button follows a frame later, or 3
 * s after that when a double is offered.
 */
#include "economy/packs/level_pack_reward_window.hpp"

#include <string>

#include "engine/haptics/haptic_type.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/views/view_tweens.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/haptics_model.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/windows/empty_window_animation.hpp"

namespace vora {
namespace {

Transform* TransformOf(SceneObject* object) {
    return object ? object->GetComponent<Transform>() : nullptr;
}

/// Scales `target` to `to` over `seconds` after `delay`; at once without tweens.
void ScaleTo(Transform* target, Vec2 to, float seconds, float delay = 0.0f) {
    if (!target) return;
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        target->SetLocalScale(to);
        return;
    }
    // The lambdas hold the raw transform, so the tween is tagged with it as its target; OnDestroy
    // uses that tag to kill the tween before the transform goes away.
    tweens
        ->To([target] { return target->LocalScale(); }, [target](Vec2 s) { target->SetLocalScale(s); }, to,
             seconds)
        .SetDelay(delay)
        .SetTarget(target);
}

}  // namespace

void LevelPackRewardWindow::SetData(int packID, LevelPackMedalType medalEarned, int amount, Color color) {
    packID_ = packID;
    amount_ = amount;
    medalType = medalEarned;
    if (rewardText) rewardText->text = "x " + std::to_string(amount);
    if (background) background->color = color.WithAlpha(255);
    if (giftIcon) giftIcon->color = InkOn(color.WithAlpha(255));
    if (rewardText) rewardText->color = InkOn(color.WithAlpha(255));
    // An earlier reveal is stopped first, otherwise two coroutines would drive the same medal,
    // gift and buttons.
    StopAllRoutines();
    StartRoutine(Reveal(this));
}

// The flag is set before the caller acts, so a second button asking later gets false and cannot
// continue the game again.
bool LevelPackRewardWindow::TakeContinue() {
    if (continued_) return false;
    continued_ = true;
    return true;
}

std::unique_ptr<IWindowAnimation> LevelPackRewardWindow::GetAnimation() {
    return std::make_unique<EmptyWindowAnimation>();
}

void LevelPackRewardWindow::OnDestroy() {
    // The tweens go before the base class tears the window down, while the medal and gift pointers
    // can still be followed.
    if (TweenEngine* tweens = ViewTweens::Current()) {
        if (medal) tweens->Kill(medal->Object().GetComponent<Transform>());
        if (Transform* t = TransformOf(gift)) tweens->Kill(t);
    }
    Window::OnDestroy();
}

void LevelPackRewardWindow::PlayClip(int step) {
    if (!audioPlayerModel || !audioClipsConfig) return;
    const AudioClipData& clip = step == 1   ? audioClipsConfig->levelPackComplete1
                                : step == 2 ? audioClipsConfig->levelPackComplete2
                                            : audioClipsConfig->levelPackComplete3;
    // Only the medal's clip is delayed, by 0.1 s; the other steps sound at once.
    audioPlayerModel->PlaySfx(clip, step == 1 ? kMedalClipDelay : 0.0f);
}

void LevelPackRewardWindow::Pulse() {
    if (hapticsModel) hapticsModel->Trigger(HapticType::LightImpact);
}

Routine LevelPackRewardWindow::Reveal(LevelPackRewardWindow* window) {
    // Nothing of the reward shows yet.
    if (window->doubleButton) window->doubleButton->Object().SetActive(false);
    if (window->continueButton) window->continueButton->Object().SetActive(false);
    if (window->medal) {
        window->medal->SetMedalType(LevelPackMedalType::None);
        if (Transform* t = window->medal->Object().GetComponent<Transform>()) t->SetLocalScale({1, 1});
    }
    // Zero width at full height: the gift later grows sideways out of the line the medal is
    // squashed to.
    if (Transform* t = TransformOf(window->gift)) t->SetLocalScale({0, 1});
    if (window->reward) window->reward->SetActive(false);
    co_await WaitForSeconds(kStartDelay);

    // The medal pops in with its own animation.
    if (window->medal) window->medal->SetMedalType(window->medalType);
    window->PlayClip(1);
    window->Pulse();
    co_await WaitForSeconds(kMedalHold);

    // It turns into the gift.
    if (window->medal) ScaleTo(window->medal->Object().GetComponent<Transform>(), {0, 1}, kSquashDuration);
    // The delay equals the medal's squash time, so the gift starts to widen at 0.05 s, when the
    // medal is gone, and is full at 0.2 s, well inside the 1 s hold.
    ScaleTo(TransformOf(window->gift), {1, 1}, kGiftGrowDuration, kSquashDuration);
    window->PlayClip(2);
    window->Pulse();
    co_await WaitForSeconds(kGiftHold);

    // The gift opens on the reward, which is paid now.
    if (window->rewardParticles) window->rewardParticles->Play();
    if (window->gift) window->gift->SetActive(false);
    if (window->reward) window->reward->SetActive(true);
    // Set before the dispatch so that listeners already see RewardShown() as true.
    window->rewardShown_ = true;
    window->OnRewardShow.Dispatch();
    co_await NextFrame();

    // canDouble has its final value only after the dispatch above. Without a double offer the
    // continue delay is skipped too.
    if (window->canDouble && window->doubleButton) {
        window->doubleButton->Object().SetActive(true);
        co_await WaitForSeconds(window->continueDelay);
    }
    if (window->continueButton) window->continueButton->Object().SetActive(true);
}

}  // namespace vora

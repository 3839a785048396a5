#pragma once
// The window after a pack's last level is won for the first time: the pack's medal pops in, turns
// into a gift that opens on the reward ("x 150", paid as it shows), then a double offer through
// the rewarded placement DoubleGift and, after `continueDelay`, the way on. It animates its own
// content, so the window system shows and hides it without an animation.
#include <memory>

#include "engine/di/injector.hpp"
#include "engine/di/mediation_binder.hpp"
#include "engine/di/signal.hpp"
#include "engine/render/color.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/views/vora_button.hpp"
#include "progression/screens/level_pack_medal.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/haptics_model.hpp"
#include "ui/windows/window.hpp"

namespace vora {

class ParticleSystem;
class SceneObject;
class UiImage;
class UiText;

/// Leaves the reward window for the next level.
class GiftContinueButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Pays the reward once more through the rewarded placement; its mediator keeps it interactable
/// while the placement can show and no request of it is pending (OnFrame every frame).
class GiftDoubleButton : public VoraButton {
public:
    Signal<> OnFrame;

protected:
    void Update() override {
        VoraButton::Update();
        OnFrame.Dispatch();
    }
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// The pack reward window.
class LevelPackRewardWindow : public Window {
public:
    /// Seconds of the reveal's steps.
    static constexpr float kStartDelay = 0.4f;
    static constexpr float kMedalClipDelay = 0.1f;
    static constexpr float kMedalHold = 1.0f;
    static constexpr float kSquashDuration = 0.05f;
    static constexpr float kGiftGrowDuration = 0.15f;
    static constexpr float kGiftHold = 1.0f;

    UiImage* background = nullptr;
    LevelPackMedal* medal = nullptr;
    SceneObject* gift = nullptr;
    /// The gift's icon takes the ink that reads on the pack colour.
    UiImage* giftIcon = nullptr;
    SceneObject* reward = nullptr;
    /// The amount, in the ink that reads on the pack colour.
    UiText* rewardText = nullptr;
    ParticleSystem* rewardParticles = nullptr;  ///< may be absent
    GiftDoubleButton* doubleButton = nullptr;   ///< may be absent
    GiftContinueButton* continueButton = nullptr;
    /// Seconds between the double offer and the continue button.
    float continueDelay = 3.0f;
    /// The clips and haptics of the reveal; silent when no context injected the window.
    AudioPlayerModel* audioPlayerModel = nullptr;
    AudioClipsConfig* audioClipsConfig = nullptr;
    HapticsModel* hapticsModel = nullptr;
    /// The reward is revealed: the mediator decides on `canDouble` and pays.
    Signal<> OnRewardShow;
    LevelPackMedalType medalType = LevelPackMedalType::Gold;
    bool canDouble = false;
    /// A double was requested and its placement has not completed: the way on waits for it, so the
    /// double is paid whenever the placement finishes.
    bool doublePending = false;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        Injector* injector = nullptr;
        visitor(injector);
        audioPlayerModel = injector ? injector->TryGet<AudioPlayerModel>() : nullptr;
        audioClipsConfig = injector ? injector->TryGet<AudioClipsConfig>() : nullptr;
        hapticsModel = injector ? injector->TryGet<HapticsModel>() : nullptr;
    }

    /// Fills the window for a pack and starts the reveal: "x " and the amount, the medal earned,
    /// the pack colour.
    void SetData(int packID, LevelPackMedalType medal, int amount, Color color);
    int PackID() const { return packID_; }
    int Amount() const { return amount_; }
    /// True once the reward was revealed (and paid).
    bool RewardShown() const { return rewardShown_; }
    /// True the first time only: the way on runs at most once a window, by either button.
    bool TakeContinue();

protected:
    std::unique_ptr<IWindowAnimation> GetAnimation() override;
    /// Stops the reveal's tweens, which hold the medal's and the gift's transforms.
    void OnDestroy() override;

private:
    static Routine Reveal(LevelPackRewardWindow* window);
    void PlayClip(int step);
    void Pulse();

    int packID_ = -1;
    int amount_ = 0;
    bool rewardShown_ = false;
    bool continued_ = false;
};

}  // namespace vora

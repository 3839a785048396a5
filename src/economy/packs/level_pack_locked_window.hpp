#pragma once
// The window of a pack the player cannot play yet: the pack's number and title on its colour, how
// the pack opens (finishing the previous pack, or never by progress), and two ways to unlock it
// now: its price in coins, or the rewarded placement LevelPack. A touch beside it closes it.
#include <string>

#include "engine/di/mediation_binder.hpp"
#include "engine/di/signal.hpp"
#include "engine/render/color.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/windows/window.hpp"

namespace vora {

class SceneObject;
class UiImage;
class UiText;

/// Unlocks the window's pack for its price.
class UnlockPackCurrencyButton : public VoraButton {
public:
    UiText* priceText = nullptr;
    int packID = -1;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Unlocks the window's pack through the rewarded placement; its mediator keeps it interactable
/// exactly while the placement can show (OnFrame every frame).
class UnlockPackAdButton : public VoraButton {
public:
    int packID = -1;
    Signal<> OnFrame;

protected:
    void Update() override {
        VoraButton::Update();
        OnFrame.Dispatch();
    }
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// The locked-pack window.
class LevelPackLockedWindow : public Window {
public:
    LevelPackLockedWindow() { hideOnFadeClick = true; }

    UiImage* background = nullptr;
    SceneObject* progressText = nullptr;
    SceneObject* noProgressText = nullptr;
    UnlockPackCurrencyButton* currencyButton = nullptr;
    UnlockPackAdButton* adButton = nullptr;  ///< may be absent
    UiText* title = nullptr;
    /// Texts and icons drawn on the pack colour take the ink that reads on it.
    UiImage* lockIcon = nullptr;

    /// Fills the window: title "(II) Title", the pack colour, the price in digits, the buttons'
    /// pack and which of the two texts says how the pack opens.
    void SetData(int packID, Color color, int price, bool unlockWithProgression,
                 const std::string& titleText);
    int PackID() const { return packID_; }

private:
    int packID_ = -1;
};

}  // namespace vora

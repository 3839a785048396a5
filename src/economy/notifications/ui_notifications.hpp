#pragma once
// Markers that draw the player to something waiting: a small dot that pops in and out (a 0.1 s
// scale) and pulses from its own colour to the palette's call-to-action colour once a second.
//
// A UINotification sits on an element inside a tab's screen and is switched by its mediator
// (SetActive). While enabled it is listed and looks every 0.5 s whether it is on screen; the first
// look that finds it there while it is on calls OnVisible, and a marker that is not persistent then
// hides, 1 s later. The marker's `active` flag stays set until that hide ends.
//
// A TabNotification sits on a tab's toggle and shows while any listed marker of its tab is `active`.
//
// Authoring fields are read when the view is created: build the marker on an inactive object.
#include <string>
#include <vector>

#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"
#include "engine/render/color.hpp"
#include "framework/views/button_palette.hpp"
#include "framework/views/scene_view.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

class Graphic;
class RectTransform;
class SkinShopItemButton;

/// The pop and the pulse shared by every marker.
class AbstractUINotification : public SceneView {
public:
    /// Seconds of the pop in and out.
    static constexpr float kScaleDuration = 0.1f;

    /// Supplies the call-to-action colour; the pulse stays at baseColor without one.
    IButtonPalette* uiColorConfig = nullptr;
    /// The graphic that pulses.
    Graphic* ctaTarget = nullptr;
    /// What scales; the object's own rectangle when unset.
    RectTransform* rectTransform = nullptr;
    /// The target's own colour, read when the view is created.
    Color baseColor;
    /// The marker counts as on.
    bool active = false;
    bool showing = true;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        Injector* injector = nullptr;
        visitor(injector);
        uiColorConfig = injector ? injector->TryGet<IButtonPalette>() : nullptr;
    }

    /// Pops in (when not showing); `active` and `showing` become true.
    void Activate();
    /// Pops out after HideDelay (when showing); `active` goes when the pop ends, `showing` at once.
    void Deactivate();
    /// Seconds between Deactivate and the pop out.
    virtual float HideDelay() const = 0;
    /// The pulse's colour at real time `seconds`.
    Color PulseColor(double seconds) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    RectTransform* Target() const;
};

/// A marker on an element inside a tab's screen.
class UINotification : public AbstractUINotification {
public:
    /// Seconds between two looks whether the marker is on screen.
    static constexpr float kVisibilityInterval = 0.5f;
    /// Seconds a marker that is not persistent stays after it was seen.
    static constexpr float kSeenHideDelay = 1.0f;

    /// Stays after being seen (authoring).
    bool persistent = false;
    bool isActive = false;
    bool isVisible = false;
    /// Called when the marker is first seen on screen while on.
    Signal<> OnVisible;
    /// Raised every frame while the marker is enabled; its mediator sets the state there.
    Signal<> OnFrame;

    /// Switches the marker on or off (pops in or out on a change).
    void SetActive(bool on);
    /// The tab whose screen holds the marker (the tab view above it; Gameplay when there is none).
    TabType GetTabType();
    float HideDelay() const override { return persistent ? 0.0f : kSeenHideDelay; }

    /// The enabled markers.
    static const std::vector<UINotification*>& Notifications();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    /// Whether the marker's centre lies on its root canvas and the screen's canvas is enabled.
    bool OnScreen() const;
    void CheckVisibility();

    bool initialized_ = false;
    TabType tabType_ = TabType::Gameplay;
    float sinceCheck_ = 0.0f;
};

/// Marks the shop's daily spin while it is offered.
class DailySpinNotification : public UINotification {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Marks the shop's free currency while it can be claimed.
class RewardedCurrencyNotification : public UINotification {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Marks a skin button while its skin is the first affordable one of its category.
class SkinNotification : public UINotification {
public:
    SkinShopItemButton* button = nullptr;

    const std::string& SkinID() const;
    int SkinCategoryIndex() const;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// The marker on a tab's toggle: on while any marker of its tab is switched on (`isActive`), also
/// after a marker that is not persistent hid once seen.
class TabNotification : public AbstractUINotification {
public:
    float HideDelay() const override { return 0.0f; }
    /// The tab of the toggle above the marker.
    TabType GetTabType();

protected:
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    bool initialized_ = false;
    TabType tabType_ = TabType::Gameplay;
};

}  // namespace vora

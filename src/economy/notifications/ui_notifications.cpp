/*
 * Drives the markers' pop, pulse and on-screen checks from their per-frame Update. A
 * UINotification first lets OnFrame set its state, then looks at intervals whether it is on
 * screen, then colours its graphic. Enabled ones share a static list, which a TabNotification
 * scans every frame to decide its own state. Three flags must be kept apart: `isActive` is the
 * wanted state, `showing` the direction of the last pop, and `active` stays set until a pop out
 * ends.
 */
#include "economy/notifications/ui_notifications.hpp"

#include <algorithm>
#include <cmath>

#include "economy/skins/skins_shop_views.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/rect_transform.hpp"
#include "framework/core/action_extensions.hpp"
#include "framework/views/view_tweens.hpp"
#include "ui/tabs/tab_toggle.hpp"
#include "ui/tabs/tab_view.hpp"

namespace vora {
namespace {

// The pointers are borrowed: OnEnable adds a marker and OnDisable must take it out before it is
// destroyed.
std::vector<UINotification*>& Listed() {
    static std::vector<UINotification*> listed;
    return listed;
}

Color Lerp(Color from, Color to, float t) {
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        // Rounds to the nearest step, halves away from zero: 10 to 20 at t 0.25 gives 12.5, stored
        // as 13. The clamp keeps the cast in range if t leaves 0 to 1.
        const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

double RealSeconds() {
    Engine* engine = Engine::Current();
    return engine ? engine->Loop().Time().unscaledTime : 0.0;
}

float RealDelta() {
    Engine* engine = Engine::Current();
    return engine ? static_cast<float>(engine->Loop().Time().unscaledDeltaTime) : 0.0f;
}

/// The first component T on the object or above it.
template <class T>
T* Above(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (T* found = at->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace

void AbstractUINotification::Awake() {
    if (ctaTarget) baseColor = ctaTarget->color;
    // Hidden from the start, without the pop: a marker shows only once it is switched on.
    if (RectTransform* target = Target()) target->SetLocalScale({0, 0});
    active = false;
    // Declared as true, so without this reset the first Activate would return at its guard and the
    // marker would stay hidden.
    showing = false;
    SceneView::Awake();
}

RectTransform* AbstractUINotification::Target() const {
    return rectTransform ? rectTransform : Object().GetComponent<RectTransform>();
}

void AbstractUINotification::Activate() {
    if (showing) return;
    active = true;
    showing = true;
    RectTransform* target = Target();
    if (!target) return;
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        target->SetLocalScale({1, 1});
        return;
    }
    // Drops a pop out that is still waiting or running; left alive, it would shrink the marker
    // again and clear `active`.
    tweens->Kill(target);
    tweens
        ->To([target] { return target->LocalScale(); }, [target](Vec2 s) { target->SetLocalScale(s); },
             Vec2{1, 1}, kScaleDuration)
        .SetUpdate(true)
        .SetTarget(target);
}

void AbstractUINotification::Deactivate() {
    if (!showing) return;
    showing = false;
    RectTransform* target = Target();
    TweenEngine* tweens = ViewTweens::Current();
    if (!target || !tweens) {
        if (target) target->SetLocalScale({0, 0});
        active = false;
        return;
    }
    tweens->Kill(target);
    // A seen marker that is not persistent keeps `active` for 1.0 s of delay plus 0.1 s of pop,
    // 1.1 s in all.
    tweens
        ->To([target] { return target->LocalScale(); }, [target](Vec2 s) { target->SetLocalScale(s); },
             Vec2{0, 0}, kScaleDuration)
        .SetDelay(HideDelay())
        .SetUpdate(true)
        .SetTarget(target)
        .OnComplete([this] { active = false; });
}

Color AbstractUINotification::PulseColor(double seconds) const {
    if (!uiColorConfig) return baseColor;
    // The factor rises from 0 to 1 and falls back within one second: 0.25 s gives 0.5, 0.5 s gives
    // 1 and 0.75 s gives 0.5 again.
    return Lerp(baseColor, uiColorConfig->Cta1Color(), PingPong(2.0 * seconds, 1.0f));
}

void AbstractUINotification::Update() {
    if (!ctaTarget) return;
    // A hidden marker keeps still, so a screen with nothing on it is a still screen.
    ctaTarget->color = active ? PulseColor(RealSeconds()) : baseColor;
}

void AbstractUINotification::OnDestroy() {
    // The pop's tweens hold the rectangle and this view.
    if (TweenEngine* tweens = ViewTweens::Current())
        if (RectTransform* target = Target()) tweens->Kill(target);
    SceneView::OnDestroy();
}

const std::vector<UINotification*>& UINotification::Notifications() {
    return Listed();
}

void UINotification::OnEnable() {
    auto& listed = Listed();
    if (std::find(listed.begin(), listed.end(), this) == listed.end()) listed.push_back(this);
    sinceCheck_ = 0.0f;
}

void UINotification::OnDisable() {
    auto& listed = Listed();
    listed.erase(std::remove(listed.begin(), listed.end(), this), listed.end());
}

TabType UINotification::GetTabType() {
    // The lookup runs once, also when it finds no tab view; moving the marker under another tab
    // later does not change the answer.
    if (!initialized_) {
        initialized_ = true;
        if (const TabView* tab = Above<TabView>(Object())) tabType_ = tab->tabType;
    }
    return tabType_;
}

// Compares against `isActive`, not `showing`: a marker that hid once seen does not pop in again on
// a repeated SetActive(true); it needs a SetActive(false) in between.
void UINotification::SetActive(bool on) {
    if (isActive && !on) Deactivate();
    if (!isActive && on) Activate();
    isActive = on;
}

void UINotification::Update() {
    ActionExtensions::Dispatch(OnFrame);
    sinceCheck_ += RealDelta();
    if (sinceCheck_ >= kVisibilityInterval) {
        // The overshoot is dropped, not carried over: with frames of 0.3 s the look comes at 0.6 s
        // and the count restarts at 0.
        sinceCheck_ = 0.0f;
        CheckVisibility();
    }
    AbstractUINotification::Update();
}

bool UINotification::OnScreen() const {
    const RectTransform* rect = Object().GetComponent<RectTransform>();
    Canvas* canvas = Above<Canvas>(Object());
    if (!rect || !canvas || !canvas->IsActiveAndEnabled()) return false;
    Canvas* root = canvas->RootCanvas();
    if (!root) return false;
    const Vec2 size = root->Size();
    const Vec2 at = rect->GetWorldRect().Center();
    return at.x >= 0 && at.x <= size.x && at.y >= 0 && at.y <= size.y;
}

void UINotification::CheckVisibility() {
    if (!OnScreen()) {
        // Leaving the screen clears the sighting, so a marker that is still on calls OnVisible
        // again when it returns.
        isVisible = false;
        return;
    }
    if (isActive && !isVisible) ActionExtensions::Dispatch(OnVisible);
    isVisible = true;
    if (!persistent) Deactivate();
}

const std::string& SkinNotification::SkinID() const {
    static const std::string none;
    return button ? button->itemID : none;
}

int SkinNotification::SkinCategoryIndex() const {
    return button ? button->categoryIndex : -1;
}

TabType TabNotification::GetTabType() {
    if (!initialized_) {
        initialized_ = true;
        if (const TabToggle* toggle = Above<TabToggle>(Object())) tabType_ = toggle->tabType;
    }
    return tabType_;
}

void TabNotification::Update() {
    const TabType tab = GetTabType();
    bool any = false;
    for (UINotification* marker : UINotification::Notifications())
        // The logical state: a marker that hid once seen still counts while its reason holds.
        if (marker->isActive && marker->GetTabType() == tab) any = true;
    // Both calls return early when the marker is already in that state, so making them each frame
    // does not restart the pop.
    if (any)
        Activate();
    else
        Deactivate();
    AbstractUINotification::Update();
}

}  // namespace vora

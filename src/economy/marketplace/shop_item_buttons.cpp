/*
 * Turns the state pushed by the mediators into what the two offers show: countdown or icon and
 * label, own or disabled colours. Awake records the authored background colour that
 * SetInteractable later restores, so `background` must be assigned before the button wakes. Update
 * raises OnFrame after the base update, and that drives the mediators' refresh.
 */
#include "economy/marketplace/shop_item_buttons.hpp"

#include <string>
#include <utility>

#include "economy/marketplace/remaining_time_parser.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/core/action_extensions.hpp"

namespace vora {
namespace {

/// Shows `text` with the countdown while time is left; `other` (icon or label) otherwise.
void ShowTime(UiText* text, SceneObject* other, float timeRemaining) {
    // The two are never shown together: 0.4 s still counts and reads "0m 1s ", while 0 or less
    // brings `other` back.
    const bool counting = timeRemaining > 0;
    if (text) {
        if (counting) text->text = RemainingTimeParser::Parse(timeRemaining);
        text->Object().SetActive(counting);
    }
    if (other) other->SetActive(!counting);
}

}  // namespace

void RewardedShopItemButton::Awake() {
    // Read before the base Awake, so a SetInteractable call made from there would already find the
    // authored colour.
    if (background) baseBackground_ = background->color;
    VoraButton::Awake();
}

void RewardedShopItemButton::Update() {
    VoraButton::Update();
    ActionExtensions::Dispatch(OnFrame);
}

void RewardedShopItemButton::SetData(int amount) {
    if (!currencyAmount) return;
    // Appended rather than "x" + text, which g++ 12's optimiser misreads as an overlong copy.
    std::string text = "x";
    text += std::to_string(amount);
    currencyAmount->text = std::move(text);
}

void RewardedShopItemButton::SetTime(float timeRemaining) {
    ShowTime(timeCounter, buttonIcon ? &buttonIcon->Object() : nullptr, timeRemaining);
}

void RewardedShopItemButton::SetInteractable(bool interactable) {
    VoraButton::SetInteractable(interactable);
    if (background) background->color = interactable ? baseBackground_ : disabledColor;
    if (!buttonIcon) return;
    // The first call stores the icon's colour before tinting it; without the flag, a second call
    // while disabled would store disabledColor as the base.
    if (!baseIconColorSet_) {
        baseIconColor = buttonIcon->color;
        baseIconColorSet_ = true;
    }
    buttonIcon->color = interactable ? baseIconColor : disabledColor;
}

void DailyShopItemButton::Awake() {
    if (background) baseBackground_ = background->color;
    VoraButton::Awake();
}

void DailyShopItemButton::Update() {
    VoraButton::Update();
    ActionExtensions::Dispatch(OnFrame);
}

void DailyShopItemButton::SetTime(float timeRemaining) {
    ShowTime(timeCounter, buttonText, timeRemaining);
}

void DailyShopItemButton::SetInteractable(bool interactable) {
    VoraButton::SetInteractable(interactable);
    if (background) background->color = interactable ? baseBackground_ : disabledColor;
}

}  // namespace vora

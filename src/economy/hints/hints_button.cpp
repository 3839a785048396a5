/*
 * Shows the price and the "on" look on whichever authored parts are set, and each frame sets the
 * breath target's scale, which returns to 1 once the call to action stops or the button takes no
 * presses.
 */
#include "economy/hints/hints_button.hpp"

#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

void HintsButton::SetHintPrice(int price) {
    if (hintPrice) hintPrice->text = std::to_string(price);
    if (hintPriceGO) hintPriceGO->SetActive(price > 0);
}

void HintsButton::SetActive(bool active) {
    if (activeGO) activeGO->SetActive(active);
}

void HintsButton::Update() {
    VoraButton::Update();
    if (!breathTarget) return;
    float scale = 1.0f;
    if (cta && Interactable()) {
        // In step with the rim: largest when the rim is fully lit.
        Engine* engine = Engine::Current();
        const double seconds = engine ? engine->Loop().Time().unscaledTime : 0.0;
        // A full breath lasts one second: the scale is 1.06 at 0.25 s, 1.12 at 0.5 s and 1 again
        // at 1 s.
        scale += kBreathStrength * PingPong(2.0 * seconds, 1.0f);
    }
    breathTarget->SetLocalScale({scale, scale});
}

}  // namespace vora

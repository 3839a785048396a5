#pragma once
// The small text that explains a conflict the first times one appears.
#include <string>

#include "engine/runtime/behaviour.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

class SceneObject;

/// Fades a localised explanation in and out.
class GameplayTutorialText : public Behaviour {
public:
    static constexpr float kShownAlpha = 0.75f;
    static constexpr float kFadeSeconds = 0.3f;

    UiText* text = nullptr;
    std::string localizationKey = "gameplay.conflict";
    bool shown = false;

    /// Sets the text, activates the object and fades it in.
    void Show();
    /// Fades the text out and deactivates the object at once.
    void Hide();

protected:
    void OnDestroy() override;
};

/// Fills `band` (the heads-up display's explanation band) with the explanation, hidden until a
/// conflict.
GameplayTutorialText& AddConflictText(SceneObject& band);

}  // namespace vora

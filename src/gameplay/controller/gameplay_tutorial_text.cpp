/*
 * Fades the conflict explanation in and out by tweening its label's alpha, or sets the alpha at
 * once when no tween engine is current. AddConflictText prepares a transparent label on an
 * inactive band; Show activates the band and refreshes the text before it fades in.
 */
#include "gameplay/controller/gameplay_tutorial_text.hpp"

#include "engine/runtime/scene_object.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "ui/kit/ui_labels.hpp"

namespace vora {

namespace {

void FadeTo(UiText* text, float alpha) {
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        text->SetAlpha(alpha);
        return;
    }
    // Ends the fade still running on this label; otherwise two tweens would write its alpha in the
    // same frames.
    tweens->Kill(text);
    tweens
        ->To([text] { return text->Alpha(); }, [text](float a) { text->SetAlpha(a); }, alpha,
             GameplayTutorialText::kFadeSeconds)
        .SetTarget(text);
}

}  // namespace

void GameplayTutorialText::Show() {
    shown = true;
    Object().SetActive(true);
    if (!text) return;
    text->text = VoraApi::GetLocalization(localizationKey);
    text->rightToLeft = VoraApi::IsRightToLeft();
    FadeTo(text, kShownAlpha);
}

void GameplayTutorialText::Hide() {
    shown = false;
    if (text) FadeTo(text, 0.0f);
    Object().SetActive(false);
}

void GameplayTutorialText::OnDestroy() {
    // The fade's lambdas hold the raw label pointer, so the tween must not outlast the label.
    if (TweenEngine* tweens = ViewTweens::Current(); tweens && text) tweens->Kill(text);
}

GameplayTutorialText& AddConflictText(SceneObject& band) {
    constexpr float kTextSize = 34.0f;
    auto& tutorial = band.AddComponent<GameplayTutorialText>();
    tutorial.text = &AddLabel(band, "", kTextSize, Color::White());
    // Two lines where a language needs them (German, Russian).
    tutorial.text->wrap = true;
    tutorial.text->SetAlpha(0.0f);
    band.SetActive(false);
    return tutorial;
}

}  // namespace vora

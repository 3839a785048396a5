/*
 * Fills and lays out the pop-up's texts, takes one answer and sees the pop-up through to its end.
 * Start writes the texts, applies the language's layout and waits for FadeOnScene. A click on
 * Accept or Decline goes through Answer, which stores the choice and tells the listeners, and then
 * SceneToLoad is requested. When FadeOnScene has loaded, Start's listener plays "Hide", and the
 * end of that clip destroys the root. Texts have to be filled before the layout is applied,
 * because the layout measures them.
 */
#include "services/consent/consent_screen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/platform/device_locale.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/unicode_text.hpp"
#include "engine/render/utf8.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "services/consent/consent_animator.hpp"
#include "services/consent/localization_manager.hpp"

namespace vora {

// True after a refusal too, since a refusal is stored as 0 and the key still exists.
bool ConsentScreen::AskedForConsent(const PreferencesStore& store) {
    return store.HasKey(CONSENT_PREF_KEY);
}

bool ConsentScreen::HasConsent(const PreferencesStore& store) {
    return store.HasKey(CONSENT_PREF_KEY) && store.GetInt(CONSENT_PREF_KEY) == 1;
}

bool ConsentScreen::SetHasConsent(PreferencesStore& store, bool consent) {
    return store.SetInt(CONSENT_PREF_KEY, consent ? 1 : 0);
}

std::string ConsentScreen::Region() {
    const std::optional<DeviceLocale> locale = ReadDeviceLocale();
    return locale ? locale->region : std::string();
}

void ConsentScreen::ResetStoredConsent(PreferencesStore& store) {
    store.DeleteKey(CONSENT_PREF_KEY);
}

// Languages without a branch keep empty fonts and unset options; for the unset options ApplyLayout
// falls back to the component's own values. Codes are compared exactly, so "zh" matches and
// "zh_CN" does not.
ConsentLayout ConsentScreen::LayoutFor(const std::string& language) const {
    ConsentLayout layout;
    if (language == "ar") {
        layout.fonts = {ArabRegular, ArabBold, ArabBold, ArabBold, ArabRegular, ArabBold};
        layout.subtextLineSpacing = 1.5f;
    } else if (language == "hi") {
        layout.fonts = {HindiLight, HindiRegular, HindiSemibold, HindiSemibold, HindiLight, HindiSemibold};
        layout.subtextLineSpacing = 1.3f;
        layout.acceptLowerCentre = true;
    } else if (language == "zh") {
        layout.fonts = {ChineseLight, ChineseRegular, ChineseBold, ChineseBold, ChineseLight, ChineseBold};
        layout.subtextLineSpacing = 1.5f;
        layout.subtextMinimumSize = 40.0f;
    } else if (language == "ja") {
        layout.subtextLineSpacing = 1.3f;
        layout.subtextMinimumSize = 36.0f;
    } else if (language == "ko") {
        // Korean takes the Korean faces; the Thai fonts have no Hangul.
        layout.fonts = {KoreanLight, KoreanMedium, KoreanBold, KoreanBold, KoreanLight, KoreanBold};
        layout.subtextLineSpacing = 1.5f;
    } else if (language == "th") {
        layout.fonts = {ThaiLight, ThaiRegular, ThaiMedium, ThaiMedium, ThaiLight, ThaiMedium};
        layout.subtextLineSpacing = 1.25f;
        layout.subtextMinimumSize = 30.0f;
    }
    return layout;
}

void ConsentScreen::Start() {
    // Taken before ApplyLayout overwrites it: languages with no spacing of their own get this
    // authored value back, also after a switch by ForceTestLanguage.
    subtextLineSpacing_ = Subtext ? Subtext->lineSpacing : 1.0f;
    FillTexts();
    ApplyLayout(LocalizationManager::GetCurrentLanguage());
    if (Engine* engine = Engine::Current()) {
        sceneLoads_ = engine->Scenes().SceneLoaded().AddListener([this](const std::string& scene) {
            if (scene != FadeOnScene) return;
            sceneLoads_.Disconnect();
            if (!PopupAnimator) return Dispose();
            hidden_ = PopupAnimator->Finished.AddListener([this](const std::string& clip) {
                // The same animator also plays "ConsentScreenDisappear", and the end of that clip
                // must leave the pop-up alive.
                if (clip == "Hide") Dispose();
            });
            PopupAnimator->Play("Hide");
        });
    }
    // The root has to outlive the change of scene, or it would be gone before the listener above
    // could play its clip.
    SceneObject& root = Object().Root();
    root.SetParent(nullptr);
    root.MarkSurviveSceneLoads();
}

void ConsentScreen::OnDestroy() {
    // Both listeners capture this, so they must not outlast the component. Resetting loading_
    // covers a pop-up destroyed before LoadAfterDelay reaches its end.
    sceneLoads_.Disconnect();
    hidden_.Disconnect();
    loading_.reset();
}

void ConsentScreen::FillTexts() {
    const std::string language = LocalizationManager::GetCurrentLanguage();
    auto set = [](UiText* text, const char* code) {
        if (text) text->text = LocalizationManager::GetMessage(code);
    };
    set(Title, "GDPR_TERMS");
    set(Subtext, "GDPR_TITLE2");
    set(Terms, "GDPR_TERMS");
    set(Privacy, "GDPR_POLICY");
    set(Decline, "GDPR_REJECT");
    if (Accept) {
        Accept->text =
            EncodeUtf8(UpperCase(DecodeUtf8(LocalizationManager::GetMessage("GDPR_ACCEPT")), language));
        Accept->alignment = TextAlign::Center;
        // Set anew on each fill, so the lower position ApplyLayout gives Hindi does not stick
        // after a change of language.
        Accept->verticalAlignment = VerticalAlign::Middle;
    }
}

// Measures on one line, as no wrap width is set. An empty text, a missing renderer or a failed
// measurement ends in the estimate: 5 letters at size 20 give 5 * 20 * 0.45 = 45.
float ConsentScreen::MeasuredWidth(const UiText& text) const {
    if (textMeasure && !text.text.empty()) {
        TextStyle style;
        style.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize)));
        style.direction = text.rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto;
        style.font = text.font;
        try {
            return static_cast<float>(textMeasure->Measure(text.text, style).width);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Consent] Cannot measure '") + text.Object().Name() + "': " + e.what());
        }
    }
    // Without a renderer: an estimate from the letters (not the bytes) at about half an em each.
    return static_cast<float>(DecodeUtf8(text.text).size()) * text.fontSize * 0.45f;
}

// Tries whole sizes from the minimum up to subtextMaximumSize. With 40 and 44 and a box that holds
// 42 at most, 44 fails, 42 fits, 43 fails, and 42 is set. If even the minimum overflows the box,
// the minimum is set all the same.
void ConsentScreen::FitSubtext(float minimum) {
    if (!Subtext) return;
    Subtext->fontSize = subtextMaximumSize;
    auto* rect = Subtext->Object().GetComponent<RectTransform>();
    if (!textMeasure || !rect || Subtext->text.empty()) return;
    const Vec2 box = rect->SizeDelta();
    auto fits = [&](int size) {
        TextStyle style;
        style.pixelSize = size;
        style.wrapWidth = std::max(1, static_cast<int>(box.x));
        style.lineSpacing = Subtext->lineSpacing;
        style.direction = Subtext->rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto;
        style.font = Subtext->font;
        try {
            const Size measured = textMeasure->Measure(Subtext->text, style);
            return measured.height <= box.y && measured.width <= box.x;
        } catch (const std::exception&) {
            // A failed measurement counts as fitting; when the first probe fails this way, the
            // largest size stays.
            return true;
        }
    };
    // The largest size that fits, found by halving; never below the language's minimum.
    int low = static_cast<int>(std::ceil(minimum));
    int high = static_cast<int>(subtextMaximumSize);
    if (fits(high)) return;
    while (low < high) {
        // Rounded up so that low moves on: with 42 and 43 left, rounding down would give 42 again
        // and the loop would not end.
        const int mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    Subtext->fontSize = static_cast<float>(low);
}

// Fonts, direction and line spacing are set first, because FitSubtext and MeasuredWidth read them
// from the texts.
void ConsentScreen::ApplyLayout(const std::string& language) {
    const ConsentLayout layout = LayoutFor(language);
    // Same order as ConsentLayout::fonts, since the two are matched by index.
    UiText* texts[] = {Title, Subtext, Terms, Privacy, Accept, Decline};
    const bool rightToLeft = language == "ar";
    for (std::size_t i = 0; i < 6; ++i) {
        if (!texts[i]) continue;
        texts[i]->font = layout.fonts[i];
        // Written for each language, so leaving Arabic turns right-to-left off again.
        texts[i]->rightToLeft = rightToLeft;
    }
    if (Subtext) Subtext->lineSpacing = layout.subtextLineSpacing.value_or(subtextLineSpacing_);
    if (Accept && layout.acceptLowerCentre) Accept->verticalAlignment = VerticalAlign::Bottom;
    FitSubtext(layout.subtextMinimumSize.value_or(subtextMinimumSize));
    // Underlines as wide as their texts are laid out, in the texts' fonts; the height is LineTerms'.
    const float height = LineTerms ? LineTerms->SizeDelta().y : 4.0f;
    const std::pair<RectTransform*, UiText*> lines[] = {
        {LineTerms, Terms}, {LinePrivacy, Privacy}, {LineDecline, Decline}};
    for (const auto& [line, text] : lines)
        if (line && text) line->SetSizeDelta({MeasuredWidth(*text), height});
}

void ConsentScreen::ForceTestLanguage() {
    // ForceLanguage keeps the old language when the new one has no messages, so the layout follows
    // GetCurrentLanguage and not the Language field.
    LocalizationManager::ForceLanguage(ToCode(Language));
    FillTexts();
    ApplyLayout(LocalizationManager::GetCurrentLanguage());
}

void ConsentScreen::Answer(bool consent) {
    // Set before the dispatch, so a listener that triggers a click handler finds the answer
    // already given.
    answered_ = true;
    if (preferences) {
        // Both or neither: a start after a crash asks again rather than keep half an answer.
        PreferencesStore::Transaction together(*preferences);
        const bool stored = SetHasConsent(*preferences, consent) && preferences->SetInt(kFirstBootKey, 1);
        if (!stored || !together.Commit())
            Log::Error("[Consent] The answer could not be stored; the next start asks again");
    }
    // Goes out even when storing failed or there is no store, so the listeners still get the
    // answer for this run.
    OnGivenConsent.Dispatch(consent);
}

void ConsentScreen::OnClick_Accept() {
    // The first answer counts: a Decline pressed while the pop-up fades changes nothing.
    if (answered_) return;
    Answer(true);
    if (ButtonAnimator) ButtonAnimator->Play("AcceptParticle");
    if (PopupAnimator) PopupAnimator->Play("ConsentScreenDisappear");
    // Opened before the routine starts, because the routine closes it once the load is requested.
    loading_.emplace();
    StartRoutine(LoadAfterDelay());
}

void ConsentScreen::OnClick_Reject() {
    if (answered_) return;
    Answer(false);
    if (PopupAnimator) PopupAnimator->Play("ConsentScreenDisappear");
    if (Engine* engine = Engine::Current()) engine->Scenes().LoadSceneAsync(SceneToLoad);
}

Routine ConsentScreen::LoadAfterDelay() {
    co_await WaitForSecondsRealtime(DELAY);
    if (Engine* engine = Engine::Current()) engine->Scenes().LoadSceneAsync(SceneToLoad);
    loading_.reset();
}

void ConsentScreen::OnClick_TermsAndService() {
    if (links) links->Open(TermsAndServiceLink);
}

void ConsentScreen::OnClick_PrivacyPolicy() {
    if (links) links->Open(PrivacyPolicyLink);
}

void ConsentScreen::Dispose() {
    SceneObject& root = Object().Root();
    if (!root.IsDestroyed()) root.Scenes().Destroy(root);
}

}  // namespace vora

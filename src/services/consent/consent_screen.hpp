#pragma once
// The consent pop-up shown before the main scene on a first start: it asks the player to accept
// or refuse personalised advertising, links to the terms of service and the privacy policy, stores
// the answer ("ads-consent", "first_boot") and loads the next scene. It lives on a root canvas that
// survives the scene change and fades away once the main scene has loaded.
#include <array>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"
#include "framework/utils/pending_work.hpp"
#include "services/consent/supported_languages.hpp"

namespace vora {

class ConsentAnimator;
class LinkOpener;
class PreferencesStore;
class RectTransform;
class TextRenderer;
class UiText;

/// What the pop-up's language asks of its texts (the pop-up's layout table).
struct ConsentLayout {
    /// Font files of Title, Subtext, Terms, Privacy, Accept and Decline; empty: the font chain.
    std::array<std::string, 6> fonts;
    std::optional<float> subtextLineSpacing;
    /// The smallest size the subtext shrinks to so that it fits its box.
    std::optional<float> subtextMinimumSize;
    /// Accept sits at the lower centre of its button (Devanagari's marks above the line need room).
    bool acceptLowerCentre = false;
};

/// The pop-up's component: its texts, underlines, animators and answers.
class ConsentScreen : public Behaviour {
public:
    static constexpr const char* CONSENT_PREF_KEY = "ads-consent";
    static constexpr const char* kFirstBootKey = "first_boot";
    static constexpr const char* kLanguageKey = "Language";

    /// An answer was stored (the key exists).
    static bool AskedForConsent(const PreferencesStore& store);
    /// The stored answer is consent (the key is 1).
    static bool HasConsent(const PreferencesStore& store);
    /// Stores 1 or 0; false when the store refuses.
    static bool SetHasConsent(PreferencesStore& store, bool consent);
    /// The device's region code ("BR"; empty when the device names none).
    static std::string Region();
    /// Forgets the stored answer, so the next start asks again.
    static void ResetStoredConsent(PreferencesStore& store);

    // Authoring data.
    float DELAY = 1.25f;
    std::string SceneToLoad = "Main";
    std::string FadeOnScene = "Main";
    UiText* Title = nullptr;
    UiText* Subtext = nullptr;
    UiText* Terms = nullptr;
    UiText* Privacy = nullptr;
    UiText* Accept = nullptr;
    UiText* Decline = nullptr;
    RectTransform* LineTerms = nullptr;
    RectTransform* LinePrivacy = nullptr;
    RectTransform* LineDecline = nullptr;
    ConsentAnimator* ButtonAnimator = nullptr;
    ConsentAnimator* PopupAnimator = nullptr;
    std::string TermsAndServiceLink;
    std::string PrivacyPolicyLink;
    // Font files, as the Debian font packages install them.
    std::string ArabBold = "NotoSansArabic-Bold.ttf";
    std::string ArabRegular = "NotoSansArabic-Regular.ttf";
    std::string HindiLight = "NotoSansDevanagari-Regular.ttf";
    std::string HindiRegular = "NotoSansDevanagari-Regular.ttf";
    std::string HindiSemibold = "NotoSansDevanagari-Bold.ttf";
    std::string KoreanLight = "NotoSansCJK-Regular.ttc";
    std::string KoreanBold = "NotoSansCJK-Bold.ttc";
    std::string KoreanMedium = "NotoSansCJK-Regular.ttc";
    std::string ThaiLight = "NotoSansThai-Regular.ttf";
    std::string ThaiRegular = "NotoSansThai-Regular.ttf";
    std::string ThaiMedium = "NotoSansThai-Bold.ttf";
    std::string ChineseLight = "NotoSansCJK-Regular.ttc";
    std::string ChineseRegular = "NotoSansCJK-Regular.ttc";
    std::string ChineseBold = "NotoSansCJK-Bold.ttc";
    /// The language ForceTestLanguage shows.
    SupportedLanguages Language = SupportedLanguages::en;
    /// The subtext's largest size; it shrinks to fit its box down to the layout's minimum.
    float subtextMaximumSize = 44.0f;
    float subtextMinimumSize = 30.0f;

    // What the platform lends.
    PreferencesStore* preferences = nullptr;
    LinkOpener* links = nullptr;
    /// Measures texts (underline widths, the subtext's size); without it the widths are estimated.
    TextRenderer* textMeasure = nullptr;

    /// Fires once, with the player's answer.
    Event<bool> OnGivenConsent;

    void OnClick_Accept();
    void OnClick_Reject();
    void OnClick_TermsAndService();
    void OnClick_PrivacyPolicy();
    /// Shows the texts in `Language`.
    void ForceTestLanguage();
    /// Destroys the pop-up's root object.
    void Dispose();

    /// The layout of a language code of the consent files.
    ConsentLayout LayoutFor(const std::string& language) const;
    /// True once the player has answered.
    bool Answered() const { return answered_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FillTexts();
    void ApplyLayout(const std::string& language);
    void Answer(bool consent);
    Routine LoadAfterDelay();
    float MeasuredWidth(const UiText& text) const;
    void FitSubtext(float minimum);

    bool answered_ = false;
    float subtextLineSpacing_ = 1.0f;
    Connection sceneLoads_;
    Connection hidden_;
    std::optional<PendingWork::Scope> loading_;
};

/// Takes a click on its object (a button of the pop-up).
class ConsentButton : public Behaviour, public PointerClickHandler {
public:
    std::function<void()> onClick;
    void OnPointerClick(const PointerEventData&) override {
        if (onClick) onClick();
    }
};

}  // namespace vora

/*
 * Builds the consent pop-up in code: a touch-catching backdrop, a centred panel with texts, links
 * and an accept button, and the clips that animate them. BuildConsentPopup creates the tree under
 * an inactive root, gives ConsentScreen its settings and pointers to the parts it drives, then
 * activates the root and plays the appearing clip. Buttons call back into the screen, and the
 * clips change scale, alpha and input flags through captured pointers, so all of these must live
 * as long as the tree.
 */
#include "services/consent/consent_popup.hpp"

#include <algorithm>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/graphic_raycaster.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "services/consent/consent_animator.hpp"
#include "services/consent/consent_screen.hpp"

namespace vora {
namespace {

// Colours of the panel; every text reads at 4.5:1 or better on what it is drawn on.
constexpr Color kPanel{250, 250, 252, 255};
constexpr Color kInk{34, 34, 48, 255};
constexpr Color kLink{36, 98, 204, 255};
constexpr Color kMuted{88, 88, 104, 255};
constexpr Color kButton{36, 98, 204, 255};
constexpr Color kButtonInk{255, 255, 255, 255};

constexpr float kPanelWidth = 960;
constexpr float kPanelHeight = 1560;
constexpr float kInset = 70;
constexpr float kLineHeight = 4;

// Blends each channel and rounds to nearest by adding 0.5 before the cast truncates: from 0 to 255
// at t = 0.5 gives 127.5 + 0.5 = 128. `t` must stay within 0 to 1, or a channel can leave the
// range of a byte.
Color Mix(Color a, Color b, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - x) * t + 0.5f);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Smooth start and stop: the slope is zero at both ends. Ease(0) = 0, Ease(0.25) is about 0.156,
// Ease(0.5) = 0.5 and Ease(1) = 1, so clips begin and end on exact values.
float Ease(float t) {
    return t * t * (3 - 2 * t);
}

// A rectangle of `size` whose top edge is `top` below the parent's top, centred across.
RectTransform& AddFromTop(SceneObject& parent, const std::string& name, float top, Vec2 size) {
    RectTransform& rect = AddRect(parent, name, {0.5f, 1}, {0.5f, 1});
    rect.SetSizeDelta(size);
    // The position is that of the rectangle's middle, measured up from the parent's top edge,
    // hence the minus sign and the half height. The title, 150 high at top 70, gets y = -70 - 75 =
    // -145.
    rect.SetAnchoredPosition({0, -top - size.y / 2});
    return rect;
}

UiText& AddText(SceneObject& object, float fontSize, Color colour, bool wrap) {
    UiText& text = object.AddComponent<UiText>();
    text.fontSize = fontSize;
    text.color = colour;
    text.alignment = TextAlign::Center;
    text.verticalAlignment = VerticalAlign::Middle;
    text.wrap = wrap;
    return text;
}

// A text that is a button, with its underline below the text (as wide as ConsentScreen measures it).
struct Link {
    UiText* text;
    RectTransform* line;
};

Link AddLink(SceneObject& panel, const std::string& name, float top, float fontSize, Color colour,
             std::function<void()> onClick) {
    SceneObject& button = AddFromTop(panel, name + "Button", top, {kPanelWidth - 2 * kInset, 96}).Object();
    // The whole row takes the touch, not only the letters.
    UiImage& hit = button.AddComponent<UiImage>();
    // Invisible but still a raycast target, unlike the underline below, which turns that off so it
    // cannot take touches meant for the row.
    hit.color = Color::Transparent();
    button.AddComponent<ConsentButton>().onClick = std::move(onClick);
    UiText& text = AddText(AddStretched(button, name).Object(), fontSize, colour, false);
    RectTransform& line = AddRect(button, "Line" + name, {0.5f, 0}, {0.5f, 0});
    line.SetSizeDelta({100, kLineHeight});
    // The line is anchored to the row's bottom edge, so this lifts it 14 units above that edge
    // whatever the row's height.
    line.SetAnchoredPosition({0, 14});
    UiImage& lineImage = line.Object().AddComponent<UiImage>();
    lineImage.color = colour;
    lineImage.raycastTarget = false;
    return {&text, &line};
}

}  // namespace

void BackgroundView::Awake() {
    // At least one band, so a zero or negative setting gives a single flat colour and no division
    // by zero.
    const int count = std::max(1, bands);
    for (int i = 0; i < count; ++i) {
        // `from` and `to` are fractions measured down from the top. With 4 bands, band 0 covers 0
        // to 0.25, which becomes anchors 0.75 to 1, and takes the colour at its middle, 0.125 of
        // the way from TopColor to BottomColor. The offsets of one unit make neighbours overlap,
        // so no gap shows between them.
        const float from = static_cast<float>(i) / static_cast<float>(count);
        const float to = static_cast<float>(i + 1) / static_cast<float>(count);
        // Band 0 at the top; anchors count from the bottom.
        RectTransform& band = AddRect(Object(), "Band", {0, 1 - to}, {1, 1 - from}, {0, -1}, {0, 1});
        UiImage& image = band.Object().AddComponent<UiImage>();
        image.color = Mix(TopColor, BottomColor, (from + to) / 2);
        // Bands leave touches to the backdrop's own transparent image.
        image.raycastTarget = false;
    }
}

ConsentScreen& BuildConsentPopup(SceneManager& scenes, const ConsentPopupSetup& setup) {
    SceneObject& root = scenes.CreateObject(kConsentPopupName);
    // Stays inactive until the screen has its settings, text pointers and animators, so the pop-up
    // is not switched on half wired.
    root.SetActive(false);
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kConsentSortingOrder;
    canvas.expand = true;
    root.AddComponent<GraphicRaycaster>();
    CanvasGroup& rootGroup = root.AddComponent<CanvasGroup>();

    // The backdrop takes every touch that misses the panel, so nothing below reacts.
    SceneObject& backdrop = AddStretched(root, "Background").Object();
    backdrop.AddComponent<UiImage>().color = Color::Transparent();
    backdrop.AddComponent<BackgroundView>();

    RectTransform& panelRect = AddRect(root, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f});
    panelRect.SetSizeDelta({kPanelWidth, kPanelHeight});
    SceneObject& panel = panelRect.Object();
    panel.AddComponent<UiImage>().color = kPanel;
    CanvasGroup& panelGroup = panel.AddComponent<CanvasGroup>();
    // The screen sits on the panel, above the buttons that hold references to it, while the
    // pop-up's animator sits on the root.
    ConsentScreen& screen = panel.AddComponent<ConsentScreen>();
    screen.preferences = setup.preferences;
    screen.links = setup.links;
    screen.textMeasure = setup.textMeasure;
    screen.SceneToLoad = setup.sceneToLoad;
    screen.FadeOnScene = setup.fadeOnScene;
    screen.TermsAndServiceLink = kTermsOfServiceAddress;
    screen.PrivacyPolicyLink = kPrivacyPolicyAddress;

    // 960 - 2 * 70 = 820 units of usable width, shared by the texts and the link rows.
    const float inner = kPanelWidth - 2 * kInset;
    screen.Title = &AddText(AddFromTop(panel, "Title", 70, {inner, 150}).Object(), 60, kInk, true);
    // The tops are fixed by hand, so a change of height must be checked against the next row. The
    // subtext ends at 250 + 640 = 890, before Terms at 920; Terms ends at 1016, before Privacy at
    // 1020; accept spans 1170 to 1310 and decline 1360 to 1456, inside the panel's 1560.
    RectTransform& subtext = AddFromTop(panel, "Subtext", 250, {inner, 640});
    screen.Subtext = &AddText(subtext.Object(), screen.subtextMaximumSize, kInk, true);
    screen.Subtext->lineSpacing = 1.1f;

    const Link terms =
        AddLink(panel, "Terms", 920, 40, kLink, [&screen] { screen.OnClick_TermsAndService(); });
    const Link privacy =
        AddLink(panel, "Privacy", 1020, 40, kLink, [&screen] { screen.OnClick_PrivacyPolicy(); });
    screen.Terms = terms.text;
    screen.LineTerms = terms.line;
    screen.Privacy = privacy.text;
    screen.LinePrivacy = privacy.line;

    SceneObject& accept = AddFromTop(panel, "AcceptButton", 1170, {640, 140}).Object();
    accept.AddComponent<UiImage>().color = kButton;
    accept.AddComponent<ConsentButton>().onClick = [&screen] { screen.OnClick_Accept(); };
    // The offsets inset the label by 20 at each side and 14 above and below, leaving 600 by 112 of
    // the 640 by 140 button.
    screen.Accept = &AddText(AddRect(accept, "Accept", {0, 0}, {1, 1}, {20, 14}, {-20, -14}).Object(), 52,
                             kButtonInk, false);

    const Link decline = AddLink(panel, "Decline", 1360, 40, kMuted, [&screen] { screen.OnClick_Reject(); });
    screen.Decline = decline.text;
    screen.LineDecline = decline.line;

    // The accept button swells and settles; the panel fades and shrinks away; the whole pop-up,
    // backdrop included, fades once the next scene shows and lets touches through at once.
    ConsentAnimator& buttonAnimator = accept.AddComponent<ConsentAnimator>();
    Transform* acceptTransform = accept.GetComponent<RectTransform>();
    buttonAnimator.AddClip("AcceptParticle", 0.3f, [acceptTransform](float t) {
        // Rises to the peak at half time and returns: scale 1 at t = 0, 1.06 at 0.25, 1.12 at 0.5
        // and 1 again at t = 1. Both halves meet at Ease(1), so there is no jump, and a clip cut
        // short still ends at normal size.
        const float swell = 1 + 0.12f * (t < 0.5f ? Ease(t * 2) : Ease((1 - t) * 2));
        acceptTransform->SetLocalScale({swell, swell});
    });
    // Separate from the button's animator because each plays one clip at a time: the button can
    // swell while the panel is disappearing.
    ConsentAnimator& popupAnimator = root.AddComponent<ConsentAnimator>();
    Transform* panelTransform = &panelRect;
    CanvasGroup* panelAlpha = &panelGroup;
    CanvasGroup* rootAlpha = &rootGroup;
    popupAnimator.AddClip("ConsentScreenAppear", 0.25f,
                          [panelAlpha](float t) { panelAlpha->alpha = Ease(t); });
    // If the appearing clip is still running, Play first takes it to full alpha and the fade
    // starts from there. The panel shrinks from 1 to 0.92.
    popupAnimator.AddClip("ConsentScreenDisappear", 0.3f, [panelAlpha, panelTransform](float t) {
        panelAlpha->alpha = 1 - Ease(t);
        // Set on every step, the first included, so the panel stops being interactable as soon as
        // the clip starts, not when it ends.
        panelAlpha->interactable = false;
        const float scale = 1 - 0.08f * Ease(t);
        panelTransform->SetLocalScale({scale, scale});
    });
    // Works on the root's group, not the panel's, so it leaves the panel's own alpha and scale as
    // the previous clip left them.
    popupAnimator.AddClip("Hide", 0.4f, [rootAlpha](float t) {
        rootAlpha->alpha = 1 - Ease(t);
        rootAlpha->blocksRaycasts = false;
        rootAlpha->interactable = false;
    });
    screen.ButtonAnimator = &buttonAnimator;
    screen.PopupAnimator = &popupAnimator;
    root.SetActive(true);
    // Play applies step 0 immediately, which sets the panel's alpha to 0 before this function
    // returns, so the panel does not start out opaque. The clip must already be added, or Play
    // only logs a warning.
    popupAnimator.Play("ConsentScreenAppear");
    return screen;
}

}  // namespace vora

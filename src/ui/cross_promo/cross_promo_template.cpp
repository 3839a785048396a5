#include "ui/cross_promo/cross_promo_template.hpp"

#include <string>

#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "ui/cross_promo/cross_promo_texts.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_parts.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {
namespace {

// Authoring values of the window, in canvas units of the 1080-wide reference canvas.
constexpr float kWindowWidth = 880;
constexpr float kWindowHeight = 1400;
constexpr float kTitleTop = 40;
constexpr float kTitleHeight = 150;
/// The picture of the interstitial placement is made 4:5.
constexpr float kPictureWidth = 760;
constexpr float kPictureHeight = 950;
constexpr float kPictureTop = 210;
constexpr float kPlayGap = 24;
constexpr float kPlayHeight = 150;
/// The frame around a banner's picture.
constexpr float kFrame = 8;

}  // namespace

CrossPromoBannerParts BuildCrossPromoBannerParts(SceneObject& holder) {
    CrossPromoBannerParts parts;
    SceneObject& content = AddStretched(holder, "Content").Object();
    AddPanel(content, PanelPalette::Game().raised, true);
    SceneObject& picture =
        AddRect(content, "Picture", {0, 0}, {1, 1}, {kFrame, kFrame}, {-kFrame, -kFrame}).Object();
    // White, so the picture shows in its own colours.
    parts.image = &AddImage(picture, Sprite{}, Color::White());
    parts.image->preserveAspect = true;
    parts.content = &content;
    content.SetActive(false);  // until the view's mediator gives it a game
    return parts;
}

WindowTemplate MakeCrossPromoWindowTemplate(UiSprites sprites, const UIColorConfig* config,
                                            bool rightToLeft) {
    return WindowTemplate::Of<CrossPromoWindow>([sprites, config,
                                                 rightToLeft](SceneObject& root) -> CrossPromoWindow& {
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        const PanelPalette& shades = PanelPalette::Game();
        root.GetComponent<RectTransform>()->SetSizeDelta({kWindowWidth, kWindowHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, shades.window, true);
        // A band of the accent colour along the top edge: the window's own mark.
        AddPanel(AddTopBand(root, "Accent", 0, 16).Object(), colors.cta1Color.ToColor());
        WindowTitleLook title;
        title.top = kTitleTop;
        title.height = kTitleHeight;
        title.fontSize = 64;
        AddWindowTitle(root, std::string(CrossPromoTexts::kTitle), title, colors.cta1Color.ToColor());

        // The whole promotion takes the press: the picture and the call to play under it.
        SceneObject& promotion = AddFixed(root, "Promotion", {0.5f, 1}, {0, -kPictureTop},
                                          {kPictureWidth, kPictureHeight + kPlayGap + kPlayHeight}, {0.5f, 1})
                                     .Object();
        promotion.SetActive(false);  // the view reads its fields when it is created
        SceneObject& content = AddStretched(promotion, "Content").Object();
        SceneObject& picture = AddTopBand(content, "Picture", 0, kPictureHeight).Object();
        UiImage& image = AddImage(picture, Sprite{}, Color::White(), true);
        image.preserveAspect = true;
        const Color plate = colors.cta1Color.ToColor();
        SceneObject& play = AddBottomBand(content, "Play", 0, kPlayHeight).Object();
        AddPanel(play, plate, true);
        AddLocalizedLabel(AddRect(play, "Text", {0, 0}, {1, 1}, {24, 0}, {-24, 0}).Object(),
                          std::string(CrossPromoTexts::kPlay), 60, InkOn(plate));
        AddCloseButton(root, sprites, colors.normalColor.ToColor());

        if (rightToLeft) MirrorWindow(root);
        auto& view = promotion.AddComponent<CrossPromoPlacementView>();
        view.placement = CrossPromoPlacement::Interstitial;
        view.content = &content;
        view.image = &image;
        content.SetActive(false);  // until the view's mediator gives it a game
        view.animationStrength = 0.03f;
        promotion.SetActive(true);
        return root.AddComponent<CrossPromoWindow>();
    });
}

}  // namespace vora

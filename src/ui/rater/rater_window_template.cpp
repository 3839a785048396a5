#include "ui/rater/rater_window_template.hpp"

#include <string>

#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/back/back_handler.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_parts.hpp"
#include "ui/rater/rater_texts.hpp"
#include "ui/rater/rater_views.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {
namespace {

// Authoring values of the layout, in canvas units of the 1080-wide reference canvas.
constexpr float kWidth = 880;
constexpr float kHeight = 900;
constexpr float kStarSize = 200;
constexpr float kButtonWidth = 560;
constexpr float kButtonHeight = 160;
constexpr float kButtonIcon = 88;
constexpr float kCloseSize = 110;
constexpr float kCloseInset = 20;

}  // namespace

WindowTemplate MakeRaterWindowTemplate(UiSprites sprites, const UIColorConfig* config, bool rightToLeft) {
    return WindowTemplate::Of<RaterWindow>([sprites, config, rightToLeft](SceneObject& root) -> RaterWindow& {
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        const PanelPalette& shades = PanelPalette::Game();
        const Color text = colors.normalColor.ToColor();
        const Color cta = colors.cta1Color.ToColor();
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, shades.window, true);
        WindowTitleLook title;
        title.top = 30;
        title.height = 160;
        title.fontSize = 64;
        AddWindowTitle(root, std::string(RaterTexts::kTitle), title, cta);

        SceneObject& star =
            AddFixed(root, "Star", {0.5f, 1}, {0, -220}, {kStarSize, kStarSize}, {0.5f, 1}).Object();
        AddIcon(star, sprites, "icon_star_filled", static_cast<int>(kStarSize), cta);

        UiText& message = AddLocalizedLabel(AddTopBand(root, "Message", 450, 170, 60).Object(),
                                            std::string(RaterTexts::kMessage), 48, text);
        message.wrap = true;

        // The rate button: a plate with a star and its text; the whole plate takes the touch.
        SceneObject& rate = AddRect(root, "Rate", {0.5f, 0}, {0.5f, 0}, {-kButtonWidth / 2, 70},
                                    {kButtonWidth / 2, 70 + kButtonHeight})
                                .Object();
        rate.SetActive(false);
        rate.AddComponent<CanvasGroup>();
        AddPanel(rate, cta, true);
        const Color ink = InkOn(cta);
        AddIcon(AddFixed(rate, "Icon", {0, 0.5f}, {40, 0}, {kButtonIcon, kButtonIcon}, {0, 0.5f}).Object(),
                sprites, "icon_star_filled", static_cast<int>(kButtonIcon), ink);
        AddLocalizedLabel(
            AddRect(rate, "Text", {0, 0}, {1, 1}, {40 + kButtonIcon + 20, 0}, {-30, 0}).Object(),
            std::string(RaterTexts::kRate), 54, ink);

        // Closing without rating: an icon at the top's end, as every window's close button.
        SceneObject& close =
            AddFixed(root, "Close", {1, 1}, {-kCloseInset, -kCloseInset}, {kCloseSize, kCloseSize}, {1, 1})
                .Object();
        close.SetActive(false);
        AddIcon(close, sprites, "icon_close", static_cast<int>(kCloseSize), text).raycastTarget = true;

        if (rightToLeft) MirrorWindow(root);
        // The buttons' views read their places when created: after the mirroring.
        rate.AddComponent<RateButton>();
        close.AddComponent<CloseRaterWindowButton>();
        // The back key declines, as the close button does.
        close.AddComponent<BackHandler>();
        rate.SetActive(true);
        close.SetActive(true);
        return root.AddComponent<RaterWindow>();
    });
}

}  // namespace vora

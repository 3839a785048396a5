#include "ui/quit/quit_window_template.hpp"

#include <string>

#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "ui/back/back_handler.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_parts.hpp"
#include "ui/quit/quit_game_texts.hpp"
#include "ui/quit/quit_game_views.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"
#include "ui/windows/close_window_button.hpp"
#include "ui/windows/sibling_order.hpp"

namespace vora {
namespace {

// Authoring values of the layout, in canvas units of the 1080-wide reference canvas.
constexpr float kWidth = 880;
constexpr float kHeight = 700;
constexpr float kButtonWidth = 600;
constexpr float kButtonHeight = 150;
constexpr float kQuitBottom = 260;
constexpr float kCancelBottom = 70;

/// A button plate of `color` with a centred label in the ink that reads on it.
SceneObject& AddTextButton(SceneObject& root, const char* name, float bottom, Color color,
                           std::string_view key) {
    SceneObject& button =
        AddFixed(root, name, {0.5f, 0}, {0, bottom}, {kButtonWidth, kButtonHeight}, {0.5f, 0}).Object();
    button.SetActive(false);  // the buttons read their fields when they are created
    button.AddComponent<CanvasGroup>();
    AddPanel(button, color, true);
    AddLocalizedLabel(AddRect(button, "Text", {0, 0}, {1, 1}, {24, 0}, {-24, 0}).Object(), std::string(key),
                      56, InkOn(color));
    return button;
}

}  // namespace

WindowTemplate MakeQuitGameWindowTemplate(UiSprites sprites, const UIColorConfig* config, bool rightToLeft) {
    return WindowTemplate::Of<QuitGameWindow>([sprites, config,
                                               rightToLeft](SceneObject& root) -> QuitGameWindow& {
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, PanelPalette::Game().window, true);
        // Room for two lines where a language needs them.
        WindowTitleLook title;
        title.top = 50;
        title.height = 170;
        title.fontSize = 64;
        AddWindowTitle(root, std::string(QuitGameTexts::kTitle), title, colors.cta1Color.ToColor());

        SceneObject& quit =
            AddTextButton(root, "Quit", kQuitBottom, colors.cta1Color.ToColor(), QuitGameTexts::kQuit);
        SceneObject& cancel =
            AddTextButton(root, "Cancel", kCancelBottom, PanelPalette::Game().raised, QuitGameTexts::kCancel);
        AddCloseButton(root, sprites, colors.normalColor.ToColor());

        if (rightToLeft) MirrorWindow(root);
        quit.AddComponent<CloseAppButton>();
        quit.SetActive(true);
        cancel.AddComponent<CloseWindowButton>();
        cancel.SetActive(true);
        return root.AddComponent<QuitGameWindow>();
    });
}

TryQuitGameButon& AddQuitGameBackButton(SceneObject& screen) {
    SceneObject& object = AddStretched(screen, "QuitGameBack").Object();
    SetSiblingIndex(object, 0);
    auto& button = object.AddComponent<TryQuitGameButon>();
    object.AddComponent<BackHandler>();
    return button;
}

}  // namespace vora

#include "economy/spin/spin_window_template.hpp"

#include <string>

#include "economy/spin/spin_config.hpp"
#include "economy/spin/spin_double_button.hpp"
#include "economy/spin/spin_needle.hpp"
#include "economy/spin/spin_texts.hpp"
#include "economy/spin/spin_window.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_parts.hpp"
#include "ui/utils/arc_layout.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"
#include "ui/windows/close_window_button.hpp"

namespace vora {
namespace {

// Authoring values of the layout, in canvas units.
constexpr float kWidth = 960;
constexpr float kHeight = 1480;
constexpr float kWheelSize = 740;
constexpr float kWheelTop = 270;
/// How far the needle's tip reaches into the wheel.
constexpr float kNeedleReach = 40;
constexpr float kPrizeRadius = 240;
constexpr float kNeedleSize = 170;
constexpr float kButtonWidth = 600;
constexpr float kButtonHeight = 150;
constexpr float kIconSize = 90;
/// The first label's angle: with the wheel at firstPrizeOffset (30) it stands under the needle (90).
constexpr float kFirstLabelAngle = 60;

/// A button of class B centred `bottom` above the window's lower edge: a plate, an icon, its text.
template <class B>
B& AddButton(SceneObject& parent, const std::string& name, float bottom, Color plate,
             const UiSprites& sprites, const std::string& icon, Color iconTint, const std::string& textKey,
             Color ink) {
    RectTransform& rect = AddRect(parent, name, {0.5f, 0}, {0.5f, 0}, {-kButtonWidth / 2, bottom},
                                  {kButtonWidth / 2, bottom + kButtonHeight});
    SceneObject& object = rect.Object();
    object.AddComponent<CanvasGroup>();
    AddPanel(object, plate, true);
    RectTransform& iconRect =
        AddRect(object, "Icon", {0, 0.5f}, {0, 0.5f}, {40, -kIconSize / 2}, {40 + kIconSize, kIconSize / 2});
    AddIcon(iconRect.Object(), sprites, icon, static_cast<int>(kIconSize), iconTint);
    RectTransform& textRect = AddRect(object, "Text", {0, 0}, {1, 1}, {150, 0}, {-30, 0});
    AddLocalizedLabel(textRect.Object(), textKey, kButtonHeight * 0.32f, ink);
    return object.AddComponent<B>();
}

}  // namespace

WindowTemplate MakeSpinWindowTemplate(UiSprites sprites, const UIColorConfig* config, bool rightToLeft) {
    return WindowTemplate::Of<SpinWindow>([sprites, config, rightToLeft](SceneObject& root) -> SpinWindow& {
        const UIColorConfig& colors = config ? *config : UIColor::SharedPalette();
        const Color text = colors.normalColor.ToColor();
        const Color cta = colors.cta1Color.ToColor();
        const Color accent = colors.accentColor.ToColor();
        root.GetComponent<RectTransform>()->SetSizeDelta({kWidth, kHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches so that nothing below the window reacts to them.
        AddPanel(root, PanelPalette::Game().window, true);

        // No close button: the window closes with its continue button once the wheel has stopped.
        WindowTitleLook title;
        title.top = 40;
        title.height = 110;
        title.closeButton = false;
        AddWindowTitle(root, SpinTexts::kTitle, title, cta);

        RectTransform& wheel =
            AddFixed(root, "Wheel", {0.5f, 1}, {0, -kWheelTop - kWheelSize / 2}, {kWheelSize, kWheelSize});
        AddIcon(wheel.Object(), sprites, "spin_wheel", static_cast<int>(kWheelSize), Color::White());
        SceneObject& ring = AddFixed(wheel.Object(), "Prizes", {0.5f, 0.5f}, {0, 0}, {0, 0}).Object();
        std::vector<SpinPrize*> prizes;
        for (int i = 0; i < SpinConfig::kWheelSectors; ++i) {
            SceneObject& label =
                AddFixed(ring, "Prize" + std::to_string(i + 1), {0.5f, 0.5f}, {0, 0}, {220, 90}).Object();
            // White digits read on every sector's deep colour.
            SpinPrize& prize = label.AddComponent<SpinPrize>();
            prize.amountText = &AddLabel(label, "", 68, Color::White());
            prizes.push_back(&prize);
        }

        // The needle hangs over the wheel's top, turning about its round head.
        RectTransform& needleRect =
            AddFixed(root, "Needle", {0.5f, 1}, {0, -kWheelTop - kNeedleReach + kNeedleSize * 0.75f},
                     {kNeedleSize, kNeedleSize}, {0.5f, 0.75f});
        AddIcon(needleRect.Object(), sprites, "spin_needle", static_cast<int>(kNeedleSize), accent);
        SpinNeedle& needle = needleRect.Object().AddComponent<SpinNeedle>();
        needle.wheel = &wheel;

        SpinDoubleButton& doubleButton =
            AddButton<SpinDoubleButton>(root, "Double", 250, accent, sprites, "icon_coin",
                                        colors.currency.ToColor(), SpinTexts::kDouble, InkOn(accent));
        // Wide enough for the longest word of the tables.
        RectTransform& adRect = AddRect(doubleButton.Object(), "Ad", {1, 1}, {1, 1}, {-150, -50}, {10, 20});
        AddLocalizedLabel(adRect.Object(), SpinTexts::kAdBadge, 32, InkOn(accent));
        doubleButton.adIcon = &adRect.Object();

        const Color plate = MixOpaque(PanelPalette::Game().window, text, 0.16f);
        SceneObject& continueObject = AddRect(root, "Continue", {0.5f, 0}, {0.5f, 0}, {-kButtonWidth / 2, 60},
                                              {kButtonWidth / 2, 60 + kButtonHeight})
                                          .Object();
        AddPanel(continueObject, plate, true);
        RectTransform& continueIcon = AddRect(continueObject, "Icon", {0, 0.5f}, {0, 0.5f},
                                              {40, -kIconSize / 2}, {40 + kIconSize, kIconSize / 2});
        AddIcon(continueIcon.Object(), sprites, "icon_play", static_cast<int>(kIconSize), InkOn(plate));
        AddLocalizedLabel(AddRect(continueObject, "Text", {0, 0}, {1, 1}, {150, 0}, {-30, 0}).Object(),
                          SpinTexts::kContinue, kButtonHeight * 0.32f, InkOn(plate));
        continueObject.AddComponent<CloseWindowButton>();
        // The back key continues once the wheel has stopped; while it turns the button is hidden,
        // its handler with it, and the dimming layer ignores the key, so the turn and its prize stay.
        continueObject.AddComponent<CloseWindowBackHandler>();

        if (rightToLeft) MirrorWindow(root);
        // Laid out after mirroring: each label keeps its sector, whichever way the window reads.
        ArcLayout& layout = ring.AddComponent<ArcLayout>();
        layout.radius = kPrizeRadius;
        layout.angleOffset = kFirstLabelAngle;
        layout.Layout();

        SpinWindow& window = root.AddComponent<SpinWindow>();
        window.spinWheel = &wheel;
        window.needle = &needle;
        window.spinPrizes = prizes;
        window.continueButton = &continueObject;
        window.doubleButton = &doubleButton;
        return window;
    });
}

}  // namespace vora

#include "gameplay/hud/gameplay_hud.hpp"

#include <cstdint>
#include <string>

#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "gameplay/flow/gameplay_safe_area.hpp"
#include "gameplay/hud/gameplay_continue_button.hpp"
#include "gameplay/hud/gameplay_star.hpp"
#include "gameplay/hud/gameplay_stars_view.hpp"
#include "gameplay/hud/gameplay_tools.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "gameplay/hud/hud_texts.hpp"
#include "gameplay/hud/level_number_view.hpp"
#include "gameplay/hud/restart_button.hpp"
#include "gameplay/hud/tutorial_caption_view.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/settings/settings_views.hpp"
#include "ui/settings/settings_window_template.hpp"
#include "ui/tabs/bottom_bar.hpp"
#include "ui/utils/ui_color.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {
namespace {

constexpr int kMaxStars = 3;
constexpr float kStarSize = 96.0f;
constexpr float kStarSpacing = 112.0f;
constexpr float kLevelNameSize = 64.0f;
constexpr float kLevelNameWidth = 200.0f;
constexpr float kCounterSize = 48.0f;
constexpr float kCounterWidth = 160.0f;
constexpr float kCaptionSize = 48.0f;
constexpr float kPromptSize = 52.0f;
constexpr float kButtonIcon = 84.0f;
// Texts over the board sit on plates of the screen's shade, so they read on any board colour.
constexpr std::uint8_t kPlateAlpha = 217;

void BuildTopRow(SceneObject& root, GameplayHud& hud, const UiSprites& sprites, const PanelPalette& panels,
                 const UIColorConfig& palette) {
    SceneObject& row = AddTopBand(root, "TopRow", 0, GameplayHudLayout::kTopRow).Object();
    AddPanel(row, panels.screen.WithAlpha(kPlateAlpha));
    hud.topRow = &row;

    SceneObject& name = AddFixed(row, "LevelNumber", {0, 0.5f}, {GameplayHudLayout::kMargin, 0},
                                 {kLevelNameWidth, kMinTouchSize}, {0, 0.5f})
                            .Object();
    AddLabel(name, "", kLevelNameSize, palette.normalColor.ToColor(), TextAlign::Left);
    hud.levelNumber = &name.AddComponent<LevelNumberView>();

    // Beside the level's name: the lit destinations of the level ("3/5").
    SceneObject& counter =
        AddFixed(row, "LitCounter", {0, 0.5f}, {GameplayHudLayout::kMargin + kLevelNameWidth, 0},
                 {kCounterWidth, kMinTouchSize}, {0, 0.5f})
            .Object();
    LitCounterView& litCounter = counter.AddComponent<LitCounterView>();
    litCounter.text = &AddLabel(counter, "", kCounterSize, palette.normalColor.ToColor(), TextAlign::Left);
    hud.litCounter = &litCounter;

    SceneObject& stars =
        AddFixed(row, "Stars", {0.5f, 0.5f}, {0, 0}, {kStarSpacing * kMaxStars, kStarSize}).Object();
    const Color dim = palette.normalColor.ToColor().WithAlpha(150);
    const Color lit = palette.currency.ToColor();
    const Sprite empty = sprites.Get("icon_star_empty", static_cast<int>(kStarSize));
    const Sprite filled = sprites.Get("icon_star_filled", static_cast<int>(kStarSize));
    for (int i = 0; i < kMaxStars; ++i) {
        // Centred over the shown stars: a level with fewer stars hides the last ones, so the row
        // is laid out for the usual three and the shown ones stay in their place.
        const float x = (static_cast<float>(i) - (kMaxStars - 1) / 2.0f) * kStarSpacing;
        SceneObject& star =
            AddFixed(stars, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, {x, 0}, {kStarSize, kStarSize})
                .Object();
        SceneObject& image = AddStretched(star, "Image").Object();
        AddImage(image, empty, dim);
        auto& behaviour = star.AddComponent<GameplayStar>();
        behaviour.activeSprite = filled;
        behaviour.inactiveSprite = empty;
        behaviour.activeColor = lit;
        behaviour.inactiveColor = dim;
    }
    hud.stars = &stars.AddComponent<GameplayStarsView>();
}

void BuildButtons(SceneObject& root, GameplayHud& hud, const UiSprites& sprites, const PanelPalette& panels,
                  const UIColorConfig& palette) {
    RectTransform& buttons = AddRect(root, "Buttons", {0, 0}, {1, 0}, {0, 0}, {0, 0});
    buttons.SetPivot({0.5f, 0.5f});
    buttons.SetSizeDelta({0, GameplayHudLayout::kButtonsBand});
    buttons.SetAnchoredPosition({0, GameplayUIView::kHiddenY});
    buttons.SetLocalScale({0, 0});

    SceneObject& restart =
        AddFixed(buttons.Object(), "RestartButton", {0, 0.5f}, {GameplayHudLayout::kMargin, 0},
                 {kMinTouchSize, kMinTouchSize}, {0, 0.5f})
            .Object();
    restart.AddComponent<CanvasGroup>();
    AddPanel(restart, panels.panel, true);
    SceneObject& icon = AddFixed(restart, "Icon", {0.5f, 0.5f}, {0, 0}, {kButtonIcon, kButtonIcon}).Object();
    AddIcon(icon, sprites, "icon_restart", static_cast<int>(kButtonIcon), palette.normalColor.ToColor());
    hud.restart = &restart.AddComponent<RestartButton>();

    // Undo and redo in the band between the gear and the hint button (which takes the band's end,
    // GameplayHudLayout::kEndWidth), redo nearer the end: the band mirrors with the reading direction.
    auto tool = [&](const char* name, const char* iconName, float x) -> SceneObject& {
        SceneObject& button =
            AddFixed(buttons.Object(), name, {1, 0.5f}, {x, 0}, {kMinTouchSize, kMinTouchSize}, {1, 0.5f})
                .Object();
        button.AddComponent<CanvasGroup>();
        AddPanel(button, panels.panel, true);
        SceneObject& image =
            AddFixed(button, "Icon", {0.5f, 0.5f}, {0, 0}, {kButtonIcon, kButtonIcon}).Object();
        AddIcon(image, sprites, iconName, static_cast<int>(kButtonIcon), palette.normalColor.ToColor());
        return button;
    };
    const float redoX =
        -GameplayHudLayout::kMargin - GameplayHudLayout::kEndWidth - GameplayHudLayout::kMargin;
    hud.undo = &tool("UndoButton", "icon_undo", redoX - kMinTouchSize - GameplayHudLayout::kMargin)
                    .AddComponent<UndoButton>();
    hud.redo = &tool("RedoButton", "icon_redo", redoX).AddComponent<RedoButton>();

    hud.ui->buttons = &buttons;
}

void BuildContinuePrompt(SceneObject& root, GameplayHud& hud, const PanelPalette& panels,
                         const UIColorConfig& palette) {
    // The whole tab: down over the bottom bar's place too, which the bar covers when it shows.
    SceneObject& prompt =
        AddRect(root, "ContinuePrompt", {0, 0}, {1, 1}, {0, -BottomBar::kGameplayHeight}, {0, 0}).Object();
    SceneObject& button = AddStretched(prompt, "GameplayContinueButton").Object();
    // Zero alpha keeps the board visible under a plate that covers the whole tab.
    AddPanel(button, Color{0, 0, 0, 0}, true);
    // The prompt's bottom edge lies the bar's height below the content. Adding that height back
    // places the label by kShownY from the content's own bottom edge.
    SceneObject& label =
        AddFixed(prompt, "Prompt", {0.5f, 0}, {0, BottomBar::kGameplayHeight + GameplayUIView::kShownY},
                 {840, kMinTouchSize})
            .Object();
    AddPanel(label, panels.screen.WithAlpha(kPlateAlpha));
    AddLocalizedLabel(AddStretched(label, "Text").Object(), HudTexts::kContinue, kPromptSize,
                      palette.normalColor.ToColor());
    auto& continueButton = button.AddComponent<GameplayContinueButton>();
    // The press shows on the prompt's text, not on the invisible plate.
    continueButton.animationTarget = label.GetComponent<RectTransform>();
    hud.continueButton = &continueButton;
    hud.ui->continuePrompt = &prompt;
}

}  // namespace

GameplayHud BuildGameplayHud(SceneObject& content, const UiSprites& sprites, SceneObject* currency,
                             bool rightToLeft, const PanelPalette& panels, const UIColorConfig* config) {
    const UIColorConfig& palette = config ? *config : UIColor::SharedPalette();
    GameplayHud hud;
    // Built inactive, so every view reads its fields when it is created.
    SceneObject& root = AddStretched(content, "GameplayUI").Object();
    root.SetActive(false);
    hud.root = &root;
    hud.ui = &root.AddComponent<GameplayUIView>();

    BuildTopRow(root, hud, sprites, panels, palette);
    // The counter comes placed for the reader's direction already.
    if (rightToLeft) MirrorHorizontally(*hud.topRow);
    // Over the row's plate, at the same place (the row spans the content's top).
    if (currency) currency->SetParent(hud.topRow);

    // The caption's plate joins the top row's; both fade with the caption's group.
    SceneObject& caption =
        AddTopBand(root, "Caption", GameplayHudLayout::kTopRow, GameplayHudLayout::kCaption).Object();
    caption.AddComponent<CanvasGroup>().alpha = 0.0f;
    AddPanel(caption, panels.screen.WithAlpha(kPlateAlpha));
    SceneObject& captionLabel = AddRect(caption, "Text", {0, 0}, {1, 1}, {GameplayHudLayout::kMargin, 0},
                                        {-GameplayHudLayout::kMargin, 0})
                                    .Object();
    UiText& captionText = AddLocalizedLabel(captionLabel, "", kCaptionSize, palette.normalColor.ToColor());
    hud.caption = &caption.AddComponent<TutorialCaptionView>();
    hud.caption->text = &captionText;

    BuildButtons(root, hud, sprites, panels, palette);
    if (rightToLeft) MirrorHorizontally(hud.ui->buttons->Object());
    BuildContinuePrompt(root, hud, panels, palette);
    hud.ui->continuePrompt->SetActive(false);

    root.SetActive(true);
    // The gear sits in the band beside restart and comes and goes with it; in a right-to-left
    // language it moves with the band, its icon unmirrored.
    SettingsButton& gear = AddSettingsButton(hud.ui->buttons->Object(), sprites, kMinTouchSize);
    RectTransform& gearRect = *gear.Object().GetComponent<RectTransform>();
    gearRect.SetAnchoredPosition({2 * GameplayHudLayout::kMargin + kMinTouchSize, 0});
    if (rightToLeft) MirrorRect(gearRect);
    hud.settings = &gear;

    // The level is laid out between the bands.
    SceneObject& levelArea = AddRect(content, "GameplaySafeArea", {0, 0}, {1, 1},
                                     {GameplayHudLayout::kLevelMargin, GameplayHudLayout::kBottom},
                                     {-GameplayHudLayout::kLevelMargin, -GameplayHudLayout::kTop})
                                 .Object();
    hud.levelArea = &levelArea.AddComponent<GameplaySafeArea>();
    hud.explanation =
        &AddTopBand(content, "ConflictText", GameplayHudLayout::kTopRow + GameplayHudLayout::kCaption,
                    GameplayHudLayout::kExplanation, GameplayHudLayout::kMargin)
             .Object();
    return hud;
}

}  // namespace vora

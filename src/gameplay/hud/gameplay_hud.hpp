#pragma once
// Builds the gameplay tab's heads-up display into the tab's content (between the bars, inside the
// safe area), above the board's picture:
//
//   top row       level name at the left, the level's stars in the middle, the tab's currency
//                 counter (built with the main screens, moved onto the row's plate) at the right
//                 (the other way round in a right-to-left language)
//   ... the board: the level area, the room the level is laid out in, from the top row down to
//       the button band ...
//   caption       the tutorial level's caption, on its plate over the board's top
//   explanation   room for the conflict explanation (filled by the controller's AddConflictText),
//                 on the board's top under the caption
//   buttons       the restart button and the settings gear at the left, undo and redo after them;
//                 the band's end (kEndWidth) is kept for the hint button, which places itself there
//
// After a win the buttons drop away and the continue prompt covers the whole tab.
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/tabs/main_screens.hpp"

namespace vora {

class GameplayContinueButton;
class GameplaySafeArea;
class GameplayStarsView;
class GameplayUIView;
class LevelNumberView;
class LitCounterView;
class RedoButton;
class RestartButton;
class SceneObject;
class SettingsButton;
class TutorialCaptionView;
class UndoButton;
class UIColorConfig;

/// Bands of the heads-up display, canvas units from the content's edges.
struct GameplayHudLayout {
    static constexpr float kTopRow = kGameplayTopRowHeight;
    static constexpr float kCaption = 84.0f;
    static constexpr float kExplanation = 76.0f;
    /// Height of the button band (the buttons and the hint button with their rim).
    static constexpr float kButtonsBand = kMinTouchSize + 20.0f;
    /// From the content's top to the board's room: the top row only. The caption and the
    /// explanation lie on plates over the board's top, so the largest boards keep their width.
    static constexpr float kTop = kTopRow;
    /// Width kept at the band's end for the hint button (there it shows the bulb and the price);
    /// undo and redo sit between it and the gear.
    static constexpr float kEndWidth = 360.0f;
    /// From the content's bottom to the board's room: the top of the shown button band.
    static constexpr float kBottom = GameplayUIView::kShownY + kButtonsBand / 2;
    /// Side margin of texts and buttons.
    static constexpr float kMargin = 32.0f;
    /// Between the level and the sides of the content.
    static constexpr float kLevelMargin = 24.0f;
};

/// The built display.
struct GameplayHud {
    SceneObject* root = nullptr;
    SceneObject* topRow = nullptr;
    GameplayUIView* ui = nullptr;
    GameplayStarsView* stars = nullptr;
    LevelNumberView* levelNumber = nullptr;
    RestartButton* restart = nullptr;
    UndoButton* undo = nullptr;
    RedoButton* redo = nullptr;
    LitCounterView* litCounter = nullptr;
    /// The gear of the button band (the gameplay tab has no top bar).
    SettingsButton* settings = nullptr;
    GameplayContinueButton* continueButton = nullptr;
    TutorialCaptionView* caption = nullptr;
    /// The room of the level between the bands; it reports itself to VoraApi once its
    /// `relativeTo` names the tab's screen.
    GameplaySafeArea* levelArea = nullptr;
    /// The band kept for the conflict explanation, under the caption.
    SceneObject* explanation = nullptr;
};

/// Builds the display under `content` (the gameplay tab's content object); `currency`, the tab's
/// counter, joins the top row. With `rightToLeft` the top row and the button band are mirrored for a
/// right-to-left reader (level name at the right, restart and the gear at the right); the board is
/// not.
GameplayHud BuildGameplayHud(SceneObject& content, const UiSprites& sprites, SceneObject* currency = nullptr,
                             bool rightToLeft = false, const PanelPalette& panels = PanelPalette::Game(),
                             const UIColorConfig* palette = nullptr);

}  // namespace vora

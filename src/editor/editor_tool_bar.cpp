/*
 * Builds the editor's canvas once, then keeps its colours and texts in step with the session's
 * controller. Build makes the canvas, attaches the behaviour and has BuildContent lay out the tool
 * bar and the plate under the grid, storing pointers to the images, texts and buttons that change
 * later. Presses go out through the session's panel and set nothing here; LateUpdate reads the
 * tool, the colour, the undo state and the drawing's problems back from the controller and shows
 * them. Layout is in canvas units, which Scale turns into the screen pixels that the grid and the
 * file tools are placed by.
 */
#include "editor/editor_tool_bar.hpp"

#include <cmath>

#include "editor/editor_session.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/root_canvas.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"

namespace vora {
namespace {

using L = EditorPanelLayout;

// The rows have to fit the tool bar: a margin of 16, two kind rows of 160 and the colour row of
// 110 make 446 of the 450 units in kToolBar.
constexpr float kKindRow = 160;
constexpr float kColourRow = 110;
constexpr float kPicture = 96;
constexpr float kSwatch = 84;
// Eight kinds in rows of four make two rows, and BuildColourRow counts on exactly two when it
// places itself below them.
constexpr int kKindsPerRow = 4;
constexpr std::uint8_t kDisabledAlpha = 140;
// The kinds in the tool bar's order: the plain tile first, the multicolour shapes last.
constexpr EditorTileType kToolOrder[] = {
    EditorTileType::Standard, EditorTileType::Source,      EditorTileType::Destination,
    EditorTileType::Wifi,     EditorTileType::ForcedColor, EditorTileType::Star,
    EditorTileType::Bridge,   EditorTileType::Crossroads,
};
const Color kTileFace{45, 52, 66, 255};
const Color kPlainLines{190, 196, 208, 255};

// The open sides a kind's picture shows, and the sprite drawn for them unturned (the interface
// does not turn pictures): the sides are turned until the sprite needs no angle.
std::optional<EditorSprite> PictureLines(const LevelEditorGraphicsProvider& graphics, EditorTileType kind) {
    // Neighbouring entries are neighbouring sides, so true at 0 and 2 is a straight through the
    // tile. The kinds that end a line get one open side instead, and the two multicolour shapes
    // all four.
    std::array<bool, 4> open{true, false, true, false};
    if (kind == EditorTileType::Source || kind == EditorTileType::Destination || kind == EditorTileType::Wifi)
        open = {true, false, false, false};
    if (kind == EditorTileType::Bridge || kind == EditorTileType::Crossroads) open = {true, true, true, true};
    // Tries each turn of the sides with each of the four bridge values and takes the first sprite
    // that needs no angle. A straight is back at its start after two turns, so its last two rounds
    // repeat the first two.
    for (int turn = 0; turn < 4; ++turn) {
        for (int bridge = 0; bridge < 4; ++bridge) {
            auto sprite = graphics.GetConnectionsSpriteWithRotation(kind, open, bridge);
            // Whole turns count as unturned: an angle of -360 leaves a remainder of 0 and passes,
            // 90 leaves 90 and does not.
            if (sprite && std::fmod(std::fabs(sprite->angle), 360.0f) == 0.0f) return sprite;
        }
        // One step round the tile: {true, false, false, false} becomes {false, true, false,
        // false}.
        open = {open[3], open[0], open[1], open[2]};
    }
    // With no unturned sprite the caller adds no lines image and the button's lines pointer stays
    // null, which LateUpdate checks for.
    return std::nullopt;
}

}  // namespace

std::string EditorLook::Text(const std::string& key, const std::vector<std::string>& arguments) const {
    // Without a text function the key itself is shown and the arguments are dropped, so a panel
    // without string tables still has labels.
    return text ? text(key, arguments) : key;
}

std::string EditorTexts::KindKey(EditorTileType kind) {
    switch (kind) {
        case EditorTileType::Standard:
            return "editor.kind.standard";
        case EditorTileType::Source:
            return "editor.kind.source";
        case EditorTileType::Destination:
            return "editor.kind.destination";
        case EditorTileType::Wifi:
            return "editor.kind.wifi";
        case EditorTileType::Bridge:
            return "editor.kind.bridge";
        case EditorTileType::Crossroads:
            return "editor.kind.crossroads";
        case EditorTileType::ForcedColor:
            return "editor.kind.forcedColour";
        case EditorTileType::Star:
            return "editor.kind.star";
    }
    // Reached only by a value outside the enumeration, since the switch returns for each kind it
    // names.
    return "editor.kind.standard";
}

// The kind keys come in the tool bar's order, not the enumeration's. The other keys are listed by
// hand, so a key added to EditorTexts has to be added here too.
std::vector<std::string> EditorTexts::All() {
    std::vector<std::string> keys;
    for (EditorTileType kind : kToolOrder) keys.push_back(KindKey(kind));
    for (const char* key : {kColour, kUndo, kRedo, kPlay, kReady, kEmpty, kNoSource, kNoDestination,
                            kUnreached, kOpenToBorder, kLegendMouse, kLegendKeys})
        keys.emplace_back(key);
    return keys;
}

// The session is kept by reference and must outlive the tool bar. Nothing is laid out yet; that
// waits for Build, which has the canvas.
EditorToolBar::EditorToolBar(EditorSession& session, EditorLook look, SpriteSource sprites)
    : session_(session), look_(std::move(look)), sprites_(std::move(sprites)) {}

EditorToolBar& EditorToolBar::Build(SceneManager& scenes, EditorSession& session, const EditorLook& look,
                                    const SpriteSource& sprites) {
    SceneObject& canvas = MakeRootCanvas(scenes, "EditorCanvas", {.sortingOrder = 10});
    canvas.GetComponent<Canvas>()->expand = true;
    auto& bar = canvas.AddComponent<EditorToolBar>(session, look, sprites);
    // Scale and GridBottom measure this canvas; while it is null they fall back to a scale of 1
    // and a height of 0.
    bar.canvas_ = &canvas;
    bar.BuildContent(canvas);
    return bar;
}

float EditorToolBar::Scale() const {
    const Canvas* canvas = canvas_ ? canvas_->GetComponent<Canvas>() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// At a scale of 0.5 the tool bar's 450 units end 225 pixels from the top.
float EditorToolBar::GridTop() const {
    return L::kToolBar * Scale();
}

// The canvas gives its height in units, so both terms are scaled. With 1920 units at a scale of
// 0.5 the screen is 960 pixels high, the 700 units below the grid take 350, and the grid ends at
// 610. Without a canvas the result is negative.
float EditorToolBar::GridBottom() const {
    const Canvas* canvas = canvas_ ? canvas_->GetComponent<Canvas>() : nullptr;
    const float height = canvas ? canvas->Size().y * Scale() : 0.0f;
    return height - L::kBelowGrid * Scale();
}

// The check and the legend, 340 units together, lie between the grid and the file tools. Following
// the example of GridBottom, 610 + 170 = 780, which leaves 180 pixels for the 360 units of the
// file band.
float EditorToolBar::FilesTop() const {
    return GridBottom() + (L::kCheck + L::kLegend) * Scale();
}

// The panel's labels are all made through here so that each one gets the reading direction; a
// label added directly would miss it.
UiText& EditorToolBar::AddText(SceneObject& object, const std::string& text, float size, Color color,
                               TextAlign align) {
    UiText& label = AddLabel(object, text, size, color, align);
    label.rightToLeft = look_.rightToLeft;
    return label;
}

// Leaves the new rectangle unplaced: the caller sets its anchors, pivot and size. A null face
// means that the caller does not want the image back.
SceneObject& EditorToolBar::AddButton(SceneObject& parent, const std::string& name,
                                      std::function<void()> onClick, UiImage** face) {
    SceneObject& object = parent.Scenes().CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    UiImage& image = AddPanel(object, PanelPalette::Game().raised, true);
    if (face) *face = &image;
    object.AddComponent<EditorPanelButton>().onClick = std::move(onClick);
    return object;
}

void EditorToolBar::BuildContent(SceneObject& canvas) {
    const PanelPalette& shades = PanelPalette::Game();
    SceneObject& bar = AddTopBand(canvas, "ToolBar", 0, L::kToolBar).Object();
    AddPanel(bar, shades.panel, true);
    BuildKinds(bar);
    BuildColourRow(bar);
    BuildBelowGrid(canvas);
    // Mirrors the finished tree in one go, so the builders lay everything out left to right and
    // ignore the reader's direction. Content has to be added before this step to be mirrored with
    // the rest.
    if (look_.rightToLeft) MirrorHorizontally(canvas);
    // Gives the new widgets their first state. It goes last because it uses the pointers that all
    // three builders fill in, among them the three entries of actionTexts_.
    LateUpdate();
}

void EditorToolBar::BuildKinds(SceneObject& bar) {
    const auto& graphics = session_.Graphics();
    const float width = 1.0f / static_cast<float>(kKindsPerRow);
    for (size_t i = 0; i < std::size(kToolOrder); ++i) {
        const EditorTileType kind = kToolOrder[i];
        // Index 6, for example, is row 1 and column 2, a quarter of the bar's width starting at
        // its middle. Its vertical offsets are -184 and -328, so the cell is 144 units high: the
        // row's 160 less the margin of 16.
        const float row = static_cast<float>(i / kKindsPerRow);
        const float column = static_cast<float>(i % kKindsPerRow);
        // A cell of the tool bar's top rows, less a margin on every side.
        SceneObject& cell = AddRect(bar, std::string("Tool") + EditorTileTypeName(kind), {column * width, 1},
                                    {(column + 1) * width, 1},
                                    {L::kMargin / 2, -L::kMargin - (row + 1) * kKindRow + L::kMargin / 2},
                                    {-L::kMargin / 2, -L::kMargin - row * kKindRow - L::kMargin / 2})
                                .Object();
        KindButton button{kind};
        button.face = &AddPanel(cell, PanelPalette::Game().raised, true);
        cell.AddComponent<EditorPanelButton>().onClick = [this, kind] { session_.Panel().ToggleTool(kind); };
        SceneObject& picture =
            AddFixed(cell, "Picture", {0.5f, 1}, {0, -8}, {kPicture, kPicture}, {0.5f, 1}).Object();
        AddImage(picture, Load("tile_background"), kTileFace);
        // The second shape goes in before the main lines so that it lies under them. Its angle
        // must be 0, as the picture cannot be turned; otherwise it is left out.
        if (auto second = graphics.GetSecondConnectionsSprite(kind, 0); second && second->angle == 0.0f)
            AddImage(AddStretched(picture, "Under").Object(), Load(second->name), kPlainLines);
        // The pointer is kept because LateUpdate tints these lines for the kinds that carry a
        // colour; for the others they stay in the plain shade.
        if (auto lines = PictureLines(graphics, kind))
            button.lines = &AddImage(AddStretched(picture, "Lines").Object(), Load(lines->name), kPlainLines);
        // An empty name means that the kind has no symbol, and button.symbol then stays null.
        if (const std::string symbol = graphics.GetSpecialSprite(kind); !symbol.empty()) {
            SceneObject& mark =
                AddFixed(picture, "Symbol", {0.5f, 0.5f}, {0, 0}, {kPicture * 0.8f, kPicture * 0.8f})
                    .Object();
            button.symbol = &AddImage(mark, Load(symbol), Color::White());
        }
        SceneObject& name = AddBottomBand(cell, "Name", 4, 48, 4).Object();
        button.name = &AddText(name, look_.Text(EditorTexts::KindKey(kind)), L::kNameFont, look_.ink,
                               TextAlign::Center);
        // Stores a copy, so the pointers must all be set by now; a later change to the local would
        // not reach LateUpdate.
        kinds_.push_back(button);
    }
}

void EditorToolBar::BuildColourRow(SceneObject& bar) {
    // 16 + 2 * 160 = 336 units down, right under the second row of kinds.
    const float top = L::kMargin + 2 * kKindRow;
    SceneObject& row = AddTopBand(bar, "ColourRow", top, kColourRow, L::kMargin).Object();
    SceneObject& label =
        AddFixed(row, "ColourLabel", {0, 0.5f}, {0, 0}, {170, kColourRow}, {0, 0.5f}).Object();
    AddText(label, look_.Text(EditorTexts::kColour), L::kNameFont, look_.ink, TextAlign::Left);
    for (int c = 0; c < 3; ++c) {
        // The label takes 170 units. The rings then start at 176, 280 and 384, each 96 wide with 8
        // free before the next.
        const float x = 176 + static_cast<float>(c) * (kSwatch + 20);
        SceneObject& ring = AddFixed(row, "Colour" + std::to_string(c + 1), {0, 0.5f}, {x, 0},
                                     {kSwatch + 12, kSwatch + 12}, {0, 0.5f})
                                .Object();
        // The ring shows 6 units on each side of its swatch. LateUpdate paints it in the ink for
        // the chosen colour and in the panel's shade for the others, where it disappears into the
        // background.
        colourRings_[static_cast<size_t>(c)] = &AddPanel(ring, look_.ink, true);
        // Colour numbers run from 1 to 3 while the loop and the arrays count from 0.
        ring.AddComponent<EditorPanelButton>().onClick = [this, c] { session_.Panel().SetColour(c + 1); };
        SceneObject& swatch = AddFixed(ring, "Swatch", {0.5f, 0.5f}, {0, 0}, {kSwatch, kSwatch}).Object();
        colourFaces_[static_cast<size_t>(c)] =
            &AddPanel(swatch, session_.Graphics().GetTileColor(EditorTileType::Source, c + 1));
    }
    // Describes one button of the row; face and button are the addresses of the members that the
    // loop below fills for LateUpdate.
    struct Action {
        const char* name;
        const char* key;
        float width;
        UiImage** face;
        EditorPanelButton** button;
        std::function<void()> press;
    };
    const Action actions[] = {
        {"Undo", EditorTexts::kUndo, 160, &undoFace_, &undo_, [this] { session_.Panel().Undo(); }},
        {"Redo", EditorTexts::kRedo, 160, &redoFace_, &redo_, [this] { session_.Panel().Redo(); }},
        {"Play", EditorTexts::kPlay, 180, &playFace_, &play_, [this] { session_.Panel().Play(); }},
    };
    // Width already used from the row's right edge. Play sits at 0, Redo at 180 + 10 = 190 and
    // Undo at 190 + 170 = 360.
    float right = 0;
    // Goes backwards so that Play ends up outermost and the buttons still read Undo, Redo, Play.
    // LateUpdate indexes actionTexts_ by this order, so a change here has to be made there as
    // well.
    for (auto it = std::rbegin(actions); it != std::rend(actions); ++it) {
        SceneObject& button = AddButton(row, it->name, it->press, it->face);
        auto* rect = button.GetComponent<RectTransform>();
        rect->SetAnchors({1, 0.5f}, {1, 0.5f});
        rect->SetPivot({1, 0.5f});
        rect->SetAnchoredPosition({-right, 0});
        rect->SetSizeDelta({it->width, kColourRow - 10});
        *it->button = button.GetComponent<EditorPanelButton>();
        UiText& text = AddText(AddStretched(button, "Text").Object(), look_.Text(it->key), L::kNameFont,
                               look_.ink, TextAlign::Center);
        actionTexts_.push_back(&text);
        right += it->width + 10;
    }
}

void EditorToolBar::BuildBelowGrid(SceneObject& canvas) {
    const PanelPalette& shades = PanelPalette::Game();
    SceneObject& below = AddBottomBand(canvas, "BelowGrid", 0, L::kBelowGrid).Object();
    AddPanel(below, shades.panel, true);
    SceneObject& check = AddTopBand(below, "Check", 0, L::kCheck, L::kMargin * 2).Object();
    // Starts empty like checkShown_; the LateUpdate at the end of BuildContent writes the first
    // text.
    check_ = &AddText(check, "", L::kCheckFont, look_.warning, TextAlign::Left);
    check_->wrap = true;
    SceneObject& legend = AddTopBand(below, "Legend", L::kCheck, L::kLegend, L::kMargin * 2).Object();
    UiText& text =
        AddText(legend, look_.Text(EditorTexts::kLegendMouse) + "\n" + look_.Text(EditorTexts::kLegendKeys),
                L::kLegendFont, look_.ink.WithAlpha(200), TextAlign::Left);
    text.wrap = true;
    // The file tools' band: the window draws them over this plate.
    SceneObject& files = AddBottomBand(below, "Files", 0, L::kFiles).Object();
    AddPanel(files, shades.window);
}

// Shows at most two problems, one to a line, so that the text keeps to its band. Only the
// unreached and open-to-border lines name a cell.
std::string EditorToolBar::CheckLines() const {
    const std::vector<DrawingProblem>& problems = session_.Controller().Problems();
    if (problems.empty()) return look_.Text(EditorTexts::kReady);
    std::string lines;
    constexpr size_t kShown = 2;
    for (size_t i = 0; i < problems.size() && i < kShown; ++i) {
        const DrawingProblem& p = problems[i];
        std::string line;
        switch (p.kind) {
            case DrawingProblem::Kind::Empty:
                line = look_.Text(EditorTexts::kEmpty);
                break;
            case DrawingProblem::Kind::NoSource:
                line = look_.Text(EditorTexts::kNoSource);
                break;
            case DrawingProblem::Kind::NoDestination:
                line = look_.Text(EditorTexts::kNoDestination);
                break;
            case DrawingProblem::Kind::Unreached:
                line = look_.Text(EditorTexts::kUnreached, {DrawingCellText(p.cell)});
                break;
            case DrawingProblem::Kind::OpenToBorder:
                line = look_.Text(EditorTexts::kOpenToBorder, {DrawingCellText(p.cell)});
                break;
        }
        // The last shown line also counts the hidden problems: with five in all, the second line
        // ends in " (+3)". With exactly two nothing is added.
        if (i + 1 == kShown && problems.size() > kShown) {
            line += " (+";
            line += std::to_string(problems.size() - kShown);
            line += ")";
        }
        if (!lines.empty()) lines += "\n";
        lines += line;
    }
    return lines;
}

void EditorToolBar::LateUpdate() {
    LevelEditorController& controller = session_.Controller();
    const PanelPalette& shades = PanelPalette::Game();
    // May hold no tool, and then no kind is highlighted.
    const auto& tool = controller.Tool();
    const int colour = LevelEditorController::value;
    for (KindButton& button : kinds_) {
        const bool chosen = tool && *tool == button.kind;
        button.face->color = chosen ? look_.accent : shades.raised;
        button.name->color = chosen ? InkOn(look_.accent) : look_.ink;
        // Tints are looked up again only when the colour number changes. shownColour_ starts at
        // -1, which is no colour number, so the first call tints everything; it is updated after
        // the loop so that every button sees the change.
        if (colour != shownColour_) {
            const Color tint = session_.Graphics().GetTileColor(button.kind, colour);
            if (button.symbol) button.symbol->color = tint;
            if (button.lines && CarriesColour(button.kind)) button.lines->color = tint;
        }
    }
    shownColour_ = colour;
    for (size_t c = 0; c < colourRings_.size(); ++c)
        colourRings_[c]->color = static_cast<int>(c) + 1 == colour ? look_.ink : shades.panel;
    // Cheap enough to ask here, as the controller checks the drawing again only after it has
    // changed.
    const bool playable = controller.Problems().empty();
    // A button that cannot act now fades; its text stays readable enough to say what it is.
    auto enable = [&](EditorPanelButton* button, UiImage* face, UiText* text, bool on, Color colourOn) {
        // The button ignores presses by this flag alone; the two colours below only make that
        // visible.
        button->interactable = on;
        face->color = on ? colourOn : shades.sheet;
        text->color = on ? InkOn(colourOn) : look_.ink.WithAlpha(kDisabledAlpha);
    };
    // The texts were added right to left: Play, Redo, Undo.
    enable(play_, playFace_, actionTexts_[0], playable, look_.ready);
    enable(redo_, redoFace_, actionTexts_[1], controller.CanRedo(), shades.raised);
    enable(undo_, undoFace_, actionTexts_[2], controller.CanUndo(), shades.raised);
    const std::string lines = CheckLines();
    // Text and colour are written only when the lines differ from those shown. checkShown_ is also
    // what CheckText hands out.
    if (lines != checkShown_) {
        checkShown_ = lines;
        check_->text = lines;
        // The ready green lightened, so the line reads on the panel.
        check_->color = playable ? MixOpaque(look_.ready, Color::White(), 0.35f) : look_.warning;
    }
}

}  // namespace vora

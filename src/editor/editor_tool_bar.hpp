#pragma once
// The editor's panel as the game draws it, on a canvas of the editor scene: the tool bar of tile
// kinds (a picture and a name each), the colour choice, undo, redo and play at the top; under the
// grid the live check (why the drawing cannot be played or saved yet) and the legend of the mouse
// and keys; at the bottom the band the window's file tools (Dear ImGui) draw in. Texts come from
// the game's string tables in the player's language, laid out right to left and mirrored for a
// right-to-left reader. Drawn by every render driver, so scripts tap it and golden pictures hold it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_tile_type.hpp"
#include "engine/render/color.hpp"
#include "engine/render/text_style.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"
#include "gameplay/views/tile_sprite_source.hpp"

namespace vora {

class EditorSession;
class SceneManager;
class UiImage;
class UiText;

/// Texts and colours of the editor's panel: the game's tables and palette.
struct EditorLook {
    /// The player's language's text of a key with "{0}", "{1}", ... filled in; none: the key.
    std::function<std::string(const std::string& key, const std::vector<std::string>& arguments)> text;
    bool rightToLeft = false;
    /// The interface palette's text, accent, ready (second call to action) and warning (first).
    Color ink{232, 236, 243, 255};
    Color accent{86, 180, 233, 255};
    Color ready{0, 158, 115, 255};
    Color warning{230, 159, 0, 255};

    std::string Text(const std::string& key, const std::vector<std::string>& arguments = {}) const;
};

/// The panel's layout in canvas units (a 1080 x 1920 reference, expanded to the screen's shape).
struct EditorPanelLayout {
    static constexpr float kToolBar = 450;
    static constexpr float kCheck = 130;
    static constexpr float kLegend = 210;
    /// The file tools' band at the bottom (drawn by Dear ImGui in a window).
    static constexpr float kFiles = 360;
    static constexpr float kBelowGrid = kCheck + kLegend + kFiles;
    static constexpr float kMargin = 16;
    static constexpr float kNameFont = 34;
    static constexpr float kCheckFont = 36;
    static constexpr float kLegendFont = 27;
};

/// The keys of the panel's texts.
struct EditorTexts {
    /// editor.kind.<tool name> of each kind, in kind order.
    static std::string KindKey(EditorTileType kind);
    static constexpr const char* kColour = "editor.colour";
    static constexpr const char* kUndo = "editor.undo";
    static constexpr const char* kRedo = "editor.redo";
    static constexpr const char* kPlay = "editor.play";
    static constexpr const char* kReady = "editor.check.ready";
    static constexpr const char* kEmpty = "editor.check.empty";
    static constexpr const char* kNoSource = "editor.check.noSource";
    static constexpr const char* kNoDestination = "editor.check.noDestination";
    /// "{0}": the cell, "(x, y)".
    static constexpr const char* kUnreached = "editor.check.unreached";
    static constexpr const char* kOpenToBorder = "editor.check.openToBorder";
    static constexpr const char* kLegendMouse = "editor.legend.mouse";
    static constexpr const char* kLegendKeys = "editor.legend.keys";
    /// Every key above.
    static std::vector<std::string> All();
};

/// A press on one of the panel's buttons; a disabled one takes the press and does nothing.
class EditorPanelButton : public Behaviour, public PointerClickHandler {
public:
    std::function<void()> onClick;
    bool interactable = true;
    void OnPointerClick(const PointerEventData&) override {
        if (interactable && onClick) onClick();
    }
};

/// The panel's canvas and its frame work.
class EditorToolBar : public Behaviour {
public:
    EditorToolBar(EditorSession& session, EditorLook look, SpriteSource sprites);

    /// Builds the canvas (a root canvas of the editor scene) and its behaviour.
    static EditorToolBar& Build(SceneManager& scenes, EditorSession& session, const EditorLook& look,
                                const SpriteSource& sprites);

    /// Screen pixels per canvas unit.
    float Scale() const;
    /// The rows of the screen the grid may take, in screen pixels from the top.
    float GridTop() const;
    float GridBottom() const;
    /// The top of the file tools' band, in screen pixels.
    float FilesTop() const;

    /// The lines the check shows now (tests read them).
    const std::string& CheckText() const { return checkShown_; }

protected:
    void LateUpdate() override;

private:
    struct KindButton {
        EditorTileType kind;
        UiImage* face = nullptr;
        UiImage* lines = nullptr;
        UiImage* symbol = nullptr;
        UiText* name = nullptr;
    };

    void BuildContent(SceneObject& canvas);
    void BuildKinds(SceneObject& bar);
    void BuildColourRow(SceneObject& bar);
    void BuildBelowGrid(SceneObject& canvas);
    SceneObject& AddButton(SceneObject& parent, const std::string& name, std::function<void()> onClick,
                           UiImage** face);
    UiText& AddText(SceneObject& object, const std::string& text, float size, Color color, TextAlign align);
    Sprite Load(const std::string& name) const { return sprites_ ? sprites_(name) : Sprite{}; }
    std::string CheckLines() const;

    EditorSession& session_;
    EditorLook look_;
    SpriteSource sprites_;
    SceneObject* canvas_ = nullptr;
    std::vector<KindButton> kinds_;
    std::array<UiImage*, 3> colourRings_{};
    std::array<UiImage*, 3> colourFaces_{};
    UiImage* undoFace_ = nullptr;
    UiImage* redoFace_ = nullptr;
    UiImage* playFace_ = nullptr;
    EditorPanelButton* undo_ = nullptr;
    EditorPanelButton* redo_ = nullptr;
    EditorPanelButton* play_ = nullptr;
    std::vector<UiText*> actionTexts_;
    UiText* check_ = nullptr;
    std::string checkShown_;
    int shownColour_ = -1;
};

}  // namespace vora

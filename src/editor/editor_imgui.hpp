#pragma once
// The editor's panel drawn with Dear ImGui in the window driver, and the window's mouse, wheel
// and number keys turned into editor clicks and colour input. Headless runs have no SDL renderer
// for it: there the script commands call the same EditorPanel calls.
#include <SDL.h>

#include <filesystem>
#include <vector>

#include "editor/editor_session.hpp"

namespace vora {

/// What a key press asks of the editor.
enum class EditorKeyCommand { None, Undo, Redo, Colour1, Colour2, Colour3 };

/// The editor's meaning of a key with its modifiers: Ctrl+Z undo, Ctrl+Shift+Z (and Ctrl+Y) redo,
/// 1, 2, 3 the colour number (without Ctrl).
EditorKeyCommand EditorKeyOf(SDL_Keycode key, Uint16 modifiers);

class EditorImGui {
public:
    /// The game's look for the panel: its font (the first of the font chain) and palette.
    struct Style {
        std::filesystem::path fontFile;
        EditorLook look;
    };

    /// Starts Dear ImGui on the window and its renderer; `pixelScale` maps window points to pixels.
    EditorImGui(SDL_Window* window, SDL_Renderer* renderer, EditorSession& session, float pixelScale,
                const Style& style = {});
    ~EditorImGui();
    EditorImGui(const EditorImGui&) = delete;
    EditorImGui& operator=(const EditorImGui&) = delete;

    /// One SDL event: Dear ImGui sees it first; clicks, wheel and keys it does not want reach the
    /// editor. `consumed` keeps the event from the game's pointer while editing.
    void OnEvent(const SDL_Event& event, bool& consumed);
    /// Draws the panel over the frame (the Render phase, after the scene).
    void Draw();

private:
    /// A window of the panel drawn last frame, in window points.
    struct Area {
        float x, y, width, height;
    };

    void DrawEditorPanel(float width, float top, float height);
    void DrawPlayBar(float width);
    // Keeps the window Dear ImGui is drawing (between Begin and End) as one of the panel's areas.
    void KeepArea();
    // True when a press at this point (window points) belongs to the panel.
    bool PanelTakes(float x, float y) const;

    SDL_Renderer* renderer_;
    EditorSession& session_;
    float pixelScale_;
    char name_[65] = {};
    char code_[1024] = {};
    int grid_[2] = {0, 0};
    int selectedSave_ = 0;
    std::vector<Area> areas_;
};

}  // namespace vora

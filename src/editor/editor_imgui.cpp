/*
 * Runs the Dear ImGui part of the level editor in an SDL window. The constructor sets up the
 * context and both backends, OnEvent shares input between ImGui, the game's own buttons and the
 * drawing grid, and Draw builds and renders one frame. Draw records the rectangle of its window in
 * areas_, and later presses are tested against it, so hit tests follow the last frame drawn. SDL
 * events and ImGui use window points while the session takes pixels, hence the factor pixelScale_
 * wherever a position crosses over.
 */
#include "editor/editor_imgui.hpp"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/kit/panel_palette.hpp"

namespace vora {
namespace {

// Share of the height the panel gets when the session has no tool bar: at a height of 1000 it
// starts at 600.
constexpr float kPanelShare = 0.4f;

ImVec4 Colour(Color c, float alpha = 1.0f) {
    return ImVec4(static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                  static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f * alpha);
}

// The game's shades on Dear ImGui's widgets: windows of the window shade, fields, boxes and buttons
// of the raised shade, the accent where a widget is hovered or checked.
void ApplyGameColours(const EditorLook& look) {
    const PanelPalette& shades = PanelPalette::Game();
    ImVec4* colours = ImGui::GetStyle().Colors;
    colours[ImGuiCol_Text] = Colour(look.ink);
    colours[ImGuiCol_TextDisabled] = Colour(look.ink, 0.6f);
    colours[ImGuiCol_WindowBg] = Colour(shades.window);
    colours[ImGuiCol_PopupBg] = Colour(shades.panel);
    colours[ImGuiCol_Border] = Colour(shades.raised);
    colours[ImGuiCol_FrameBg] = Colour(shades.raised);
    colours[ImGuiCol_FrameBgHovered] = Colour(MixOpaque(shades.raised, look.accent, 0.25f));
    colours[ImGuiCol_FrameBgActive] = Colour(MixOpaque(shades.raised, look.accent, 0.4f));
    colours[ImGuiCol_TitleBg] = Colour(shades.bar);
    colours[ImGuiCol_TitleBgActive] = Colour(shades.bar);
    colours[ImGuiCol_Button] = Colour(shades.raised);
    colours[ImGuiCol_ButtonHovered] = Colour(MixOpaque(shades.raised, look.accent, 0.35f));
    colours[ImGuiCol_ButtonActive] = Colour(MixOpaque(shades.raised, look.accent, 0.6f));
    colours[ImGuiCol_Header] = Colour(shades.raised);
    colours[ImGuiCol_HeaderHovered] = Colour(MixOpaque(shades.raised, look.accent, 0.35f));
    colours[ImGuiCol_HeaderActive] = Colour(MixOpaque(shades.raised, look.accent, 0.6f));
    colours[ImGuiCol_CheckMark] = Colour(look.accent);
    colours[ImGuiCol_Separator] = Colour(shades.raised);
    // A base value: the constructor scales the style afterwards, so at scale 2 the radius becomes
    // 12.
    ImGui::GetStyle().FrameRounding = 6.0f;
    ImGui::GetStyle().WindowBorderSize = 0.0f;
}

// Cuts the text to size - 1 bytes and always ends it with a zero. `size` must be at least 1,
// because size - 1 would wrap round at 0.
void CopyInto(char* buffer, size_t size, const std::string& text) {
    const size_t n = std::min(size - 1, text.size());
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

}  // namespace

EditorKeyCommand EditorKeyOf(SDL_Keycode key, Uint16 modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    if (ctrl && key == SDLK_z) return shift ? EditorKeyCommand::Redo : EditorKeyCommand::Undo;
    if (ctrl && key == SDLK_y) return EditorKeyCommand::Redo;
    // The remaining Ctrl chords end here, so Ctrl+1 does not pick a colour.
    if (ctrl) return EditorKeyCommand::None;
    if (key == SDLK_1) return EditorKeyCommand::Colour1;
    if (key == SDLK_2) return EditorKeyCommand::Colour2;
    if (key == SDLK_3) return EditorKeyCommand::Colour3;
    return EditorKeyCommand::None;
}

EditorImGui::EditorImGui(SDL_Window* window, SDL_Renderer* renderer, EditorSession& session, float pixelScale,
                         const Style& style)
    : renderer_(renderer), session_(session), pixelScale_(pixelScale) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps ImGui from saving and restoring window positions in an ini file.
    io.IniFilename = nullptr;
    int width = 0;
    // An output 1080 pixels wide gives a scale of 2 at pixelScale 1 and of 1 at pixelScale 2. A
    // width of 0 is also held to 1.
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    // Sizes follow the game's canvas: its 1080-unit width over the window's pixels, in points
    // (Dear ImGui lays out in window points).
    const float scale =
        std::clamp(static_cast<float>(width) / 540.0f / std::max(1.0f, pixelScale), 1.0f, 3.0f);
    ImFont* font = nullptr;
    // Passing an error code makes the file test return false on a failure instead of throwing.
    std::error_code missing;
    if (!style.fontFile.empty() && std::filesystem::is_regular_file(style.fontFile, missing))
        font = io.Fonts->AddFontFromFileTTF(style.fontFile.string().c_str(), 17.0f * scale);
    // An unset or missing font file ends here, with ImGui's built-in font in its place.
    if (!font) {
        ImFontConfig fallback;
        fallback.SizePixels = 13.0f * scale;
        io.Fonts->AddFontDefault(&fallback);
    }
    // The dark theme comes first: it fills every colour, including those ApplyGameColours leaves
    // alone, and would overwrite the game's shades if it ran later.
    ImGui::StyleColorsDark();
    ApplyGameColours(style.look);
    // Multiplies the sizes the style holds now, so it runs once and after they are set.
    ImGui::GetStyle().ScaleAllSizes(scale);
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer_);
}

// Undoes the set-up in reverse, as both backends need the context while they shut down.
EditorImGui::~EditorImGui() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// ImGui is given every event first, whoever takes it afterwards, so that its own picture of the
// mouse and keys stays complete.
void EditorImGui::OnEvent(const SDL_Event& event, bool& consumed) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // A press is the panel's by where it is: Dear ImGui's capture flag is from its last
            // frame and still holds after a click on the panel, which would swallow the next
            // click on the grid.
            const float x = static_cast<float>(event.button.x), y = static_cast<float>(event.button.y);
            if (PanelTakes(x, y)) {
                consumed = true;
            } else if (session_.Editing() && session_.PanelAt(x * pixelScale_, y * pixelScale_)) {
                // The game draws this part of the panel: its buttons take the press.
            } else if (session_.Editing() && event.button.which != SDL_TOUCH_MOUSEID) {
                // Mouse events that SDL makes from touches do not enter this branch and leave
                // `consumed` as it was. Any button other than right or middle counts as left.
                const auto button = event.button.button == SDL_BUTTON_RIGHT    ? EditorMouseButton::Right
                                    : event.button.button == SDL_BUTTON_MIDDLE ? EditorMouseButton::Middle
                                                                               : EditorMouseButton::Left;
                // At pixelScale_ 2 the point (100, 50) is the pixel (200, 100).
                session_.ClickAt(x * pixelScale_, y * pixelScale_, button);
                consumed = true;
            }
            break;
        }
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // The game's buttons on the panel hear the release and the moves of their press.
            const bool overGame =
                session_.Editing() &&
                session_.PanelAt(static_cast<float>(event.button.x) * pixelScale_,
                                 static_cast<float>(event.button.y) * pixelScale_) &&
                !PanelTakes(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // While editing, releases and moves off the game's buttons are kept back even when
            // ImGui does not want them, since the grid takes its clicks here. Otherwise only
            // ImGui's capture holds them back.
            if (!overGame && (io.WantCaptureMouse || session_.Editing())) consumed = true;
            break;
        }
        case SDL_MOUSEWHEEL:
            if (!io.WantCaptureMouse && session_.Editing() && event.wheel.y != 0)
                session_.ColourInput(static_cast<float>(event.wheel.y), 0);
            // Consumed in every mode, even when the wheel changed no colour.
            consumed = true;
            break;
        case SDL_KEYDOWN:
            if (io.WantCaptureKeyboard) {
                // While ImGui holds the keyboard, as when a name is typed, only Escape is let
                // through.
                consumed = event.key.keysym.sym != SDLK_ESCAPE;
            } else if (session_.Editing() && event.key.repeat == 0) {
                // Repeats of a held key are left out above, so one press undoes one step.
                switch (EditorKeyOf(event.key.keysym.sym, event.key.keysym.mod)) {
                    case EditorKeyCommand::Undo:
                        session_.Panel().Undo();
                        break;
                    case EditorKeyCommand::Redo:
                        session_.Panel().Redo();
                        break;
                    case EditorKeyCommand::Colour1:
                        // The first argument carries wheel movement and the second a colour number
                        // from 1 to 3; the one not in use is 0.
                        session_.ColourInput(0, 1);
                        break;
                    case EditorKeyCommand::Colour2:
                        session_.ColourInput(0, 2);
                        break;
                    case EditorKeyCommand::Colour3:
                        session_.ColourInput(0, 3);
                        break;
                    case EditorKeyCommand::None:
                        break;
                }
            }
            break;
        default:
            break;
    }
}

// Takes window points, the unit of the rectangles in areas_, not the pixels the session uses.
bool EditorImGui::PanelTakes(float x, float y) const {
    // An open popup (the saved levels' list) takes every press, as Dear ImGui closes it on one.
    if (ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel)) return true;
    for (const Area& a : areas_) {
        // The far edges are left out: an area at x = 0 with a width of 540 takes 0 but not 540.
        if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) return true;
    }
    return false;
}

// Must be called between Begin and End, because it asks ImGui for the current window.
void EditorImGui::KeepArea() {
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    areas_.push_back({pos.x, pos.y, size.x, size.y});
}

void EditorImGui::Draw() {
    // Emptied each frame so that a window of the mode just left stops taking presses.
    areas_.clear();
    // The backends go first: they supply the display size and input that ImGui::NewFrame works
    // from.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Window points, as the backends give them (mouse positions are in the same units).
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float width = display.x, height = display.y;
    if (session_.Playing())
        DrawPlayBar(width);
    else if (session_.Editing()) {
        // Under the game's part of the panel, in window points; the old share without it.
        const float top =
            session_.ToolBar() ? session_.ToolBar()->FilesTop() / pixelScale_ : height * (1.0f - kPanelShare);
        // With FilesTop() at 1200 pixels and pixelScale_ 2, the panel starts at 600 points and
        // fills the height below.
        DrawEditorPanel(width, top, height);
    }
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void EditorImGui::DrawPlayBar(float width) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    // A height of 0 lets ImGui fit the bar to its contents.
    ImGui::SetNextWindowSize(ImVec2(width, 0));
    ImGui::Begin("Play", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    KeepArea();
    if (ImGui::Button("Back to editor (Esc)")) session_.Panel().Back();
    ImGui::SameLine();
    ImGui::TextUnformatted(session_.PlayWon() ? "Won!" : "Playing the drawing");
    ImGui::End();
}

// The widgets are rebuilt from the panel's state each frame. A button's action runs inside the
// `if` of the frame it is clicked in, so widgets further down read the state after it.
void EditorImGui::DrawEditorPanel(float width, float top, float height) {
    EditorPanel& panel = session_.Panel();
    LevelEditorController& controller = panel.Controller();
    ImGui::SetNextWindowPos(ImVec2(0, top));
    ImGui::SetNextWindowSize(ImVec2(width, height - top));
    // Begin's result can be ignored because End has to follow it either way.
    ImGui::Begin("Level editor", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    KeepArea();
    if (ImGui::Button("Generate")) panel.Generate();
    ImGui::SameLine();
    if (ImGui::Button("Clear")) panel.Clear();
    ImGui::SameLine();
    if (ImGui::Button("Reset rotation")) panel.ResetRotation();
    ImGui::SameLine();
    if (ImGui::Button("Random rotation")) panel.RandomRotation();
    // The checkbox flips a local copy, and the change reaches the controller only through
    // SetRotationMode.
    bool rotation = controller.RotationMode();
    if (ImGui::Checkbox("Rotation mode", &rotation)) panel.SetRotationMode(rotation);
    ImGui::SameLine();
    // The size goes into the field and back each frame, so the field follows changes made
    // elsewhere and typed numbers are kept in the panel. They are applied only by "New grid".
    grid_[0] = panel.gridWidth;
    grid_[1] = panel.gridHeight;
    ImGui::SetNextItemWidth(width * 0.25f);
    ImGui::InputInt2("##grid", grid_);
    panel.gridWidth = grid_[0];
    panel.gridHeight = grid_[1];
    ImGui::SameLine();
    if (ImGui::Button("New grid")) panel.SetGridSize(grid_[0], grid_[1]);

    // Refilled from nameField each frame; typed text is stored there only after SanitizeName.
    CopyInto(name_, sizeof name_, panel.nameField);
    ImGui::SetNextItemWidth(width * 0.45f);
    if (ImGui::InputTextWithHint("##name", "level name (empty: the time)", name_, sizeof name_))
        panel.nameField = LevelEditorController::SanitizeName(name_);
    ImGui::SameLine();
    if (ImGui::Button("Save")) panel.Save();
    if (panel.ConfirmingReplace()) {
        ImGui::SameLine();
        if (ImGui::Button("Replace")) panel.Replace();
        ImGui::SameLine();
        if (ImGui::Button("Cancel")) panel.Cancel();
    }

    const auto& saved = panel.SavedLevels();
    if (!saved.empty()) {
        // The list may have shrunk since the last frame: index 5 with three saves becomes 2. The
        // check for an empty list must come first, as clamp needs its upper bound to be no less
        // than 0.
        selectedSave_ = std::clamp(selectedSave_, 0, static_cast<int>(saved.size()) - 1);
        ImGui::SetNextItemWidth(width * 0.45f);
        // EndCombo belongs inside the `if`, since it may be called only when BeginCombo returned
        // true.
        if (ImGui::BeginCombo("##saved", saved[static_cast<size_t>(selectedSave_)].c_str())) {
            for (size_t i = 0; i < saved.size(); ++i)
                if (ImGui::Selectable(saved[i].c_str(), static_cast<int>(i) == selectedSave_))
                    selectedSave_ = static_cast<int>(i);
            ImGui::EndCombo();
        }
        ImGui::SameLine();
        if (ImGui::Button("Load")) panel.Load(saved[static_cast<size_t>(selectedSave_)]);
    } else {
        ImGui::TextDisabled("No saved levels yet");
    }

    const std::string& code = panel.Code();
    ImGui::TextUnformatted("Code");
    ImGui::SameLine();
    // Copies the full code, not code_, which holds only what fits its buffer. With no code the
    // clipboard is left alone.
    if (ImGui::Button("Copy") && !code.empty()) SDL_SetClipboardText(code.c_str());
    ImGui::SameLine();
    if (ImGui::Button("Paste code")) {
        // SDL hands over ownership of the string, so it is released with SDL_free once LoadCode
        // has returned.
        if (char* text = SDL_GetClipboardText()) {
            panel.LoadCode(text);
            SDL_free(text);
        }
    }
    // With no code yet, the controller's hint stands in its place.
    CopyInto(code_, sizeof code_, code.empty() ? controller.CodeHint() : code);
    ImGui::PushTextWrapPos(width - 8.0f);
    // Passed through "%s" so that a percent sign in the text is not read as a format, as with the
    // status below.
    ImGui::TextDisabled("%s", code_);
    ImGui::PopTextWrapPos();
    ImGui::Separator();
    ImGui::TextWrapped("%s", panel.Status().c_str());
    ImGui::End();
}

}  // namespace vora

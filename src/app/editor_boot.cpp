#include "app/editor_boot.hpp"

#include <memory>

#include "app/asset_check.hpp"
#include "app/game_content.hpp"
#include "app/game_render.hpp"
#include "app/game_sound_set.hpp"
#include "app/game_sounds.hpp"
#include "editor/editor_imgui.hpp"
#include "editor/editor_script_commands.hpp"
#include "editor/editor_session.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/render/window_render_device.hpp"
#include "engine/runtime/behaviour.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_controller.hpp"
#include "services/audio/audio_manager.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/audio_settings_model.hpp"
#include "services/localization/localization_config.hpp"
#include "services/localization/localization_model.hpp"
#include "ui/utils/ui_color_config.hpp"

namespace vora {
namespace {

// The session of this run, for the scenes and the script commands. It outlives the scene
// objects (their teardown at shutdown still reads it); a new run makes a new one.
std::unique_ptr<EditorSession>& Current() {
    static std::unique_ptr<EditorSession> session;
    return session;
}

/// The puzzle sounds of the editor's scenes, which play without the context: the game's clips and
/// mixer, the default clip configuration, no haptics, with the saved sound switches applied.
class EditorAudio {
public:
    explicit EditorAudio(Application& app) : manager_(app.Audio()) {
        player_.audioManager = &manager_;
        player_.soundSet = &GameSoundSet::Shared();
        puzzle_.audioPlayerModel = &player_;
        sounds_.audioPlayerModel = &player_;
        sounds_.audioClipsConfig = &clips_;
        sounds_.audioController = &puzzle_;
        scope_ = std::make_unique<PuzzleSounds::Scope>(sounds_);
        // A data folder that cannot be opened is reported where the editor first needs its saves.
        try {
            AudioSettingsModel switches(app.Preferences());
            switches.audioManager = &manager_;
            switches.Refresh();
        } catch (const GeneralError&) {
        }
    }

private:
    AudioManager manager_;
    AudioPlayerModel player_;
    AudioController puzzle_;
    AudioClipsConfig clips_;
    GameSounds sounds_;
    std::unique_ptr<PuzzleSounds::Scope> scope_;
};

/// Makes the session and its sounds, and in a window holds the panel across scene loads; the
/// panel goes with the other scene objects at shutdown, before the renderer.
class EditorHost : public Behaviour {
public:
    EditorHost(Application& app, GameRender& render, const GameContent& content,
               std::filesystem::path levelDir, Language language)
        : app_(app),
          render_(render),
          content_(content),
          levelDir_(std::move(levelDir)),
          language_(language) {}

    EditorSession& Session() { return *Current(); }

    void Create() {
        audio_ = std::make_unique<EditorAudio>(app_);
        EditorServices services;
        if (render_.tileSpriteLoader) services.sprites = render_.tileSpriteLoader->Source();
        services.tileSprites = content_.tileSprites;
        services.colors = content_.colors;
        services.play.colors = content_.colors;
        services.play.sprites = content_.tileSprites;
        services.play.spriteSource = services.sprites;
        services.customLevelDir = levelDir_;
        services.input = &app_.GetInputSystem();
        services.look = LoadEditorLook(content_.resources, language_);
        Current() = std::make_unique<EditorSession>(std::move(services));
        EditorSession& session = *Current();
        session.Register(app_.GetEngine().Scenes());
        auto* window = dynamic_cast<WindowRenderDevice*>(app_.Renderer().Window());
        if (!window || !app_.EventPump()) return;
        // The panel draws through SDL itself, past what the renderer compares.
        app_.DrawEveryFrame();
        try {
            EditorImGui::Style style;
            if (render_.fonts && render_.fonts->Count() > 0) style.fontFile = render_.fonts->File(0);
            style.look = session.ToolBar() ? EditorLook(services.look) : EditorLook{};
            imgui_ = std::make_unique<EditorImGui>(window->NativeWindow(), window->NativeRenderer(), session,
                                                   window->PixelScale(), style);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Editor] The panel could not start: ") + e.what());
            return;
        }
        events_ = app_.EventPump()->RawEvents().AddListener(
            [this](const SDL_Event& event, bool& consumed) { imgui_->OnEvent(event, consumed); });
        // After the scene's drawing, before screenshots and the present.
        draw_ = app_.AddFrameHook(
            FramePhase::Render, [this] { imgui_->Draw(); }, 500);
    }

protected:
    void OnDestroy() override {
        draw_.Disconnect();
        events_.Disconnect();
        imgui_.reset();
    }

private:
    Application& app_;
    GameRender& render_;
    const GameContent& content_;
    std::filesystem::path levelDir_;
    Language language_;
    std::unique_ptr<EditorAudio> audio_;
    std::unique_ptr<EditorImGui> imgui_;
    Connection events_;
    Connection draw_;
};

}  // namespace

EditorLook LoadEditorLook(const Resources& resources, const Language& language) {
    EditorLook look;
    look.rightToLeft = language.IsRightToLeft();
    if (const Loaded<Json> colours = resources.LoadJson("config/UIColorConfig.json")) {
        try {
            UIColorConfig palette;
            palette.ReadJson(*colours);
            look.ink = palette.normalColor.ToColor();
            look.accent = palette.accentColor.ToColor();
            look.ready = palette.cta2Color.ToColor();
            look.warning = palette.cta1Color.ToColor();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Editor] config/UIColorConfig.json: ") + e.what() +
                       "; the default colours");
        }
    }
    auto tables = std::make_shared<LocalizationConfig>();
    if (const Loaded<Json> json = resources.LoadJson("config/LocalizationConfig.json")) {
        try {
            tables->ReadJson(*json);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Editor] config/LocalizationConfig.json: ") + e.what() +
                       "; the panel shows keys");
            tables->languages.clear();
        }
    }
    const LanguageData* table = tables->GetLanguageData(language);
    if (!table) {
        table = tables->GetLanguageData(Language::EN);
        look.rightToLeft = false;
    }
    const LanguageData* english = tables->GetLanguageData(Language::EN);
    look.text = [tables, table, english](const std::string& key, const std::vector<std::string>& arguments) {
        const std::string* text = table ? table->Find(key) : nullptr;
        if ((!text || text->empty()) && english) text = english->Find(key);
        return LocalizationModel::Format(text && !text->empty() ? *text : key, arguments);
    };
    return look;
}

std::optional<std::string> LevelCodePlayProblem(const std::string& code, const Resources& resources) {
    // A set that cannot be read is told by the asset check once the game runs; here it is only
    // not there.
    return LevelEditorController::CodePlayProblem(code, LoadGameParameterSets(resources));
}

void RegisterEditor(Application& app, GameRender& render, const GameContent& content,
                    const std::string& customLevelDir, std::string levelCode, const Language& language) {
    Current().reset();
    const std::filesystem::path levelDir =
        customLevelDir.empty() ? content.resources.Root() / LevelEditorController::kCustomLevelFolder
                               : std::filesystem::path(customLevelDir);
    RegisterEditorScriptCommands(app.ScriptCommands(), [] { return Current().get(); });
    // The first load makes the host; the session then registers its own scene builders.
    app.GetEngine().Scenes().RegisterScene(kEditorSceneName, [&app, &render, &content, levelDir, levelCode,
                                                              language](SceneManager& scenes) {
        // Create replaces this builder with the session's own: nothing captured is read after it.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy outlives the builder.
        const std::string code = levelCode;
        Application& application = app;
        GameRender& drawing = render;
        const GameContent& assets = content;
        SceneObject& object = scenes.CreateObject("EditorHost");
        object.MarkSurviveSceneLoads();
        EditorHost& host = object.AddComponent<EditorHost>(application, drawing, assets, levelDir, language);
        host.Create();
        host.Session().BuildEditor(scenes);
        if (!code.empty()) {
            host.Session().Panel().LoadCode(code);
            host.Session().Panel().Play();
        }
    });
}

}  // namespace vora

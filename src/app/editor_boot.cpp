#include "app/editor_boot.hpp"

#include <memory>

#include "app/game_boot.hpp"
#include "editor/editor_imgui.hpp"
#include "editor/editor_script_commands.hpp"
#include "editor/editor_session.hpp"
#include "engine/core/log.hpp"
#include "engine/render/window_render_device.hpp"
#include "engine/runtime/behaviour.hpp"

namespace vora {
namespace {

// The session of this run, for the scenes and the script commands. It outlives the scene
// objects (their teardown at shutdown still reads it); a new run makes a new one.
std::unique_ptr<EditorSession>& Current() {
    static std::unique_ptr<EditorSession> session;
    return session;
}

/// Makes the session and in a window holds the panel across scene loads; the panel goes with
/// the other scene objects at shutdown, before the renderer.
class EditorHost : public Behaviour {
public:
    EditorHost(Application& app, GamePlatform& platform) : app_(app), platform_(platform) {}

    EditorSession& Session() { return *Current(); }

    void Create() {
        EditorServices services;
        if (platform_.tileSpriteLoader) services.sprites = platform_.tileSpriteLoader->Source();
        services.tileSprites = platform_.tileSprites;
        services.colors = platform_.colors;
        services.play.colors = platform_.colors;
        services.play.sprites = platform_.tileSprites;
        services.play.spriteSource = services.sprites;
        services.customLevelDir = platform_.customLevelDir.empty()
                                      ? platform_.resources.Root() / LevelEditorController::kCustomLevelFolder
                                      : std::filesystem::path(platform_.customLevelDir);
        services.input = &app_.GetInputSystem();
        Current() = std::make_unique<EditorSession>(std::move(services));
        EditorSession& session = *Current();
        session.Register(app_.GetEngine().Scenes());
        auto* window = dynamic_cast<WindowRenderDevice*>(app_.Renderer().Window());
        if (!window || !app_.EventPump()) return;
        // The panel draws through SDL itself, past what the renderer compares.
        app_.DrawEveryFrame();
        try {
            imgui_ = std::make_unique<EditorImGui>(window->NativeWindow(), window->NativeRenderer(), session,
                                                   window->PixelScale());
        } catch (const std::exception& e) {
            Log::Error(std::string("[Editor] The panel could not start: ") + e.what());
            return;
        }
        events_ = app_.EventPump()->RawEvents().Subscribe(
            [this](const SDL_Event& event, bool& consumed) { imgui_->OnEvent(event, consumed); });
        // After the scene's drawing, before screenshots and the present.
        draw_ = app_.AddFrameHook(
            FramePhase::Render, [this] { imgui_->Draw(); }, 500);
    }

protected:
    void OnDestroy() override {
        draw_.Reset();
        events_.Reset();
        imgui_.reset();
    }

private:
    Application& app_;
    GamePlatform& platform_;
    std::unique_ptr<EditorImGui> imgui_;
    Subscription events_;
    Subscription draw_;
};

}  // namespace

void RegisterEditor(Application& app, GamePlatform& platform, std::string levelCode) {
    Current().reset();
    RegisterEditorScriptCommands(app.ScriptCommands(), [] { return Current().get(); });
    // The first load makes the host; the session then registers its own scene builders.
    app.GetEngine().Scenes().RegisterScene(
        kEditorSceneName, [&app, &platform, levelCode](SceneManager& scenes) {
            // Create replaces this builder with the session's own: nothing captured is read after it.
            const std::string code = levelCode;
            Application& application = app;
            GamePlatform& game = platform;
            SceneObject& object = scenes.CreateObject("EditorHost");
            object.MarkSurviveSceneLoads();
            EditorHost& host = object.AddComponent<EditorHost>(application, game);
            host.Create();
            host.Session().BuildEditor(scenes);
            if (!code.empty() && host.Session().Panel().Press("load-code", code))
                host.Session().Panel().Press("play");
        });
}

}  // namespace vora

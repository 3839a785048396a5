#pragma once
// The application shell: owns the engine and the run's drivers (renderer, audio, web client,
// link opener, haptics), each chosen by name from its kind's table, and runs the frame loop with the
// real window or headless.
//
//   int main(int argc, char** argv) {
//       vora::Application app(vora::ApplicationOptions::Parse(argc, argv, {}, identity));
//       app.OnStart([](vora::Application& a) {
//           a.GetEngine().Scenes().RegisterScene("Boot", [](vora::SceneManager& scenes) { ... });
//           a.GetEngine().Scenes().LoadSceneAsync("Boot");
//       });
//       return app.Run();
//   }
//
// Every frame: Input phase - SDL events, then the input script, then the input system
// delivers what they fed it; Update phase - web results
// (before scene updates); LateUpdate - audio time; Render phase - clear, the game's drawing
// hooks (orders between kClearOrder and kCaptureOrder), screenshots, present.
// Headless runs step a manual clock by exactly 1/60 s a frame, so they repeat exactly;
// window runs are paced to the target frame rate on the real clock. A window draws and presents
// only the frames that differ from the one on screen (ChangedFramesDevice; an exposed or resized
// window is drawn again); game logic runs every frame either way.
//
// Exit codes of Run: 0 normal end, 1 a failure at run time, 2 bad options or a bad script.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/application_options.hpp"
#include "engine/app/input_router.hpp"
#include "engine/app/input_system_sink.hpp"
#include "engine/app/script_command_registry.hpp"
#include "engine/app/script_runner.hpp"
#include "engine/app/sdl_event_pump.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/haptics/haptics_driver.hpp"
#include "engine/platform/data_path.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/render/changed_frames_device.hpp"
#include "engine/render/render_device.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/input_system.hpp"

namespace vora {

/// Runs one game process from start-up to SDL shutdown.
class Application {
public:
    using StartHook = std::function<void(Application&)>;

    /// Frame time of headless runs.
    static constexpr double kHeadlessFrameStep = 1.0 / 60.0;
    /// Orders of the shell's own hooks.
    static constexpr int kInputOrder = -1000;    ///< Input phase: events, then the script
    static constexpr int kWebPollOrder = -1000;  ///< Update phase, before scene updates
    static constexpr int kAudioOrder = 1000;     ///< LateUpdate phase
    static constexpr int kClearOrder = -1000;    ///< Render phase
    static constexpr int kCaptureOrder = 999;    ///< Render phase, after the game's drawing
    static constexpr int kPresentOrder = 1000;   ///< Render phase, last

    /// Makes the engine; devices start in Run. ArgumentError when the identity's data folder is
    /// not one plain name.
    explicit Application(ApplicationOptions options = {});
    /// Shuts down what Run left running.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs after the devices started and before the first frame, in the order added.
    void OnStart(StartHook hook);
    /// Registers a per-frame hook (FrameLoop::AddHook).
    Connection AddFrameHook(FramePhase phase, FrameLoop::Hook hook, int order = 0);

    /// Starts, runs frames until quit and shuts down; returns the exit code. Runs once.
    int Run();
    /// Ends the run at the end of this frame (or before the first one) with `exitCode`; the first
    /// request decides the code.
    void Quit(int exitCode = 0);
    /// Lets the run go on and end with `exitCode`, unless a request before decided the code.
    void SetExitCode(int exitCode);

    const ApplicationOptions& Options() const { return options_; }
    bool IsHeadless() const { return options_.headless; }
    Engine& GetEngine() { return *engine_; }
    FrameLoop& Loop() { return engine_->Loop(); }

    /// The renderer; GeneralError outside Run.
    RenderDevice& Renderer();
    /// Draws and presents every frame from now on: for a caller that draws through the native
    /// renderer itself, past what the renderer compares.
    void DrawEveryFrame();
    /// The audio system; GeneralError outside Run.
    AudioSystem& Audio();
    /// The web client; GeneralError outside Run.
    WebClient& Web();
    /// The link opener; GeneralError outside Run.
    LinkOpener& Links();
    /// The haptics driver; GeneralError outside Run.
    HapticsDriver& Haptics();
    /// The persistent data path (--data-dir applied).
    DataPath& Data() { return dataPath_; }
    /// The preferences store in the data path, opened on first use; GeneralError when the folder
    /// cannot be made.
    PreferencesStore& Preferences();

    /// The scene's input system; platform and script input reach it unless another sink is connected.
    InputSystem& GetInputSystem() { return *inputSystem_; }
    /// Where platform and script input enter.
    InputRouter& Input() { return input_; }
    /// Sends input to `sink` instead of the input system until the subscription ends.
    Connection ConnectInput(InputSink& sink) { return input_.Connect(sink); }

    /// SDL's events before the shell handles them (SdlEventPump::RawEvents); none outside Run.
    SdlEventPump* EventPump() { return pump_.get(); }

    /// Script commands; add the game's own before Run or in a start hook.
    ScriptCommandRegistry& ScriptCommands() { return commands_; }
    /// The playing script, none without --script or outside Run.
    const ScriptRunner* Script() const { return script_.get(); }

    /// The exit code of a finished run.
    std::optional<int> ExitCode() const { return exitCode_; }

private:
    class ScriptHost;

    /// Brings everything up; an exit code when the run cannot go on.
    std::optional<int> Start();
    std::optional<int> StartDrivers();
    std::optional<int> StartScript();
    void InstallHooks();
    void RunFrames();
    /// Ends the run: the exit code (a run whose kept log failed ends 1), then every part stops.
    int Finish(int code);
#ifdef __EMSCRIPTEN__
    /// The browser's frame loop: emscripten_set_main_loop calls this once a display frame, as the
    /// page must return to the browser between frames; at the end the page's module exits.
    static void BrowserFrame(void* application);
#endif
    void UpdateScreen();
    void Capture();
    void Shutdown();

    ApplicationOptions options_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manualClock_ = nullptr;
    DataPath dataPath_;
    std::unique_ptr<PreferencesStore> preferences_;
    InputRouter input_;
    ScriptCommandRegistry commands_;
    std::vector<StartHook> startHooks_;

    // Run-scoped; released in Shutdown in reverse order, after the scene objects.
    std::unique_ptr<RenderDevice> renderer_;
    ChangedFramesDevice* changedFrames_ = nullptr;  ///< renderer_ when still frames are left out
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<HapticsDriver> haptics_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<InputSystem> inputSystem_;
    std::unique_ptr<InputSystemSink> inputSystemSink_;
    std::unique_ptr<SdlEventPump> pump_;
    std::unique_ptr<ScriptHost> scriptHost_;
    std::unique_ptr<ScriptRunner> script_;
    std::vector<Connection> hooks_;
    std::vector<std::filesystem::path> pendingShots_;

    std::optional<int> exitCode_;
    bool ran_ = false;
    bool sdlStarted_ = false;
    bool logFileOpened_ = false;
    bool shutDown_ = false;
};

}  // namespace vora

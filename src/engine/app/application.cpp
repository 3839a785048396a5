/*
 * Takes an application from its options to an exit code. The constructor builds the clock, engine
 * and input system; Run then calls Start, drives frames and ends in Finish, which shuts everything
 * down. Start and its helpers return an exit code to stop the run, or nothing to go on. The work
 * of a frame sits in the loop hooks that InstallHooks adds: events and script, web, audio,
 * clearing, capture, presenting. Quit records an exit code and asks the loop to stop. Headless
 * runs replace the real clock with a manual one that moves a fixed step per frame.
 */
#include "engine/app/application.hpp"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/app/builtin_script_commands.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/web_drivers.hpp"

namespace vora {
namespace {

// A script is a short text file; anything larger is not one.
constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;

#ifdef __EMSCRIPTEN__
// How long a display frame of the browser runs headless frames.
constexpr double kBrowserHeadlessMillis = 12.0;
#endif

// Sets `error` only when it returns nothing. The size is checked before reading, and the limit
// itself still passes: 1048576 bytes are read, 1048577 are refused.
std::optional<std::string> ReadScript(const std::string& file, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    if (size > kMaxScriptBytes) {
        error = "larger than " + std::to_string(kMaxScriptBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail state of `text`, not of `in`, so it gives an empty script
    // instead of an error.
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

/// True for a name the kind's table knows; logs the known names otherwise.
template <class Registry>
bool KnowsDriver(const Registry& drivers, const std::string& name) {
    if (drivers.Has(name)) return true;
    Log::Error(drivers.UnknownError(name));
    return false;
}

}  // namespace

/// Gives script commands the running application.
class Application::ScriptHost final : public ScriptContext {
public:
    explicit ScriptHost(Application& app) : app_(app) {}

    InputSink& Input() override { return app_.input_; }
    Engine& GetEngine() override { return *app_.engine_; }
    int64_t Frame() const override { return app_.engine_->Loop().Time().frameCount; }
    double Time() const override { return app_.engine_->Loop().Time().unscaledTime; }
    // Only queues the file; Capture writes it in the Render phase.
    void Screenshot(const std::filesystem::path& file) override { app_.pendingShots_.push_back(file); }
    void Quit() override { app_.Quit(0); }
    bool Resize(int width, int height) override {
        if (!app_.renderer_->ResizeOutput(width, height)) return false;
        // The off-screen drivers have their new size at once; a window reports it again when its
        // size event arrives.
        app_.UpdateScreen();
        return true;
    }

private:
    Application& app_;
};

// The data folder is read from `options_`, since the parameter has already been moved from;
// `options_` must therefore be declared before `dataPath_`.
Application::Application(ApplicationOptions options)
    : options_(std::move(options)), dataPath_(options_.identity.dataFolder) {
    if (options_.headless) {
        auto manual = std::make_unique<ManualClock>();
        // Borrowed from `clock_`, which owns it. Being non-null is what later selects fixed
        // headless steps.
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
    engine_ = std::make_unique<Engine>(*clock_);
    inputSystem_ = std::make_unique<InputSystem>(*engine_);
    inputSystemSink_ = std::make_unique<InputSystemSink>(*inputSystem_);
    input_.SetDefault(inputSystemSink_.get());
    RegisterBuiltinScriptCommands(commands_);
}

// Does the shutdown itself when Run returned early or was never called; after Finish the call does
// nothing. The default sink is cleared while the sink object still exists, so `input_` is not left
// pointing at a destroyed one.
Application::~Application() {
    Shutdown();
    input_.SetDefault(nullptr);
}

void Application::OnStart(StartHook hook) {
    // Empty hooks are dropped here because Start calls each one without checking it.
    if (hook) startHooks_.push_back(std::move(hook));
}

Connection Application::AddFrameHook(FramePhase phase, FrameLoop::Hook hook, int order) {
    // The connection goes to the caller and not into `hooks_`, so Shutdown does not drop it.
    return Loop().AddHook(phase, std::move(hook), order);
}

// StartDrivers creates the device before the start hooks run, so a start hook is an early place to
// call this. The same holds for the four accessors below.
RenderDevice& Application::Renderer() {
    if (!renderer_) throw GeneralError("[App] The renderer exists only while the application runs");
    return *renderer_;
}

AudioSystem& Application::Audio() {
    if (!audio_) throw GeneralError("[App] The audio system exists only while the application runs");
    return *audio_;
}

WebClient& Application::Web() {
    if (!web_) throw GeneralError("[App] The web client exists only while the application runs");
    return *web_;
}

LinkOpener& Application::Links() {
    if (!links_) throw GeneralError("[App] The link opener exists only while the application runs");
    return *links_;
}

HapticsDriver& Application::Haptics() {
    if (!haptics_) throw GeneralError("[App] The haptics driver exists only while the application runs");
    return *haptics_;
}

void Application::DrawEveryFrame() {
    // Has an effect only after StartDrivers has wrapped the renderer; an earlier call is not
    // remembered.
    if (changedFrames_) changedFrames_->SetDrawEveryFrame(true);
}

// Made on first use, with the data folder valid at that moment. A call before Start has applied
// the `dataDir` option would keep the default folder for the whole run.
PreferencesStore& Application::Preferences() {
    if (!preferences_)
        preferences_ = std::make_unique<PreferencesStore>(dataPath_.Get() / kPreferencesFileName);
    return *preferences_;
}

void Application::Quit(int exitCode) {
    // The first code wins: when a script error calls Quit(2) and the frame limit then calls
    // Quit(0) in the same frame, the run still ends with 2.
    if (!exitCode_) exitCode_ = exitCode;
    Loop().RequestQuit();
}

// Records a code without stopping the loop; a later Quit(0) cannot replace it.
void Application::SetExitCode(int exitCode) {
    if (!exitCode_) exitCode_ = exitCode;
}

int Application::Run() {
    // A code already settled in the options ends the run before anything is started, and does not
    // count as the one allowed run.
    if (options_.exitCode) return *options_.exitCode;
    if (ran_) {
        Log::Error("[App] An application runs only once");
        return 1;
    }
    ran_ = true;
    int code = 0;
    try {
        if (std::optional<int> stop = Start()) {
            code = *stop;
        } else {
#ifdef __EMSCRIPTEN__
            // Never returns: main's frame stays in place while the browser calls BrowserFrame.
            emscripten_set_main_loop_arg(&Application::BrowserFrame, this, 0, 1);
#endif
            RunFrames();
            code = exitCode_.value_or(0);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("[App] Stopped by an error: ") + e.what());
        code = 1;
    }
    // Reached after a failed Start or an exception as well, so whatever was already started is
    // taken down.
    return Finish(code);
}

int Application::Finish(int code) {
    // The log the run was asked to keep is incomplete (the log said so when it happened).
    if (code == 0 && logFileOpened_ && Log::FileFailed()) code = 1;
    // Overwrites whatever Quit recorded, so the stored code is the one the run returns. The log
    // check above has to come before Shutdown, which resets the log file.
    exitCode_ = code;
    Shutdown();
    return code;
}

#ifdef __EMSCRIPTEN__
// Called by the browser once per display frame; it does the work of RunFrames and the end of Run,
// piece by piece.
void Application::BrowserFrame(void* application) {
    auto& app = *static_cast<Application*>(application);
    int code = 0;
    try {
        if (app.manualClock_) {
            // Headless frames take fixed steps: run as many as fit in a display frame's time.
            const double start = emscripten_get_now();
            // The time is tested before each frame, not during it, so one slow frame can exceed
            // the 12 ms.
            while (!app.Loop().IsQuitting() && emscripten_get_now() - start < kBrowserHeadlessMillis) {
                app.manualClock_->Advance(kHeadlessFrameStep);
                app.Loop().RunFrame();
            }
        } else {
            app.Loop().RunFrame();
        }
        if (!app.Loop().IsQuitting()) return;
        code = app.exitCode_.value_or(0);
    } catch (const std::exception& e) {
        Log::Error(std::string("[App] Stopped by an error: ") + e.what());
        code = 1;
    }
    // Cancelled first, so that no further frame is called on an application that is shutting down.
    emscripten_cancel_main_loop();
    code = app.Finish(code);
    // Flushed by hand so that buffered output is out before the forced exit.
    std::fflush(stdout);
    std::fflush(stderr);
    emscripten_force_exit(code);
}
#endif

// The order matters: the log file comes first so later errors reach it, and the data folder is
// settled before drivers and start hooks. Code 2 means an option that cannot be used, 1 a failure
// to start.
std::optional<int> Application::Start() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[App] Cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    // Set only after success, so Shutdown calls SDL_Quit only for an SDL_Init that worked.
    sdlStarted_ = true;

    if (!options_.logFile.empty()) {
        if (!Log::SetFile(options_.logFile)) {
            Log::Error("[App] Cannot open the log file '" + options_.logFile + "'");
            return 2;
        }
        logFileOpened_ = true;
        // The first line shows whether the file takes lines at all (a full disk opens fine).
        Log::Info("[App] The log is also written to '" + options_.logFile + "'");
        if (Log::FileFailed()) return 2;
    }
    if (!options_.dataDir.empty()) {
        dataPath_.SetOverride(options_.dataDir);
        try {
            // Called only for its check: an unusable folder throws here and stops the run before a
            // window opens.
            dataPath_.Get();
        } catch (const GeneralError& e) {
            Log::Error(e.what());
            return 2;
        }
    }

    if (std::optional<int> stop = StartDrivers()) return stop;

    pump_ = std::make_unique<SdlEventPump>(input_, Loop());
    pump_->SetResizeHandler([this] {
        // After a resize or an expose the last picture no longer counts, even if the next frame
        // would draw the same.
        if (changedFrames_) changedFrames_->Invalidate();
        UpdateScreen();
    });
    pump_->SetExposeHandler([this] {
        if (changedFrames_) changedFrames_->Invalidate();
    });
    // Needs both the renderer and the pump, and comes before the start hooks so that they see the
    // real output size.
    UpdateScreen();
    if (const RenderWindow* window = renderer_->Window()) {
        if (std::optional<float> dpi = window->DisplayDpi()) engine_->GetScreen().SetDpi(*dpi);
    }
    Loop().SetTargetFrameRate(options_.targetFrameRate);
    InstallHooks();

    // Run before the script is parsed and the scene name is looked up, so what a hook registers
    // counts for both.
    for (const StartHook& hook : startHooks_) hook(*this);
    if (std::optional<int> stop = StartScript()) return stop;

    if (!options_.scene.empty()) {
        if (!engine_->Scenes().HasScene(options_.scene)) {
            Log::Error("[App] Unknown scene '" + options_.scene + "'");
            return 2;
        }
        engine_->Scenes().LoadSceneAsync(options_.scene);
    }
    return std::nullopt;
}

// Creates the drivers named in the options. Name checking stops at the first unknown one, so one
// error is logged.
std::optional<int> Application::StartDrivers() {
    // Every name is checked before any driver starts, so a misspelt one opens no window.
    if (!KnowsDriver(RenderDrivers(), options_.RenderDriver()) ||
        !KnowsDriver(AudioDrivers(), options_.audioDriver) ||
        !KnowsDriver(WebDrivers(), options_.webDriver) || !KnowsDriver(LinkDrivers(), options_.linkDriver) ||
        !KnowsDriver(HapticsDrivers(), options_.hapticsDriver)) {
        return 2;
    }

    RenderDeviceOptions deviceOptions;
    deviceOptions.width = options_.width;
    deviceOptions.height = options_.height;
    deviceOptions.title = options_.identity.windowTitle;
    try {
        renderer_ = RenderDrivers().Create(options_.RenderDriver(), deviceOptions);
    } catch (const ArgumentError& e) {
        // An argument error is blamed on the options (2), any other renderer error on the machine
        // (1).
        Log::Error(std::string("[App] Cannot start the renderer: ") + e.what());
        return 2;
    } catch (const GeneralError& e) {
        Log::Error(std::string("[App] Cannot start the renderer: ") + e.what());
        return 1;
    }
    if (options_.SkipsStillFrames()) {
        auto changed = std::make_unique<ChangedFramesDevice>(std::move(renderer_));
        // The wrapper takes over the real device and `renderer_` owns the wrapper;
        // `changedFrames_` is only a borrowed pointer to it.
        changedFrames_ = changed.get();
        renderer_ = std::move(changed);
    }
    // Errors thrown from here on are not caught in this method; they reach Run, which ends with 1.
    audio_ = std::make_unique<AudioSystem>(AudioDrivers().Create(options_.audioDriver));
    WebClientSettings webSettings;
    webSettings.userAgent = options_.identity.UserAgent();
    webSettings.caFile = options_.caFile;
    web_ = WebDrivers().Create(options_.webDriver, webSettings);
    links_ = LinkDrivers().Create(options_.linkDriver);
    haptics_ = HapticsDrivers().Create(options_.hapticsDriver);
    haptics_->Open();
    return std::nullopt;
}

std::optional<int> Application::StartScript() {
    if (options_.script.empty()) return std::nullopt;
    std::string error;
    std::optional<std::string> text = ReadScript(options_.script, error);
    if (!text) {
        Log::Error("[App] Cannot read the script '" + options_.script + "': " + error);
        return 2;
    }
    try {
        // The whole text is parsed before the first frame, so a script that does not parse stops
        // the run with 2 instead of failing halfway.
        script_ = std::make_unique<ScriptRunner>(ScriptRunner::FromText(*text, commands_));
    } catch (const ScriptError& e) {
        Log::Error("[App] Script '" + options_.script + "' " + e.what());
        return 2;
    }
    scriptHost_ = std::make_unique<ScriptHost>(*this);
    return std::nullopt;
}

// The lambdas use the drivers, pump and script through `this`, so Shutdown must drop these
// connections before it resets those members.
void Application::InstallHooks() {
    hooks_.push_back(Loop().AddHook(
        FramePhase::Input,
        [this] {
            // Window events are pumped before the script ticks, and also when there is no script.
            pump_->PumpAll();
            if (!script_) return;
            // Finished is tested again after the tick, so a headless script ends the run in the
            // very frame it finishes.
            if (!script_->Finished()) {
                try {
                    script_->Tick(*scriptHost_);
                } catch (const ScriptError& e) {
                    Log::Error("[App] Script '" + options_.script + "' " + e.what());
                    Quit(2);
                    // Skips the test below; Quit(2) has already asked for the end.
                    return;
                }
            }
            // Headless, nothing else could end a finished script's run (one without a command line
            // included); a window stays open for the player.
            if (script_->Finished() && options_.headless && options_.frames == 0) Quit(0);
        },
        kInputOrder));
    hooks_.push_back(Loop().AddHook(
        FramePhase::Update, [this] { web_->Poll(); }, kWebPollOrder));
    hooks_.push_back(Loop().AddHook(
        FramePhase::LateUpdate, [this] { audio_->Update(Loop().Time().deltaTime); }, kAudioOrder));
    hooks_.push_back(Loop().AddHook(
        FramePhase::Render, [this] { renderer_->Clear(Color::Black()); }, kClearOrder));
    // Must keep its place after the drawing and before Present, so that the shot holds the
    // finished frame.
    hooks_.push_back(Loop().AddHook(
        FramePhase::Render, [this] { Capture(); }, kCaptureOrder));
    hooks_.push_back(Loop().AddHook(
        FramePhase::Render,
        [this] {
            renderer_->Present();
            // Tested after presenting, so the last frame is still shown: with `frames` at 3, the
            // run quits once the frame count reaches 3. Zero means no limit.
            if (options_.frames > 0 && Loop().Time().frameCount >= options_.frames) Quit(0);
        },
        kPresentOrder));
}

void Application::RunFrames() {
    if (!manualClock_) {
        Loop().Run();
        return;
    }
    // Tested before the first frame too, so a quit asked for in a start hook runs none. The clock
    // moves before each frame, so every frame sees exactly one step.
    while (!Loop().IsQuitting()) {
        manualClock_->Advance(kHeadlessFrameStep);
        Loop().RunFrame();
    }
}

// Gives the engine's screen and the event pump the same output size, so layout and pointer
// positions agree. Runs at start, on resize events and after a script's resize.
void Application::UpdateScreen() {
    const Size size = renderer_->OutputSize();
    engine_->GetScreen().SetSize(size.width, size.height);
    pump_->SetOutputSize(size);
    const RenderWindow* window = renderer_->Window();
    pump_->SetPixelScale(window ? window->PixelScale() : 1.0f);
}

void Application::Capture() {
    if (!options_.screenshot.empty() && Loop().Time().frameCount == options_.atFrame)
        pendingShots_.emplace_back(options_.screenshot);
    if (pendingShots_.empty()) return;
    // The queue is emptied before saving, so a failed shot is not tried again in a later frame.
    std::vector<std::filesystem::path> shots = std::move(pendingShots_);
    pendingShots_.clear();
    // The screen is what is shot, whatever target a drawing hook left bound.
    ScopedRenderTarget screen(*renderer_, nullptr);
    for (const std::filesystem::path& file : shots) {
        // A mistyped path makes no folders: the folder of a screenshot must exist.
        std::error_code ec;
        // A bare file name has no parent path and skips this check. With `ec` an unreadable folder
        // counts as missing instead of throwing.
        if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec)) {
            Log::Error("[App] Screenshot failed: the folder '" + file.parent_path().string() + "' of '" +
                       file.string() + "' does not exist");
            // The other queued shots are still tried. Code 1 is recorded first, so the Quit(0) at
            // the end cannot turn the failure into success.
            Quit(1);
            continue;
        }
        try {
            renderer_->SaveScreenshot(file);
            Log::Info("[App] Screenshot of frame " + std::to_string(Loop().Time().frameCount) +
                      " saved to '" + file.string() + "'");
        } catch (const GeneralError& e) {
            Log::Error(std::string("[App] Screenshot failed: ") + e.what());
            Quit(1);
            return;
        }
    }
    // The --at-frame picture was the run's purpose unless --frames or a script says how long it lasts.
    if (!options_.screenshot.empty() && Loop().Time().frameCount == options_.atFrame &&
        options_.frames == 0 && options_.script.empty())
        Quit(0);
}

void Application::Shutdown() {
    // Finish and the destructor both come here; only the first call does anything.
    if (shutDown_) return;
    shutDown_ = true;
    hooks_.clear();
    script_.reset();
    scriptHost_.reset();
    // Scene objects go first: their OnDestroy may still use the renderer or audio.
    if (engine_) engine_->Scenes().DestroyAll();
    pump_.reset();
    if (haptics_) haptics_->Close();
    haptics_.reset();
    links_.reset();
    web_.reset();
    audio_.reset();
    // Cleared before the device it points to is destroyed with `renderer_`.
    changedFrames_ = nullptr;
    renderer_.reset();
    // Reset only after the drivers are gone, so what they log while closing still reaches the
    // file.
    if (logFileOpened_) Log::SetFile("");
    // Comes after the pump and the drivers are destroyed, since they may still hold SDL objects.
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

}  // namespace vora

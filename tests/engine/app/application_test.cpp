/*
 * Runs whole Applications, mostly headless, and compares what the scene saw, what was drawn, what
 * was logged and which code Run returned. A typical test fills ApplicationOptions, writes a script
 * file, hooks into OnStart or a frame phase, calls Run once and then reads the results. Script
 * input reaches the scene before that frame's Update, and drawing follows, so expected frame
 * numbers depend on this order. Drivers exist only during the run, so what tests need from them or
 * from scene objects is copied out by hooks. Exit code 0 is a normal end, 2 a bad setup or script,
 * 1 a failed screenshot or a refused second run.
 */
#include "engine/app/application.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app_test_support.hpp"
#include "engine/audio/audio_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/web_drivers.hpp"
#include "engine/render/image.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/collider2d.hpp"
#include "engine/scene/physics2d_raycaster.hpp"
#include "engine/scene/pointer_event.hpp"
#include "engine/scene/transform.hpp"
#include "support/window_display.hpp"

namespace vora {
namespace {

using test::InputRecord;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};

/// The test scene's one object: red until tapped, green after; records its input.
class Lamp : public Behaviour, public InputSink {
public:
    explicit Lamp(Application& app) : app_(app) {}

    void PointerDown(float x, float y) override { Record("down", x, y); }
    void PointerMove(float x, float y) override { Record("move", x, y); }
    void PointerUp(float x, float y) override {
        Record("up", x, y);
        // Taps count on release, not on press, so the picture turns green in the frame of the "up"
        // event. A release whose press the lamp missed counts too.
        ++taps;
    }
    void BackKey() override { Record("back", 0, 0); }

    int taps = 0;
    std::vector<InputRecord> records;

protected:
    void Awake() override {
        // Input and drawing both start when the lamp awakes; before that, scripted events leave no
        // record here. The connections are members, so they are held as long as the lamp itself.
        input_ = app_.ConnectInput(*this);
        draw_ = app_.AddFrameHook(FramePhase::Render, [this] {
            // The size is asked for in each frame, so the fill still covers the picture after a
            // resize.
            const Size size = app_.Renderer().OutputSize();
            app_.Renderer().FillRect({0, 0, float(size.width), float(size.height)}, taps > 0 ? kGreen : kRed);
        });
    }

private:
    void Record(const char* kind, float x, float y) {
        // The frame number is taken when the event arrives, which is what lets tests compare
        // script lines with exact frames.
        records.push_back({kind, x, y, app_.Loop().Time().frameCount});
    }

    Application& app_;
    Connection input_;
    Connection draw_;
};

/// Busy for a few frames after it starts, like an animation the script must wait out.
class Busy : public Behaviour {
public:
    int remaining = 4;
    // Stays 0 until the countdown ends, so 0 means "not idle yet".
    int64_t idleFrame = 0;

protected:
    void Update() override {
        // With 4 to start from, the fourth Update brings remaining to 0 and notes the frame. From
        // then on the first condition stops the decrement, so the value stays at 0 and idleFrame
        // is written once.
        if (remaining > 0 && --remaining == 0) idleFrame = Scenes().Loop().Time().frameCount;
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    // AppTestDir empties the folder and names it after the running test, so files of an earlier
    // run cannot satisfy a check.
    ApplicationTest() : dir(test::AppTestDir()) {}

    /// Headless options for a small picture, offline.
    ApplicationOptions Headless() const {
        ApplicationOptions options;
        options.headless = true;
        options.width = 90;
        options.height = 160;
        options.webDriver = "null";
        return options;
    }

    // A test has one script path, so a second call overwrites the first text. Loops therefore
    // finish one run before they write the next script.
    std::string Script(const std::string& text) { return test::WriteText(dir / "script.txt", text).string(); }

    /// Registers the lamp scene; options.scene = "Lamp" loads it.
    static void UseLampScene(Application& app) {
        // Registration happens in OnStart because the scene named in the options is looked up
        // after it. The factory keeps a reference to the application, which must outlive the scene
        // manager's use of it.
        app.OnStart([](Application& a) {
            a.GetEngine().Scenes().RegisterScene("Lamp", [&a](SceneManager& scenes) {
                SceneObject& lamp = scenes.CreateObject("Lamp");
                lamp.AddComponent<Lamp>(a);
                lamp.AddComponent<Busy>();
            });
        });
    }

    // Gives null while no lamp exists, for example before the scene is built in frame 1, so hooks
    // test the pointer first.
    static Lamp* FindLamp(Application& app) { return app.GetEngine().Scenes().FindObjectOfType<Lamp>(); }
    int64_t Frames(Application& app) { return app.Loop().Time().frameCount; }

    std::filesystem::path dir;
    // Collects log entries for the whole test; tests that loop over log messages clear it between
    // rows.
    ScopedLogCapture log;
};

TEST_F(ApplicationTest, ScriptTapsAndShootsAtTheRightFrames) {
    ApplicationOptions options = Headless();
    options.scene = "Lamp";
    // The comment and the empty line take no frame. The first picture is red because the scene is
    // built in frame 1's Update, before that frame is drawn.
    options.script =
        Script("# the lamp turns green once tapped\nscreenshot " + (dir / "before.png").string() +
               "\n\ntap 10 20\nscreenshot " + (dir / "after.png").string() + "\nkey back\nquit\n");
    Application app(options);
    UseLampScene(app);
    std::vector<double> deltas;
    Connection timing =
        app.AddFrameHook(FramePhase::Update, [&] { deltas.push_back(app.Loop().Time().unscaledDeltaTime); });

    ASSERT_EQ(app.Run(), 0);
    // Frame 1 shoots, 2-3 tap, 4 shoots, 5 presses back, 6 quits.
    EXPECT_EQ(Frames(app), 6);
    EXPECT_EQ(app.GetEngine().GetScreen().Width(), 90);
    EXPECT_EQ(app.GetEngine().GetScreen().Height(), 160);
    // Headless time moves by a fixed step instead of the real clock, which keeps waits and frame
    // numbers the same on a slow machine.
    for (double d : deltas) EXPECT_DOUBLE_EQ(d, Application::kHeadlessFrameStep);

    const Image before = Image::LoadPng(dir / "before.png");
    const Image after = Image::LoadPng(dir / "after.png");
    ASSERT_EQ(before.Width(), 90);
    ASSERT_EQ(before.Height(), 160);
    EXPECT_EQ(before.Pixel(45, 80), kRed);
    EXPECT_EQ(after.Pixel(45, 80), kGreen);
    // The message carries the frame of the second picture: press in 2, release in 3, picture in 4.
    EXPECT_TRUE(log.Contains("Screenshot of frame 4 saved"));
}

// "resize" changes the headless picture as a window resize would: the screen reports the new
// size and the next pictures are drawn at it; sizes out of range stop the script.
TEST_F(ApplicationTest, ScriptResizesTheHeadlessScreen) {
    {
        ApplicationOptions options = Headless();
        options.scene = "Lamp";
        options.script =
            Script("resize 120 60\nscreenshot " + (dir / "wide.png").string() + "\ntap 100 50\n" +
                   "screenshot " + (dir / "tapped.png").string() + "\nquit\n");
        Application app(options);
        UseLampScene(app);
        ASSERT_EQ(app.Run(), 0);
        EXPECT_EQ(app.GetEngine().GetScreen().Width(), 120);
        EXPECT_EQ(app.GetEngine().GetScreen().Height(), 60);
        const Image wide = Image::LoadPng(dir / "wide.png");
        ASSERT_EQ(wide.Width(), 120);
        ASSERT_EQ(wide.Height(), 60);
        // Column 110 lies outside the original 90-pixel width, so this pixel proves that both the
        // picture and the lamp's fill have grown.
        EXPECT_EQ(wide.Pixel(110, 55), kRed);
        EXPECT_EQ(Image::LoadPng(dir / "tapped.png").Pixel(110, 55), kGreen);
    }

    // The rows are a zero width, a lacking height and a width above the allowed range.
    for (const char* line : {"resize 0 100", "resize 100", "resize 9000 100"}) {
        SCOPED_TRACE(line);
        ApplicationOptions bad = Headless();
        bad.script = Script(std::string(line) + "\nquit\n");
        Application failing(bad);
        EXPECT_EQ(failing.Run(), 2);
    }
}

TEST_F(ApplicationTest, InputReachesTheSceneInTheFramesItWasScripted) {
    ApplicationOptions options = Headless();
    options.scene = "Lamp";
    // The wait uses frame 1, so the lamp is there for the press in frame 2. The tap takes frames 5
    // and 6, the key frame 7. The quarter second then covers frames 8 to 22, 15 frames as a step
    // of 1/60 second gives, and the last key falls in frame 23.
    options.script =
        Script("wait 1\ndown 1 2\nmove 3 4\nup 5 6\ntap 7 8\nkey back\nwait-seconds 0.25\nkey back");
    Application app(options);
    UseLampScene(app);
    std::vector<InputRecord> seen;
    // The records belong to the lamp, so they are copied at each frame's end into a local that
    // outlasts the run. The last frame runs this hook as well, or the event of frame 23 would be
    // lost.
    Connection copy = app.AddFrameHook(FramePhase::EndOfFrame, [&] {
        if (Lamp* lamp = FindLamp(app)) seen = lamp->records;
    });
    ASSERT_EQ(app.Run(), 0);
    const std::vector<InputRecord> expected{{"down", 1, 2, 2}, {"move", 3, 4, 3}, {"up", 5, 6, 4},
                                            {"down", 7, 8, 5}, {"up", 7, 8, 6},   {"back", 0, 0, 7},
                                            {"back", 0, 0, 23}};
    EXPECT_EQ(seen, expected);
    // A finished script ends a headless run in the frame of its last line.
    EXPECT_EQ(Frames(app), 23);
}

/// A tile that counts the clicks it gets from the input system.
class ClickCounter : public Behaviour, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(ApplicationTest, ScriptTapsReachSceneObjectsThroughTheInputSystem) {
    ApplicationOptions options = Headless();
    options.scene = "Tiles";
    // The scene is built in frame 1's Update, after that frame's input; the tile sits at the screen's
    // centre and the corner is empty.
    options.script = Script("wait 1\ntap 45 80\ntap 2 2\ntap 46 79\nkey back");
    Application app(options);
    // Filled in by the scene factory during the run; until then the hook below must skip it.
    ClickCounter* counter = nullptr;
    app.OnStart([&](Application& a) {
        a.GetEngine().Scenes().RegisterScene("Tiles", [&](SceneManager& scenes) {
            SceneObject& camera = scenes.CreateObject("Camera");
            camera.AddComponent<Transform>();
            camera.AddComponent<Camera>().orthographicSize = 8.0f;
            // A tap gets to the counter by way of two objects: the raycaster on the camera and the
            // collider on the tile.
            camera.AddComponent<Physics2DRaycaster>();
            SceneObject& tile = scenes.CreateObject("Tile");
            tile.AddComponent<Transform>(Vec2{0, 0});
            tile.AddComponent<CircleCollider2D>().radius = 1.0f;
            counter = &tile.AddComponent<ClickCounter>();
        });
    });
    int backs = 0;
    Connection back = app.GetInputSystem().BackPressed().AddListener([&] { ++backs; });
    int clicks = 0;
    Connection copy = app.AddFrameHook(FramePhase::EndOfFrame, [&] {
        // Copied while the tile exists, so the check after Run does not touch a scene object.
        if (counter) clicks = counter->clicks;
    });
    ASSERT_EQ(app.Run(), 0);
    // The taps at (45, 80) and, one pixel off on both axes, (46, 79) hit the tile; the one at (2,
    // 2) meets nothing.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(backs, 1);
}

TEST_F(ApplicationTest, BadScriptLineStopsBeforeTheFirstFrame) {
    ApplicationOptions options = Headless();
    options.script = Script("wait 1\n\njump 3 4\nquit\n");
    Application app(options);
    EXPECT_EQ(app.Run(), 2);
    EXPECT_EQ(Frames(app), 0);
    EXPECT_TRUE(log.Contains("line 3 \"jump 3 4\": unknown command 'jump'")) << "log names the line";
}

TEST_F(ApplicationTest, AScriptWithoutCommandLinesEndsLikeAnyOther) {
    for (const char* text : {"", "# only a comment\n\n   \n# and another"}) {
        ApplicationOptions options = Headless();
        options.script = Script(text);
        Application app(options);
        EXPECT_EQ(app.Run(), 0) << '"' << text << '"';
        // The run still completes one frame before the finished script ends it.
        EXPECT_EQ(Frames(app), 1) << '"' << text << '"';
    }
}

TEST_F(ApplicationTest, AnOverlongObjectPathIsRefusedBeforeTheFirstFrame) {
    ApplicationOptions options = Headless();
    // 100 * 1024 gives the 102400 characters named in the message. The length is checked when the
    // script is read, so no object lookup takes place.
    options.script = Script("tap-object " + std::string(100 * 1024, 'x') + "\n");
    Application app(options);
    EXPECT_EQ(app.Run(), 2);
    EXPECT_EQ(Frames(app), 0);
    EXPECT_TRUE(log.Contains("'tap-object' takes a path of at most 1024 characters, got 102400"));
    // The log quotes the offending line, and without shortening one entry would carry the full
    // path of over 100,000 characters.
    for (const LogEntry& entry : log.Entries())
        EXPECT_LT(entry.message.size(), 1000u) << "the line is shortened";
}

TEST_F(ApplicationTest, CustomCommandsWaitForTheSceneAndFailWithTheirLine) {
    ApplicationOptions options = Headless();
    options.scene = "Lamp";
    options.script = Script("wait-idle\nkey back\ntap-object Lamp\ntap-object Nothing\nquit");
    Application app(options);
    UseLampScene(app);
    // A command has two stages. The outer function runs when the script is read and checks the
    // arguments; the step it returns is called frame after frame until it stops answering Running.
    app.ScriptCommands().Register("wait-idle", [](const ScriptLine& line) {
        line.ExpectArgs(0);
        return ScriptStep([](ScriptContext& context) {
            Busy* busy = context.GetEngine().Scenes().FindObjectOfType<Busy>();
            // The null check covers the time before the scene is built. DoneSameFrame lets the
            // next line run at once: the script sees the idle state one frame after the Update
            // that reached it, and "key back" falls in that same frame. With Done it would come a
            // frame later.
            return busy && busy->remaining == 0 ? StepResult::DoneSameFrame : StepResult::Running;
        });
    });
    app.ScriptCommands().Register("tap-object", [](const ScriptLine& line) {
        line.ExpectArgs(1);
        // The name is copied into the step, which runs long after the line was read.
        return ScriptStep([name = line.args[0]](ScriptContext& context) {
            // The lookup has to wait until the step runs, because no scene object exists yet while
            // the script is being read. The thrown error stops the run with code 2 and is logged
            // with its script line.
            if (!context.GetEngine().Scenes().FindObject(name)) throw ScriptError("no object '" + name + "'");
            context.Input().PointerDown(1, 1);
            context.Input().PointerUp(1, 1);
            return StepResult::Done;
        });
    });
    std::vector<InputRecord> seen;
    int64_t idleFrame = 0;
    Connection copy = app.AddFrameHook(FramePhase::EndOfFrame, [&] {
        if (Lamp* lamp = FindLamp(app)) seen = lamp->records;
        if (Busy* busy = app.GetEngine().Scenes().FindObjectOfType<Busy>()) idleFrame = busy->idleFrame;
    });

    EXPECT_EQ(app.Run(), 2);
    // Guards the sums below, which mean nothing if the countdown did not finish.
    ASSERT_GT(idleFrame, 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (InputRecord{"back", 0, 0, idleFrame + 1}));
    EXPECT_EQ(seen[1].frame, idleFrame + 2);
    // If idleFrame were 5, the key would come in frame 6, press and release together in 7, and the
    // failing line in 8.
    EXPECT_EQ(Frames(app), idleFrame + 3);
    EXPECT_TRUE(log.Contains("line 4 \"tap-object Nothing\": no object 'Nothing'"));
}

TEST_F(ApplicationTest, FramesOptionEndsTheRun) {
    const ApplicationOptions options =
        ApplicationOptions::TryParse({"--headless", "--frames", "7", "--size", "32x48"});
    ASSERT_FALSE(options.exitCode) << options.message;
    Application app(options);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Frames(app), 7);
}

TEST_F(ApplicationTest, OneShotScreenshotTakesItsFrame) {
    ApplicationOptions options = Headless();
    options.frames = 5;
    // The folder must exist beforehand, as taking a screenshot does not create one.
    std::filesystem::create_directories(dir / "shots");
    options.screenshot = (dir / "shots" / "frame3.png").string();
    options.atFrame = 3;
    Application app(options);
    Connection draw = app.AddFrameHook(FramePhase::Render, [&] {
        // Only frame 3 is green, so a picture taken one frame early or late would be red.
        app.Renderer().FillRect({0, 0, 90, 160}, Frames(app) == 3 ? kGreen : kRed);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Frames(app), 5);
    EXPECT_EQ(Image::LoadPng(dir / "shots" / "frame3.png").Pixel(10, 10), kGreen);
}

TEST_F(ApplicationTest, QuitEndsTheRunWithoutAScript) {
    Application app(Headless());
    app.OnStart([](Application& a) {
        // The platform's quit (window closed, Ctrl-C) arrives through SDL's queue.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // SDL copies the event into its queue, so the local variable may go out of scope. The push
        // has to happen in OnStart, when SDL is already running.
        SDL_PushEvent(&quit);
        EXPECT_EQ(a.Renderer().DriverName(), "headless");
        EXPECT_EQ(a.Audio().DriverName(), "sdl");
    });
    EXPECT_EQ(app.Run(), 0);
    // A quit that is waiting before the first frame still lets that frame count.
    EXPECT_EQ(Frames(app), 1);
    // With 0 as argument, SDL_WasInit returns the flags of all initialised subsystems, so a zero
    // result means none is left.
    EXPECT_EQ(SDL_WasInit(0), 0u) << "SDL is shut down after the run";
    EXPECT_THROW(app.Renderer(), GeneralError);
    EXPECT_EQ(app.Run(), 1) << "a second run is refused";
}

TEST_F(ApplicationTest, StartFailuresExitWithACodeAndAReason) {
    // An ordinary file used as a parent folder makes creating anything beneath it fail, whatever
    // rights the user has.
    test::WriteText(dir / "plain-file", "x");
    struct Case {
        const char* what;
        std::function<void(ApplicationOptions&)> set;
        int code;
        // Text the log must contain; left empty where only the exit code is checked.
        std::string logged;
    };
    const std::vector<Case> cases{
        {"missing script", [&](ApplicationOptions& o) { o.script = (dir / "none.txt").string(); }, 2,
         "Cannot read the script"},
        {"unknown scene", [](ApplicationOptions& o) { o.scene = "Nowhere"; }, 2, "Unknown scene 'Nowhere'"},
        {"data dir under a file",
         [&](ApplicationOptions& o) { o.dataDir = (dir / "plain-file" / "d").string(); }, 2,
         "Cannot create the data folder"},
        {"log file under a file",
         [&](ApplicationOptions& o) { o.logFile = (dir / "plain-file" / "l").string(); }, 2,
         "Cannot open the log file"},
        {"unknown web driver", [](ApplicationOptions& o) { o.webDriver = "pigeon"; }, 2,
         "Unknown web driver"},
        {"screenshot that cannot be written",
         [&](ApplicationOptions& o) {
             o.screenshot = (dir / "plain-file" / "s.png").string();
             o.atFrame = 2;
         },
         1, "Screenshot failed"},
        {"screenshot into a folder that does not exist",
         [&](ApplicationOptions& o) {
             o.screenshot = (dir / "no-such-folder" / "s.png").string();
             o.atFrame = 2;
         },
         1, "Screenshot failed: the folder '" + (dir / "no-such-folder").string() + "' of"},
        {"screenshot on a full disk",
         [&](ApplicationOptions& o) {
             // On Linux this device can be opened, but writes to it fail with "no space left",
             // which imitates a full disk without filling one.
             o.screenshot = "/dev/full";
             o.atFrame = 2;
         },
         1, "Cannot save PNG '/dev/full'"},
        {"log file on a full disk", [&](ApplicationOptions& o) { o.logFile = "/dev/full"; }, 2, ""},
        {"bad options",
         [](ApplicationOptions& o) {
             // The assignment replaces the headless settings too. The failed parse carries code 2,
             // and Run hands it back.
             o = ApplicationOptions::TryParse({"--frames", "x"});
         },
         2, ""},
    };
    for (const Case& c : cases) {
        // Several rows expect similar texts, so an entry left from an earlier row could pass for
        // the current one.
        log.Clear();
        ApplicationOptions options = Headless();
        // Three frames are enough to reach the screenshots of frame 2, and they end the run if an
        // expected failure does not occur.
        options.frames = 3;
        c.set(options);
        Application app(options);
        EXPECT_EQ(app.Run(), c.code) << c.what;
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        }
        EXPECT_EQ(SDL_WasInit(0), 0u) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder")) << "a screenshot makes no folders";
}

TEST_F(ApplicationTest, DefaultDriversAreTheWindowSdlCurlAndTheSystemOpener) {
    const ApplicationOptions defaults;
    EXPECT_EQ(defaults.RenderDriver(), "window");
    EXPECT_EQ(defaults.audioDriver, "sdl");
    EXPECT_EQ(defaults.webDriver, "curl");
    EXPECT_EQ(defaults.linkDriver, "system");
    // An empty name takes the same default.
    EXPECT_EQ(RenderDrivers().DefaultName(), defaults.RenderDriver());
    EXPECT_EQ(AudioDrivers().DefaultName(), defaults.audioDriver);
    EXPECT_EQ(WebDrivers().DefaultName(), defaults.webDriver);
    EXPECT_EQ(LinkDrivers().DefaultName(), defaults.linkDriver);

    Application app(ApplicationOptions::TryParse({"--headless", "--frames", "1"}));
    std::vector<std::string> started;
    app.OnStart([&](Application& a) {
        // The names are turned into strings during the run because the driver accessors throw once
        // it has ended.
        started = {std::string(a.Renderer().DriverName()), std::string(a.Audio().DriverName()),
                   std::string(a.Web().DriverName()), std::string(a.Links().DriverName())};
    });
    ASSERT_EQ(app.Run(), 0);
    EXPECT_EQ(started, (std::vector<std::string>{"headless", "sdl", "curl", "system"}));
}

TEST_F(ApplicationTest, EveryDriverKindHasANullDriverToRunOn) {
    ApplicationOptions options;
    options.frames = 2;
    // This name counts only while headless is off, as it is by default here; the headless flag
    // would select the "headless" driver instead.
    options.windowDriver = "null";
    options.audioDriver = "null";
    options.webDriver = "null";
    options.linkDriver = "null";
    Application app(options);
    std::vector<std::string> started;
    app.OnStart([&](Application& a) {
        started = {std::string(a.Renderer().DriverName()), std::string(a.Audio().DriverName()),
                   std::string(a.Web().DriverName()), std::string(a.Links().DriverName())};
        EXPECT_EQ(a.Renderer().Window(), nullptr);
    });
    ASSERT_EQ(app.Run(), 0);
    EXPECT_EQ(started, (std::vector<std::string>{"null", "null", "null", "null"}));
    EXPECT_EQ(Frames(app), 2);
    EXPECT_THROW(app.Links(), GeneralError) << "the drivers end with the run";
}

TEST_F(ApplicationTest, UnknownDriverNamesStopBeforeAnyDriverStartsAndNameTheKnownOnes) {
    struct Case {
        std::function<void(ApplicationOptions&)> set;
        std::string logged;
    };
    const std::vector<Case> cases{
        {[](ApplicationOptions& o) {
             // Headless() switched this on, and with it on the window driver's name would not be
             // looked at.
             o.headless = false;
             o.windowDriver = "vulkan";
         },
         "[Render] Unknown render driver 'vulkan' (known: window, headless, null)"},
        {[](ApplicationOptions& o) { o.audioDriver = "speaker"; },
         "[Audio] Unknown audio driver 'speaker' (known: sdl, null)"},
        {[](ApplicationOptions& o) { o.webDriver = "pigeon"; },
         "[Web] Unknown web driver 'pigeon' (known: curl, null)"},
        {[](ApplicationOptions& o) { o.linkDriver = "carrier"; },
         "[Platform] Unknown link driver 'carrier' (known: system, null)"},
        {[](ApplicationOptions& o) { o.hapticsDriver = "buzzer"; },
         "[Haptics] Unknown haptics driver 'buzzer' (known: sdl, null)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        ApplicationOptions options = Headless();
        c.set(options);
        Application app(options);
        bool started = false;
        app.OnStart([&](Application&) { started = true; });
        // These options set neither a frame limit nor a script, so the run ends here only because
        // the name is refused.
        EXPECT_EQ(app.Run(), 2) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_FALSE(started) << c.logged;
        EXPECT_THROW(app.Renderer(), GeneralError) << c.logged;
    }
}

TEST_F(ApplicationTest, TheIdentityNamesTheDataFolder) {
    ApplicationOptions options = Headless();
    options.identity.dataFolder = "lamp";
    // The data folder is ready after construction; no run is needed to ask for it.
    EXPECT_EQ(Application(options).Data().Folder(), "lamp");
    options.identity.dataFolder = "../lamp";
    // The constructor itself refuses a folder name that climbs out of its parent. The braces
    // matter: as a statement, Application(options) would declare a new variable called options.
    EXPECT_THROW(Application{options}, ArgumentError);
}

// Runs the real window: ctest runs it as engine_app.window, under xvfb-run.
TEST_F(ApplicationTest, WindowRunsTheSameScript) {
    testing::WindowDisplay display;
    VORA_REQUIRE_DISPLAY(display);

    ApplicationOptions options;
    options.width = 270;
    options.height = 480;
    options.webDriver = "null";
    options.scene = "Lamp";
    // The press falls in frame 1, before the scene is built, so the lamp gets only the release in
    // frame 2. That is enough to turn it green for the picture in frame 3, and frame 4 quits.
    options.script = Script("tap 5 5\nscreenshot " + (dir / "window.png").string() + "\nquit");
    Application app(options);
    UseLampScene(app);
    Size output;
    // The real output size is noted at the start, since the renderer is gone after Run. The checks
    // compare with it rather than with 270 by 480, as a window's pixel size can differ from the
    // size asked for.
    app.OnStart([&](Application& a) { output = a.Renderer().OutputSize(); });
    ASSERT_EQ(app.Run(), 0);
    EXPECT_EQ(Frames(app), 4);
    const Image shot = Image::LoadPng(dir / "window.png");
    EXPECT_EQ(shot.Width(), output.width);
    EXPECT_EQ(shot.Height(), output.height);
    EXPECT_EQ(shot.Pixel(shot.Width() / 2, shot.Height() / 2), kGreen);
    EXPECT_EQ(app.GetEngine().GetScreen().Width(), output.width);
}

}  // namespace
}  // namespace vora

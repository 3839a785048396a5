/*
 * Plays short text scripts, one command per line, against a fake context and checks what happened
 * in which frame. FromText turns the text into steps through the registry and throws ScriptError
 * for a bad line, so parse errors appear before any tick. Play then raises the frame number and
 * calls Tick until the runner is finished. The recording sink reads the same frame number, which
 * lets the expected tables name the exact frame of an input.
 */
#include "engine/app/script_runner.hpp"

#include <gtest/gtest.h>

#include "app_test_support.hpp"
#include "engine/app/builtin_script_commands.hpp"
#include "engine/runtime/engine.hpp"

namespace vora {
namespace {

using test::InputRecord;

/// A context whose frames the test steps: frame N runs at N/60 s.
class FakeContext : public ScriptContext {
public:
    InputSink& Input() override { return sink; }
    Engine& GetEngine() override { return engine; }
    int64_t Frame() const override { return frame; }
    double Time() const override { return static_cast<double>(frame) / 60.0; }
    void Screenshot(const std::filesystem::path& file) override { shots.push_back({file.string(), frame}); }
    void Quit() override { quitFrame = frame; }

    // The engine is built from this clock, so the clock has to be declared first: members are
    // constructed in declaration order and destroyed in reverse.
    ManualClock clock;
    Engine engine{clock};
    int64_t frame = 0;
    // Reads the frame through this at the moment of the input, so a record carries the frame of
    // the tick that caused it.
    test::RecordingSink sink{[this] { return frame; }};
    std::vector<std::pair<std::string, int64_t>> shots;
    int64_t quitFrame = 0;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() { RegisterBuiltinScriptCommands(registry); }

    /// Ticks the script one frame at a time until it finishes; the frames it took.
    int64_t Play(ScriptRunner& runner, int64_t limit = 1000) {
        // The limit stops a script that would never finish. It is compared with the context's
        // running frame, which is not reset here, so a test that plays several scripts and checks
        // frames sets it back to 0 first.
        while (!runner.Finished() && context.frame < limit) {
            // Raised before the tick, so the first line of a script runs in frame 1, not 0.
            ++context.frame;
            runner.Tick(context);
        }
        return context.frame;
    }

    ScriptCommandRegistry registry;
    FakeContext context;
};

TEST_F(ScriptRunnerTest, LinesRunAFrameApartUnlessTheyWait) {
    struct Case {
        const char* script;
        std::vector<InputRecord> expected;
    };
    // A tap takes two frames, down and then up, so the key after it lands in frame 3. A wait of n
    // holds n frames: in "key back, wait 3, key back" the wait covers frames 2 to 4 and the second
    // key comes in frame 5. A wait of 0 takes no frame at all, which puts the second key in frame
    // 2.
    const std::vector<Case> cases{
        {"tap 10 20\nkey back", {{"down", 10, 20, 1}, {"up", 10, 20, 2}, {"back", 0, 0, 3}}},
        {"down 1 2\nmove 3.5 4\nup 5 6", {{"down", 1, 2, 1}, {"move", 3.5f, 4, 2}, {"up", 5, 6, 3}}},
        {"key back\nwait 3\nkey back", {{"back", 0, 0, 1}, {"back", 0, 0, 5}}},
        {"key back\nwait 0\nkey back", {{"back", 0, 0, 1}, {"back", 0, 0, 2}}},
        {"wait 2\nkey back", {{"back", 0, 0, 3}}},
        {"wait 1\nwait 1\nkey back", {{"back", 0, 0, 3}}},
        // Half a second at 60 frames a second is the same as waiting 30 frames.
        {"key back\nwait-seconds 0.5\nkey back", {{"back", 0, 0, 1}, {"back", 0, 0, 32}}},
        {"key back\nwait 30\nkey back", {{"back", 0, 0, 1}, {"back", 0, 0, 32}}},
        {"wait-seconds 0\nkey back", {{"back", 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        // The fixture's context serves all the cases, so frame and records are cleared or later
        // cases would start at the wrong frame with old input.
        context.frame = 0;
        context.sink.records.clear();
        ScriptRunner runner = ScriptRunner::FromText(c.script, registry);
        Play(runner);
        EXPECT_EQ(context.sink.records, c.expected) << c.script;
    }
}

TEST_F(ScriptRunnerTest, ScreenshotAndQuitRunInTheirFrames) {
    // The first screenshot takes frame 1, the wait frames 2 and 3, the second screenshot frame 4
    // and quit frame 5. The space in "b c.png" belongs to the file name; it does not start another
    // argument.
    ScriptRunner runner =
        ScriptRunner::FromText("screenshot a.png\nwait 2\nscreenshot dir/b c.png\nquit", registry);
    EXPECT_EQ(Play(runner), 5);
    const std::vector<std::pair<std::string, int64_t>> expected{{"a.png", 1}, {"dir/b c.png", 4}};
    EXPECT_EQ(context.shots, expected);
    EXPECT_EQ(context.quitFrame, 5);
}

TEST_F(ScriptRunnerTest, BadLinesAreRefusedBeforeAnythingRuns) {
    struct Case {
        // A std::string because one script contains a NUL: built from a plain C string it would
        // end after "tap 1", hence the explicit length of 9 in that case.
        std::string script;
        const char* message;
    };
    const std::vector<Case> cases{
        {"wait 1\n\njump 3 4", "line 3 \"jump 3 4\": unknown command 'jump'"},
        // More than a day is no wait a test means.
        {"wait 5184001", "line 1 \"wait 5184001\": '5184001' is above 5184000"},
        {"wait-seconds 86400.5", "line 1 \"wait-seconds 86400.5\": '86400.5' is above 86400"},
        {"wait-seconds 1e300", "'1e300' is above 86400"},
        // What the script says is quoted escaped, a NUL included, and the reason still follows it.
        {std::string("tap 1\0x 2", 9), "line 1 \"tap 1\\x00x 2\": '1\\x00x' is not a number"},
        {"key \x1b[2J\xff",
         "line 1 \"key \\x1B[2J\\xFF\": unknown key '\\x1B[2J\\xFF' (known: back, left, right, up, down, "
         "space, enter, r, h, z, with shift+ or ctrl+ in front)"},
        {"tap 1", "line 1 \"tap 1\": 'tap' takes 2 arguments, got 1"},
        {"tap a 2", "line 1 \"tap a 2\": 'a' is not a number"},
        {"move -1 2", "line 1 \"move -1 2\""},
        {"wait -1", "line 1 \"wait -1\""},
        {"wait 1.5", "line 1 \"wait 1.5\": '1.5' is not a whole number"},
        {"wait", "line 1 \"wait\""},
        {"wait-seconds soon", "line 1 \"wait-seconds soon\""},
        {"key front", "line 1 \"key front\": unknown key 'front'"},
        {"key", "line 1 \"key\""},
        {"screenshot", "line 1 \"screenshot\": 'screenshot' takes a file name"},
        {"quit now", "line 1 \"quit now\""},
        {"Tap 1 2", "unknown command 'Tap'"},
    };
    for (const Case& c : cases) {
        try {
            ScriptRunner::FromText(c.script, registry);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            // Looks for the message anywhere in the error text, so a case may give just the part
            // that matters to it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.script << " -> " << e.what();
        }
    }
}

TEST_F(ScriptRunnerTest, CustomCommandsSpanFramesAndCanFail) {
    int busyFrames = 3;
    // The outer function runs while the script is parsed, which is where a wrong argument count is
    // refused; the step it returns runs once per frame until it reports Done. With busyFrames at 3
    // the step counts down to 2, 1 and 0, so it finishes in its third frame.
    registry.Register("wait-idle", [&](const ScriptLine& line) {
        line.ExpectArgs(0);
        return ScriptStep(
            [&](ScriptContext&) { return --busyFrames <= 0 ? StepResult::Done : StepResult::Running; });
    });
    registry.Register("tap-tile", [](const ScriptLine& line) {
        line.ExpectArgs(1);
        const int64_t id = line.IntArg(0, 0);
        // The id is copied into the step because the local is gone by the time the step runs. An
        // unknown tile is therefore a failure during play, not a parse error.
        return ScriptStep([id](ScriptContext& context) {
            if (id != 7) throw ScriptError("no tile " + std::to_string(id));
            context.Input().PointerDown(7, 7);
            return StepResult::Done;
        });
    });
    EXPECT_TRUE(registry.Has("wait-idle"));

    ScriptRunner runner = ScriptRunner::FromText("wait-idle\ntap-tile 7\ntap-tile 8\nkey back", registry);
    EXPECT_THROW(Play(runner), ScriptError);
    // wait-idle held frames 1-3; tap-tile 7 ran on frame 4 and tap-tile 8 failed on frame 5.
    EXPECT_EQ(context.sink.records, (std::vector<InputRecord>{{"down", 7, 7, 4}}));
    EXPECT_EQ(context.frame, 5);
    EXPECT_TRUE(runner.Finished()) << "a failed script does not go on";

    try {
        ScriptRunner again = ScriptRunner::FromText("\ntap-tile 8", registry);
        Play(again);
        ADD_FAILURE() << "tap-tile 8 ran";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "line 2 \"tap-tile 8\": no tile 8");
    }
}

TEST_F(ScriptRunnerTest, RegistryRefusesNamelessCommands) {
    EXPECT_THROW(registry.Register("", [](const ScriptLine&) { return ScriptStep(); }), ArgumentError);
    EXPECT_THROW(registry.Register("x", nullptr), ArgumentError);
    // Registering succeeds because the function itself is not null; the empty step it returns is
    // refused once a script line uses the command.
    registry.Register("empty", [](const ScriptLine&) { return ScriptStep(); });
    EXPECT_THROW(ScriptRunner::FromText("empty", registry), ScriptError);
}

}  // namespace
}  // namespace vora

/*
 * Turns lists of command-line words into ApplicationOptions through TryParse and checks the fields
 * that come back. A set exitCode means the program should stop with that code and show message, so
 * the tests look at it before they trust other fields. Later tests pass the two optional arguments
 * as well: a callback that adds a game's own options to the parser, and an identity that shapes
 * the help text and travels on in the result.
 */
#include "engine/app/application_options.hpp"

#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

namespace vora {
namespace {

TEST(ApplicationOptionsTest, ReadsEveryOption) {
    const ApplicationOptions o = ApplicationOptions::TryParse(
        {"--headless", "--frames",          "120",      "--data-dir",   "/tmp/d",   "--log-file",
         "run.log",    "--script",          "s.txt",    "--screenshot", "shot.png", "--at-frame",
         "30",         "--scene",           "Gameplay", "--size",       "720x1280", "--haptics-driver",
         "null",       "--draw-every-frame"});
    // The words form a valid set together: frame 30 lies within the 120 frames of the run, whereas
    // a picture frame past the last one is refused.
    ASSERT_FALSE(o.exitCode) << o.message;
    EXPECT_TRUE(o.drawEveryFrame);
    EXPECT_FALSE(o.SkipsStillFrames());
    EXPECT_EQ(o.hapticsDriver, "null");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.logFile, "run.log");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.atFrame, 30);
    EXPECT_EQ(o.scene, "Gameplay");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.RenderDriver(), "headless");
}

TEST(ApplicationOptionsTest, DefaultsToAPortraitWindowRunningUntilQuit) {
    const ApplicationOptions o = ApplicationOptions::TryParse({});
    ASSERT_FALSE(o.exitCode);
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.RenderDriver(), "window");
    // A window leaves out still frames; the off-screen drivers draw every one.
    EXPECT_TRUE(o.SkipsStillFrames());
    EXPECT_FALSE(ApplicationOptions::TryParse({"--headless"}).SkipsStillFrames());
    EXPECT_EQ(o.hapticsDriver, "sdl");
    // Zero means no frame limit, and it can only come from the default: an explicit "--frames 0"
    // is one of the refused cases below.
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
}

TEST(ApplicationOptionsTest, BadOptionsGiveExitCodeTwoAndOneLine) {
    struct Case {
        // One row holds the words to parse and a piece of text the error message must contain, so
        // that the user learns which option to correct.
        std::vector<std::string> args;
        const char* mentions;
    };
    // --screenshot and --at-frame need each other, so giving one alone must name the absent one.
    // Frame 11 of a 10-frame run would not be reached, hence the refusal. "0x10" is read as width
    // 0 and height 10, not as a hexadecimal number.
    const std::vector<Case> cases{
        {{"--fly"}, "--fly"},
        {{"--frames"}, "--frames"},
        {{"--frames", "abc"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--size", "100"}, "--size"},
        {{"--size", "0x10"}, "--size"},
        {{"--size", "10x"}, "--size"},
        {{"--size", "axb"}, "--size"},
        {{"--size", "99999x10"}, "--size"},
        {{"--size", ""}, "--size"},
        {{"--screenshot", "a.png"}, "--at-frame"},
        {{"--at-frame", "3"}, "--screenshot"},
        {{"--screenshot", "a.png", "--at-frame", "0"}, "--at-frame"},
        {{"--screenshot", "a.png", "--at-frame", "11", "--frames", "10"}, "--at-frame 11"},
        {{"--script", ""}, "--script"},
        {{"--haptics-driver", ""}, "--haptics-driver"},
        {{"--headless", "extra"}, "extra"},
    };
    for (const Case& c : cases) {
        const ApplicationOptions o = ApplicationOptions::TryParse(c.args);
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        // The check must come before *o.exitCode is read, since an empty optional may not be
        // dereferenced. An ASSERT also leaves the whole test, so the rows after a failing one do
        // not run.
        ASSERT_TRUE(o.exitCode) << joined;
        EXPECT_EQ(*o.exitCode, 2) << joined;
        EXPECT_NE(o.message.find(c.mentions), std::string::npos) << joined << "-> " << o.message;
        // A trailing line break counts as a failure too.
        EXPECT_EQ(o.message.find('\n'), std::string::npos) << joined << "-> " << o.message;
    }
}

TEST(ApplicationOptionsTest, HelpExitsWithZero) {
    const ApplicationOptions o = ApplicationOptions::TryParse({"--help"});
    // Help sets exitCode although nothing went wrong, so a caller must ask whether a code is
    // present, not whether it differs from zero.
    ASSERT_TRUE(o.exitCode);
    EXPECT_EQ(*o.exitCode, 0);
    EXPECT_NE(o.message.find("--headless"), std::string::npos);
}

TEST(ApplicationOptionsTest, TheIdentityNamesTheHelpAndStaysWithTheOptions) {
    AppIdentity identity;
    identity.name = "Lamp Game";
    identity.program = "lamp";
    identity.dataFolder = "lamp-saves";
    const ApplicationOptions help = ApplicationOptions::TryParse({"--help"}, {}, identity);
    // rfind with start position 0 can match only at the very beginning, which makes this a "starts
    // with" check.
    EXPECT_EQ(help.message.rfind("Lamp Game", 0), 0u) << help.message;
    EXPECT_NE(help.message.find("lamp [OPTIONS]"), std::string::npos) << help.message;
    EXPECT_EQ(ApplicationOptions::TryParse({"--headless"}, {}, identity).identity.dataFolder, "lamp-saves");
    // The engine's own identity names no product.
    EXPECT_EQ(ApplicationOptions::TryParse({}).identity.name, AppIdentity{}.name);
}

TEST(ApplicationOptionsTest, TheGameAddsOptionsOfItsOwn) {
    int level = 0;
    // The parser stores into the captured variable during TryParse, so level has to outlive that
    // call.
    const auto extend = [&](CLI::App& parser) { parser.add_option("--level", level); };
    const ApplicationOptions o = ApplicationOptions::TryParse({"--headless", "--level", "4"}, extend);
    ASSERT_FALSE(o.exitCode) << o.message;
    EXPECT_EQ(level, 4);
    // A value of the wrong type for a game option ends with the same code 2 as a bad engine
    // option.
    EXPECT_EQ(ApplicationOptions::TryParse({"--level", "four"}, extend).exitCode, 2);

    // A text option of the game's takes no empty value, which would read as "not given".
    std::string folder = "default";
    const auto text = [&](CLI::App& parser) { AddTextOption(parser, "--folder", folder, "a folder"); };
    EXPECT_FALSE(ApplicationOptions::TryParse({"--folder", "saves"}, text).exitCode);
    EXPECT_EQ(folder, "saves");
    const ApplicationOptions empty = ApplicationOptions::TryParse({"--folder", ""}, text);
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_NE(empty.message.find("--folder"), std::string::npos) << empty.message;
    EXPECT_NE(empty.message.find("the value is empty"), std::string::npos) << empty.message;
}

}  // namespace
}  // namespace vora

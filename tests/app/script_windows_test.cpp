// `open-window NAME` reaches every window the game has by name, the way the game builds it, and
// `dump-ui` then shows it; an unknown name stops the script naming the windows there are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"

namespace vora {
namespace {

struct ScriptRun {
    int exit = -1;
    std::string log;
    Json dump;
};

// Plays `script` past the opening tutorials; "dump NAME" lines write the interface's picture.
ScriptRun Play(const std::string& name, const std::string& script) {
    const auto dir = testing::TestScratch("script_windows_test") / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    PreferencesStore(dir / "data" / kPreferencesFileName)
        .SetString("LevelPacks.Save", testing::SaveWithLevelsDone(8));
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;
    ScriptRun run;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "run.script"));
    GamePlatform platform;
    InstallGame(app, platform);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    const auto dumps = testing::ReadDumps(dumping, dir);
    if (dumps.count("window")) run.dump = dumps.at("window");
    return run;
}

struct WindowRow {
    const char* name;       // what the script names
    const char* arguments;  // after the name
    const char* drawn;      // the end of the path of an object the open window draws
    /// The script's wait before the picture: the loader goes by itself within 3 s, so it is drawn
    /// a few frames after it opens rather than once the game is idle.
    const char* settle = "wait-idle";
};

const std::vector<WindowRow> kWindows = {
    {"settings", "", "SettingsWindow/Close"},
    {"spin", "level", "SpinWindow/Wheel"},
    {"pack-locked", "3", "LevelPackLockedWindow/Unlock"},
    {"pack-reward", "1", "LevelPackRewardWindow/Background"},
    {"quit", "", "QuitGameWindow/Quit"},
    {"rater", "", "RaterWindow/Rate"},
    {"no-currency", "", "NoCurrencyWindow/Close"},
    {"loader", "", "AsyncLoaderWindow/Sign", "wait 20"},
};

TEST(ScriptWindows, EveryNamedWindowOpensAndIsDrawn) {
    for (const WindowRow& row : kWindows) {
        SCOPED_TRACE(row.name);
        const ScriptRun run =
            Play(row.name, std::string("wait-idle\nopen-window ") + row.name + (*row.arguments ? " " : "") +
                               row.arguments + "\n" + row.settle + "\ndump window\nquit\n");
        ASSERT_EQ(run.exit, 0) << run.log;
        ASSERT_FALSE(run.dump.is_null()) << "no picture";
        EXPECT_TRUE(testing::dump::Seen(run.dump, row.drawn)) << row.drawn;
    }
}

TEST(ScriptWindows, AnUnknownNameStopsTheScriptNamingTheKnownWindows) {
    const ScriptRun run = Play("unknown", "wait-idle\nopen-window treasure\nquit\n");
    EXPECT_NE(run.exit, 0);
    EXPECT_NE(run.log.find("no window is called 'treasure' (known: "), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("settings"), std::string::npos) << run.log;
    // A pack window names its pack by number.
    for (const char* bad : {"pack-locked", "pack-reward 0", "pack-reward 10", "pack-locked two"}) {
        const ScriptRun run = Play("bad_pack", std::string("wait-idle\nopen-window ") + bad + "\nquit\n");
        EXPECT_NE(run.exit, 0) << bad;
        EXPECT_NE(run.log.find("needs a pack number from 1 to 9"), std::string::npos) << bad << "\n"
                                                                                      << run.log;
    }
    const ScriptRun none = Play("none", "wait-idle\nopen-window\nquit\n");
    EXPECT_NE(none.exit, 0);
    EXPECT_NE(none.log.find("names no window"), std::string::npos) << none.log;
}

}  // namespace
}  // namespace vora

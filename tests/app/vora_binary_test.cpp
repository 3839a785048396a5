// The game binary end to end: headless boot, clean exit, the log file, prefs.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/preferences_store.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using Result = testing::ProcessResult;
using testing::Slurp;

// Runs the built game as a separate process and judges it from outside: by its exit code, its
// standard output and error, and the files it leaves. A test takes an emptied folder from Scratch,
// builds a command line, usually through Vora, and compares the returned Result. Exit codes are
// told apart: 0 for success, 1 for a run or lookup that failed, 2 for a refused option. Call
// Scratch once, at the start of a test, because it deletes whatever the folder holds.
std::filesystem::path Scratch() {
    auto dir = testing::TestScratch("vora_binary_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The two variables select SDL's dummy drivers, so no sound device or display is needed. The args
// are pasted into a command that a shell interprets: the assignments before the program name and
// the $(printf ...) arguments depend on that, and a value containing spaces needs its own quotes.
Result Vora(const std::filesystem::path& dir, const std::string& args) {
    return testing::RunProcess(
        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + std::string(VORA_GAME_BINARY) + " " + args, dir);
}

TEST(VoraBinary, HeadlessBootRunsFramesAndExitsCleanly) {
    const auto dir = Scratch();
    const auto data = dir / "data";
    const auto log = dir / "vora.log";
    const Result r =
        Vora(dir, "--headless --frames 20 --data-dir " + data.string() + " --log-file " + log.string());
    EXPECT_EQ(r.exit, 0) << r.err;
    // The log is read after the process has ended. Exit code 0 alone would not show that startup
    // got as far as logging the platform status.
    EXPECT_NE(Slurp(log).find("[Utils] Platform dependency status: Available"), std::string::npos)
        << Slurp(log);
}

// A screenshot without --frames ends the run once the picture is saved; the time limit only turns
// a run that never ends into a failure.
TEST(VoraBinary, AScreenshotWithoutFramesExitsAfterThePicture) {
    const auto dir = Scratch();
    const auto shot = dir / "shot.png";
    // Built without Vora, which leaves no place for a command in front of the binary. A run still
    // going after 120 seconds is stopped and timeout returns 124, so the exit code check fails.
    const Result r =
        testing::RunProcess("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy timeout 120 " +
                                std::string(VORA_GAME_BINARY) + " --headless --data-dir " +
                                (dir / "data").string() + " --screenshot " + shot.string() + " --at-frame 5",
                            dir);
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(VoraBinary, BadOptionsExitTwoWithOneLine) {
    const auto dir = Scratch();
    for (const char* args : {"--frames many", "--no-such-option", "--size 12"}) {
        const Result r = Vora(dir, std::string("--headless ") + args);
        EXPECT_EQ(r.exit, 2) << args;
        // Exactly one newline means no usage text follows the message. The rfind from position 0
        // below tests that the message begins with the prefix.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
        EXPECT_EQ(r.err.rfind("vora: ", 0), 0u) << args << ": " << r.err;
    }
    const Result help = Vora(dir, "--help");
    EXPECT_EQ(help.exit, 0);
    EXPECT_EQ(help.out.rfind("Vora", 0), 0u) << help.out;
}

TEST(VoraBinary, SavesLiveInTheGamesFolderOfTheUserDataFolder) {
    const auto dir = Scratch();
    // No --data-dir is given, so the folder has to come from XDG_DATA_HOME. The scratch folder
    // holds no store, so listing fails with 1 and the error message reveals which path was tried.
    const Result r = testing::RunProcess(
        "XDG_DATA_HOME=" + dir.string() + " " + std::string(VORA_GAME_BINARY) + " prefs list", dir);
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find((dir / "vora" / kPreferencesFileName).string()), std::string::npos) << r.err;
}

TEST(VoraBinary, WithoutItsAssetsTheGameFailsWithTheReason) {
    const auto dir = Scratch();
    const Result r = Vora(dir, "--headless --frames 20 --data-dir " + (dir / "data").string() +
                                   " --assets-dir " + (dir / "no-assets").string());
    EXPECT_EQ(r.exit, 1) << r.err;
    EXPECT_NE(r.err.find("[Assets] Nothing can be played: The assets folder '" +
                         (dir / "no-assets").string() + "' does not exist"),
              std::string::npos)
        << r.err;
}

// --lang takes a language code; anything else stops before the game starts, its bytes escaped.
// A well-formed code without a table plays in English.
TEST(VoraBinary, LangTakesALanguageCode) {
    const auto dir = Scratch();
    // The shell expands the third value: printf turns \033 into a real escape byte, and the outer
    // double quotes keep the result one argument.
    for (const char* bad : {"../etc", "english", "\"$(printf 'ar\\033[2J')\""}) {
        const Result r = Vora(dir, std::string("--headless --frames 1 --lang ") + bad);
        EXPECT_EQ(r.exit, 2) << bad;
        EXPECT_NE(r.err.find("vora: --lang: '"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    }
    const auto log = dir / "vora.log";
    // The code goes in as sw-KE and is expected in the log as sw-ke, so the lookup works on the
    // lower-case form.
    const Result r = Vora(dir, "--headless --frames 20 --lang sw-KE --data-dir " + (dir / "data").string() +
                                   " --log-file " + log.string());
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(Slurp(log).find(
                  "[Localization] Localization for language: 'sw-ke' not found. Falling back to: 'en'."),
              std::string::npos)
        << Slurp(log);
}

TEST(VoraBinary, ControlBytesOfBadOptionsAreNotEchoed) {
    const auto dir = Scratch();
    const Result r = Vora(dir, "--headless --frames \"$(printf '\\033[2J')\"");
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    // The escape byte must come back as four printable characters, a backslash, x, 1 and B, with
    // the [2J after it unchanged.
    EXPECT_NE(r.err.find("\\x1B[2J"), std::string::npos) << r.err;
}

TEST(VoraBinary, PrefsShowsWhatTheStoreHolds) {
    const auto dir = Scratch();
    {
        // The inner block ends the store's lifetime before the binary opens the same file.
        PreferencesStore store(dir / kPreferencesFileName);
        store.SetInt("Economy.Currency", 120);
        store.SetString("LevelPacks.Save", R"({"packs":[]})");
        store.SetFloat("Audio.Volume", 0.5f);
    }
    const Result list = Vora(dir, "prefs list --data-dir " + dir.string());
    ASSERT_EQ(list.exit, 0) << list.err;
    // Entries are expected sorted by key, not in the order they were set, with tabs between key,
    // type and value.
    EXPECT_EQ(
        list.out,
        "Audio.Volume\tfloat\t0.5\nEconomy.Currency\tint\t120\nLevelPacks.Save\tstring\t{\"packs\":[]}\n");
    const Result get = Vora(dir, "prefs get LevelPacks.Save --data-dir " + dir.string());
    EXPECT_EQ(get.exit, 0);
    EXPECT_EQ(get.out, "{\"packs\":[]}\n");
    EXPECT_EQ(Vora(dir, "prefs get Missing --data-dir " + dir.string()).exit, 1);
    // Looking at a folder without a store creates nothing.
    const auto empty = dir / "empty";
    EXPECT_EQ(Vora(dir, "prefs list --data-dir " + empty.string()).exit, 1);
    EXPECT_FALSE(std::filesystem::exists(empty / kPreferencesFileName));
    // A damaged or empty store is reported and left exactly as it is, with nothing beside it.
    for (const std::string& bytes : {std::string(4096, 'x'), std::string()}) {
        const auto damaged = dir / "damaged";
        std::filesystem::remove_all(damaged);
        std::filesystem::create_directories(damaged);
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the process starts.
        std::ofstream(damaged / kPreferencesFileName, std::ios::binary) << bytes;
        const Result broken = Vora(dir, "prefs list --data-dir " + damaged.string());
        EXPECT_EQ(broken.exit, 1);
        EXPECT_NE(broken.err.find("vora prefs: cannot read the preferences store at"), std::string::npos)
            << broken.err;
        // Listing the whole folder also catches a backup or temporary file left by the failed
        // read.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(damaged))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{kPreferencesFileName});
        EXPECT_EQ(Slurp(damaged / kPreferencesFileName), bytes);
    }
}

}  // namespace
}  // namespace vora

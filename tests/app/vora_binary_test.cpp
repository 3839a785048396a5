// The game binary end to end: headless boot, clean exit, the log file, prefs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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
    const Result r = Vora(dir, "--headless --no-consent --frames 20 --data-dir " + data.string() +
                                   " --log-file " + log.string());
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(Slurp(log).find("[Utils] Platform dependency status: Available"), std::string::npos)
        << Slurp(log);
}

// A screenshot without --frames ends the run once the picture is saved; the time limit only turns
// a run that never ends into a failure.
TEST(VoraBinary, AScreenshotWithoutFramesExitsAfterThePicture) {
    const auto dir = Scratch();
    const auto shot = dir / "shot.png";
    const Result r =
        testing::RunProcess("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy timeout 120 " +
                                std::string(VORA_GAME_BINARY) + " --headless --no-consent --data-dir " +
                                (dir / "data").string() + " --screenshot " + shot.string() + " --at-frame 5",
                            dir);
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// Without a sound device (ALSA asked for, none there in the test environment) the terminal
// gets at most our one line that sound is off: none of the sound library's own errors.
TEST(VoraBinary, WithoutASoundDeviceOneLineSaysSoundIsOff) {
    const auto dir = Scratch();
    const Result r =
        testing::RunProcess("SDL_AUDIODRIVER=alsa SDL_VIDEODRIVER=dummy " + std::string(VORA_GAME_BINARY) +
                                " --headless --no-consent --frames 5 --data-dir " + (dir / "data").string(),
                            dir);
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
    std::istringstream lines(r.err);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
        EXPECT_NE(line.find("sound is off for this run"), std::string::npos) << line;
    }
    EXPECT_LE(count, 1) << r.err;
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
    const Result r = Vora(dir, "--headless --no-consent --frames 20 --data-dir " + (dir / "data").string() +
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
    for (const char* bad : {"../etc", "english", "\"$(printf 'ar\\033[2J')\""}) {
        const Result r = Vora(dir, std::string("--headless --frames 1 --lang ") + bad);
        EXPECT_EQ(r.exit, 2) << bad;
        EXPECT_NE(r.err.find("vora: --lang: '"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    }
    const auto log = dir / "vora.log";
    const Result r = Vora(dir, "--headless --no-consent --frames 20 --lang sw-KE --data-dir " +
                                   (dir / "data").string() + " --log-file " + log.string());
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(Slurp(log).find(
                  "[Localization] Localization for language: 'sw-ke' not found. Falling back to: 'en'."),
              std::string::npos)
        << Slurp(log);
}

// --now pins the local clock at a local date and time; anything else stops before the game starts,
// its bytes escaped, and a good moment runs.
TEST(VoraBinary, NowTakesALocalDateAndTime) {
    const auto dir = Scratch();
    for (const char* bad : {"2027-01-15", "2027-02-30T10:00", "2027-01-15T24:00", "2027-01-15T10:00:60",
                            "tomorrow", "\"$(printf '2027-01-15T10:00\\033[2J')\""}) {
        const Result r = Vora(dir, std::string("--headless --frames 1 --now ") + bad);
        EXPECT_EQ(r.exit, 2) << bad;
        EXPECT_NE(r.err.find("vora: --now: '"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    }
    const Result r = Vora(dir, "--headless --no-consent --frames 5 --now 2027-01-15T09:30:05 --data-dir " +
                                   (dir / "data").string());
    EXPECT_EQ(r.exit, 0) << r.err;
}

// --config-override reads a JSON of config values before the game starts: a file that is not one
// stops the run with the reason; a good one reaches the configs (a name that fits none is logged).
// --ca-file must name a readable file.
TEST(VoraBinary, ConfigOverrideAndCaFileAreCheckedBeforeTheGameStarts) {
    const auto dir = Scratch();
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"{", "not JSON"},
        {R"({"EconomyConfig": 3})", "the value of 'EconomyConfig' is neither an object"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        std::ofstream(dir / "override.json") << c.text;
        const Result r =
            Vora(dir, "--headless --frames 1 --config-override " + (dir / "override.json").string());
        EXPECT_EQ(r.exit, 2);
        EXPECT_NE(r.err.find("vora: --config-override: '"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
    const Result missing =
        Vora(dir, "--headless --frames 1 --config-override " + (dir / "none.json").string());
    EXPECT_EQ(missing.exit, 2);
    EXPECT_NE(missing.err.find("cannot read the file"), std::string::npos) << missing.err;
    const Result noCa = Vora(dir, "--headless --frames 1 --ca-file " + (dir / "none.pem").string());
    EXPECT_EQ(noCa.exit, 2);
    EXPECT_NE(noCa.err.find("vora: --ca-file: '"), std::string::npos) << noCa.err;

    std::ofstream(dir / "override.json") << R"({"NoSuchConfig": {"a": 1}, "EconomyConfig": "{}"})";
    std::ofstream(dir / "ca.pem") << "";
    const auto log = dir / "vora.log";
    const Result r =
        Vora(dir, "--headless --no-consent --frames 5 --config-override " + (dir / "override.json").string() +
                      " --ca-file " + (dir / "ca.pem").string() + " --data-dir " + (dir / "data").string() +
                      " --log-file " + log.string());
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(Slurp(log).find("[Config] The override names no config: 'NoSuchConfig'."), std::string::npos)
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

// What the tools print must arrive: a full disk or a closed output fails the run with one line.
TEST(VoraBinary, ToolOutputThatCannotBeWrittenExitsOneWithOneLine) {
    const auto dir = Scratch();
    {
        PreferencesStore store(dir / kPreferencesFileName);
        store.SetInt("Economy.Currency", 120);
    }
    std::filesystem::create_directories(dir / "texts");
    std::ofstream(dir / "texts" / "languages.txt") << "en\n";
    std::ofstream(dir / "texts" / "en.txt") << "a,b\n";
    const std::string commands[] = {
        "prefs list --data-dir " + dir.string(),
        "prefs get Economy.Currency --data-dir " + dir.string(),
        "texts import " + (dir / "texts").string() + " " + (dir / "tables.json").string(),
        "--help",
    };
    for (const std::string& command : commands) {
        ASSERT_EQ(Vora(dir, command).exit, 0) << command;
        for (const char* target : {"> /dev/full", ">&-"}) {
            const Result r = Vora(dir, command + " " + target);
            EXPECT_EQ(r.exit, 1) << command << " " << target;
            EXPECT_NE(r.err.find("cannot write the output: "), std::string::npos)
                << command << " " << target << ": " << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1)
                << command << " " << target << ": " << r.err;
        }
    }
}

// The import replaces OUT with a rename: a folder, a pipe or a link to a device is refused (exit 2)
// and stays as it was, instead of being replaced by a regular file.
TEST(VoraBinary, TextsImportRefusesAnOutputThatIsNoRegularFile) {
    const auto dir = Scratch();
    std::filesystem::create_directories(dir / "texts");
    std::ofstream(dir / "texts" / "languages.txt") << "en\n";
    std::ofstream(dir / "texts" / "en.txt") << "a,b\n";
    std::filesystem::create_directories(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", dir / "null");
    for (const char* name : {"folder", "pipe", "null"}) {
        const Result r = Vora(dir, "texts import " + (dir / "texts").string() + " " + (dir / name).string());
        EXPECT_EQ(r.exit, 2) << name << ": " << r.err;
        EXPECT_NE(r.err.find((dir / name).string() + ": is a"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "null"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "null", "pipe", "stderr.txt", "texts"}))
        << "a file was left";
    // A damaged text file is refused with its line, and OUT is not written.
    std::ofstream(dir / "texts" / "en.txt") << "a,b\nno comma\n";
    const Result damaged =
        Vora(dir, "texts import " + (dir / "texts").string() + " " + (dir / "tables.json").string());
    EXPECT_EQ(damaged.exit, 1);
    EXPECT_NE(damaged.err.find((dir / "texts" / "en.txt").string() + ":2: no comma"), std::string::npos)
        << damaged.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "tables.json"));
}

// Command-line values reach the terminal escaped, and the game's own text options take no empty
// value (an empty --custom-levels would have meant the build's own folder).
TEST(VoraBinary, LevelCodesAreEchoedEscapedAndTextOptionsAreNeverEmpty) {
    const auto dir = Scratch();
    for (const char* code : {"\"$(printf 'R1-\033[2J')\"", "\"$(printf 'R1-\303AAA')\""}) {
        const Result r = Vora(dir, std::string("--headless --frames 1 --level ") + code);
        EXPECT_EQ(r.exit, 2) << code;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\xC3'), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    for (const char* option : {"--custom-levels", "--assets-dir", "--level", "--lang", "--remote-config",
                               "--config-override", "--ca-file"}) {
        const Result r = Vora(dir, std::string("--headless --frames 1 --scene editor ") + option + " ''");
        EXPECT_EQ(r.exit, 2) << option << ": " << r.err;
        EXPECT_NE(r.err.find(std::string(option) + ": the value is empty"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace vora

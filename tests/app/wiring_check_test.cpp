// The wiring check: the game's end-to-end tour played with dispatch recording on, compared with what
// listens. Every signal that has a listener somewhere in the tour (a command, a mediator, a module, a
// model) was sent at least once, and every signal sent was heard at least once; the exceptions below
// are the only ones, each with its reason. A listener without a sender is a screen that never
// changes (the frozen pack cards); a sender without a listener is a step that leads nowhere (the
// pack reward that never shows).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/game_boot.hpp"
#include "app/wiring_tool.hpp"
#include "economy/currency/economy_model.hpp"
#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/di/wiring_map.hpp"
#include "engine/platform/preferences_store.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"

namespace vora {
namespace {

// Signals allowed to be sent without being heard, with the reason.
const std::map<std::string, std::string> kSentUnheard = {
    {"ConfigChangedSignal", "no built feature re-reads its configuration when it changes"},
    {"PlayerStarsChangedSignal",
     "the player's own star changes, for features that react to them alone (a toast, analytics); none is "
     "built"},
    {"InstallSourceSetSignal",
     "the decided install source, for outside attribution; nothing in the game listens"},
};
// Signals allowed to be heard without being sent in the tour, with the reason.
const std::map<std::string, std::string> kHeardUnsent = {
    {"AdsRemovedSignal", "the game ships with advertisements removed; nothing removes them during a run"},
    {"NullAdsProviderService::BannerShown", "the null provider shows no banner of its own accord"},
    {"GameplayFlowHooks::ShowLevelPackLocked",
     "sent when the pack after a finished one stays locked; every shipped pack unlocks with progression"},
    {"RefreshSkinUISignal", "sent by a cloud merge of the skins; the cloud store has no back end"},
};

/// What was sent during the tour: for each named signal, whether any dispatch reached a listener.
struct SentRecorder : DispatchRecorder {
    std::map<std::string, bool> sent;
    void Sent(const EventBase& event) override {
        const std::string name = WiringName(event);
        if (name.empty()) return;
        bool& heard = sent[name];
        heard = heard || event.ListenerCount() > 0;
    }
};

/// The signals of the composition and those of them with a listener, gathered at each "probe wiring".
struct Listened {
    std::set<std::string> signals;
    std::set<std::string> heard;
    void Read(Application& app) {
        Context* context = RunningGameContext(app);
        if (!context) return;
        for (const WiredSignal& signal : DescribeWiring(*context).signals) {
            signals.insert(signal.name);
            if (signal.Heard()) heard.insert(signal.name);
        }
    }
};

// Plays `script` headless on the given start: a fresh save, or `levelsDone` levels of pack 1 won
// with `coins`.
void Play(const std::string& name, const std::string& script, int levelsDone, int coins, Listened& listened) {
    const auto dir = testing::TestScratch("wiring_check_test");
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    if (levelsDone > 0) {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(levelsDone));
        store.SetInt(EconomyModel::kCurrencyKey, coins);
    }
    const auto file = dir / (name + ".script");
    std::ofstream(file) << script;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", file));
    GamePlatform platform;
    InstallGame(app, platform);
    const std::map<std::string, testing::GameProbe> probes = {
        {"wiring", [&listened](Application& a, GamePlatform&) {
             listened.Read(a);
             return std::string();
         }}};
    std::map<std::string, std::string> answers;
    testing::RegisterProbes(app, platform, probes, answers);
    testing::RegisterWaitWon(app);
    const int exit = app.Run();
    std::string lines;
    for (const LogEntry& entry : log.Entries()) lines += entry.message + "\n";
    ASSERT_EQ(exit, 0) << name << ":\n" << lines;
}

TEST(WiringCheck, TheToursSignalsAreEachSentAndHeard) {
    SentRecorder recorder;
    Listened listened;
    {
        DispatchRecorder::Scope recording(recorder);
        // A first start: the eight tutorials, a level past them with a restart, the hint the player
        // cannot pay for, the settings window and its switches, the pack list (with the back-to-game notice,
        // closed), a skin the player cannot pay for and a free one, the pack list again and a level list, a
        // level picked there, won and continued from the heads-up display's button.
        std::string first = "wait-idle\nprobe wiring\n";
        for (int level = 1; level <= 7; ++level) {
            first += "solve-level\nwait-idle\n";
            if (level == 1) first += "probe wiring\n";
            first += "tap-object ContinueVariant/Continue\nwait-idle\n";
        }
        // The star tutorial solved without its star: restarted from the result window, then continued.
        first +=
            "solve-level\nwait-idle\ntap-object RestartVariant/Restart\nwait-idle\n"
            "solve-level\nwait-idle\ntap-object RestartVariant/Continue\nwait-idle\n";
        first +=
            "probe wiring\ntap-tile 0\ntap-object RestartButton\nwait-idle\n"
            "tap-object HintsButton\nwait-idle\nprobe wiring\ntap-object NoCurrencyWindow/Close\nwait-idle\n"
            "tap-object Buttons/Settings\nwait-idle\nprobe wiring\n"
            "tap-object Sound\ntap-object Music\ntap-object Vibration\ntap-object "
            "SettingsWindow/Close\nwait-idle\n"
            "tap-object Toggle.LevelPacks\nwait-idle\nprobe wiring\n"
            "wait-seconds 3.5\ntap-object BackToGame/Close\nwait-idle\n"
            "tap-object Toggle.Skins\nwait-idle\ntap-object Skin.ocean\nwait-idle\nprobe wiring\n"
            "tap-object NoCurrencyWindow/Close\nwait-idle\ntap-object Skin.symbols\nwait-idle\nprobe wiring\n"
            "tap-object Toggle.LevelPacks\nwait-idle\n"
            "tap-pack 2\nwait-idle\nprobe wiring\n"
            "tap-pack 0\nwait-idle\nprobe wiring\n"
            "tap-object LevelPack/Close\nwait-idle\ntap-pack 0\nwait-idle\ntap-level 2\nwait-idle\n"
            "solve-level\nwait-won\ntap-object GameplayContinueButton\nwait-idle\nprobe wiring\n"
            "tap-object ResultWindow/ContinueVariant/Continue\nwait-idle\nprobe wiring\nquit\n";
        Play("first", first, 0, 0, listened);
        // A hint paid for and turned off, the spin window's wheel with its double (a rewarded placement),
        // then a pack's last level: the pack list with the pack's reward, doubled, on to the next pack;
        // then two locked packs, one unlocked through the placement, one for coins; then the puzzle of
        // the day.
        Play("pack-end",
             "wait-idle\nprobe wiring\nopen-window spin level\nwait-seconds 1\nprobe wiring\n"
             "tap-object SpinWindow/Double\nwait-idle\nprobe wiring\n"
             "tap-object HintsButton\nwait-idle\nprobe wiring\ntap-object "
             "HintsButton\n"
             "wait-idle\nsolve-level\nwait-idle\ntap-object Continue\nwait-idle\nwait-seconds 3\nprobe "
             "wiring\n"
             "tap-object LevelPackRewardWindow/Double\nwait-seconds 3\nwait-idle\nprobe wiring\n"
             "tap-object Toggle.LevelPacks\nwait-idle\ntap-pack 2\nwait-idle\nprobe wiring\n"
             "tap-object LevelPackLockedWindow/Watch\nwait-idle\nwait-seconds 1\n"
             "tap-object LevelPack/Close\nwait-idle\nopen-window pack-locked 4\nwait-idle\n"
             "tap-object LevelPackLockedWindow/Unlock\nwait-idle\nwait-seconds 1\nprobe wiring\n"
             // The puzzle of the day from the pack list, won, and Continue back to the list.
             "tap-object Toggle.LevelPacks\nwait-idle\ntap-object DailyPuzzle\nwait-idle\nsolve-level\n"
             "wait-idle\nprobe wiring\ntap-object Continue\nwait-idle\nprobe wiring\nquit\n",
             29, 500, listened);
    }
    ASSERT_FALSE(listened.signals.empty()) << "no probe read the wiring";

    for (const std::string& signal : listened.heard) {
        if (recorder.sent.count(signal) || kHeardUnsent.count(signal)) continue;
        ADD_FAILURE() << signal << " has a listener but the tour never sent it";
    }
    for (const auto& [signal, heard] : recorder.sent) {
        if (!listened.signals.count(signal) || heard || kSentUnheard.count(signal)) continue;
        ADD_FAILURE() << signal << " was sent but nothing heard it";
    }
    // An exception that no longer holds goes from the lists.
    for (const auto& [signal, reason] : kSentUnheard)
        EXPECT_TRUE(recorder.sent.count(signal) && !recorder.sent.at(signal))
            << signal << " is listed as sent unheard (" << reason << ") but is not";
    for (const auto& [signal, reason] : kHeardUnsent)
        EXPECT_TRUE(listened.heard.count(signal) && !recorder.sent.count(signal))
            << signal << " is listed as heard unsent (" << reason << ") but is not";
}

}  // namespace
}  // namespace vora

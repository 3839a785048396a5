// Sound, music and haptics in the game's own composition, driven by scripts as a player plays:
// the settings window's switches, what the recording audio and haptic drivers were asked to play,
// and what a restart keeps. "probe NAME" script lines record what the test asks at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "app/game_boot.hpp"
#include "engine/audio/null_audio_driver.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/haptics/null_haptics_driver.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/iads_model.hpp"
#include "services/audio/audio_settings_model.hpp"
#include "services/audio/haptics_model.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "ui/settings/settings_views.hpp"

namespace vora {
namespace {

using testing::SaveWithLevelsDone;

using Probe = testing::GameProbe;

struct AudioRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::string log;
};

std::filesystem::path DataDir() {
    return testing::TestScratch("audio_wiring_test") / "data";
}

// Plays `script` headless at 540x960 on the recording audio and haptic drivers; on a save past the
// opening tutorials (whose levels keep the tab bar away) unless `keepSave` (then the save of the run
// before), or `packs` as the packs' record.
AudioRun Play(const std::string& name, const std::string& script, const std::map<std::string, Probe>& probes,
              bool keepSave = false, const std::string& packs = "") {
    if (!keepSave) {
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        PreferencesStore(DataDir() / kPreferencesFileName)
            .SetString("LevelPacks.Save", packs.empty() ? SaveWithLevelsDone(8) : packs);
    }
    // The music is made on a thread of its own at the first start; every run waits for it first.
    const auto file = DataDir().parent_path() / (name + ".script");
    std::ofstream(file) << "wait-music\n" << script;
    AudioRun run;
    ScopedLogCapture log;
    ApplicationOptions options = testing::HeadlessGameOptions(DataDir(), file);
    options.hapticsDriver = "null";
    Application app(options);
    GamePlatform platform;
    InstallGame(app, platform);
    app.ScriptCommands().Register("wait-music", [&app](const ScriptLine& line) {
        line.ExpectArgs(0);
        return ScriptStep([&app](ScriptContext&) {
            return app.Audio().MusicClip() ? StepResult::Done : StepResult::Running;
        });
    });
    testing::RegisterProbes(app, platform, probes, run.probes);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    return run;
}

const NullAudioDriver& Audio(Application& app) {
    return dynamic_cast<const NullAudioDriver&>(app.Audio().Driver());
}

int Count(const std::deque<std::string>& clips, const std::string& prefix) {
    return static_cast<int>(std::count_if(clips.begin(), clips.end(),
                                          [&](const std::string& c) { return c.starts_with(prefix); }));
}

// "started/audible" counts of the clips whose names begin with `prefix`.
Probe Clips(const std::string& prefix) {
    return [prefix](Application& app, GamePlatform&) {
        return std::to_string(Count(Audio(app).Started(), prefix)) + "/" +
               std::to_string(Count(Audio(app).Audible(), prefix));
    };
}

// The haptic types played so far, in order.
std::string Haptics(Application& app, GamePlatform&) {
    std::string text;
    for (HapticType type : dynamic_cast<NullHapticsDriver&>(app.Haptics()).Played())
        text += std::string(text.empty() ? "" : " ") + std::string(HapticTypeName(type));
    return text;
}

// The music's clip and whether its voice is heard.
std::string Music(Application& app, GamePlatform&) {
    const AudioClipPtr& clip = app.Audio().MusicClip();
    return (clip ? clip->Name() : "none") + (Audio(app).Gain(0) > 0.0f ? " heard" : " silent");
}

// What the settings window's rows show, and the saved switches: "music sound vibration" on/off.
std::string Switches(Application& app, GamePlatform& platform) {
    std::string shown;
    auto add = [&shown](const char* name, const SettingsSwitch* row) {
        shown += std::string(shown.empty() ? "" : " ") + name + "=" +
                 (!row              ? "none"
                  : row->IsActive() ? "on"
                                    : "off");
    };
    SceneManager& scenes = app.GetEngine().Scenes();
    add("music", scenes.FindObjectOfType<MusicToggle>());
    add("sound", scenes.FindObjectOfType<SfxToggle>());
    add("vibration", scenes.FindObjectOfType<HapticsToggle>());
    Injector& injector = *platform.navigation.injector();
    auto& audio = injector.Get<AudioSettingsModel>();
    const bool haptics = injector.Get<HapticsModel>().HapticsEnabled();
    return shown + " | saved " + (audio.MusicEnabled() ? "on" : "off") + " " +
           (audio.SfxEnabled() ? "on" : "off") + " " + (haptics ? "on" : "off") + " | mixer " +
           app.Audio().Mixer().CurrentSnapshot();
}

const std::string kOpenSettings = "tap-object Toggle.LevelPacks\nwait-idle\ntap-object Settings\nwait-idle\n";

// The music starts with the game and is heard; the music switch in the settings silences it.
TEST(AudioWiring, TheMusicStartsAtLaunchAndFollowsTheMusicSwitch) {
    const AudioRun run =
        Play("music",
             "wait-idle\nprobe launch\n" + kOpenSettings +
                 "tap-object Music\nwait-idle\nprobe off\ntap-object Music\nwait-idle\nprobe on\nquit\n",
             {{"launch", Music}, {"off", Music}, {"on", Music}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("launch"), "Music heard");
    EXPECT_EQ(run.probes.at("off"), "Music silent");
    EXPECT_EQ(run.probes.at("on"), "Music heard");
}

// An advertisement's mute silences the music without touching the saved switch: the settings' music
// row keeps showing it on, and the music returns with the saved switch.
TEST(AudioWiring, TheMusicRowShowsTheSavedSwitchDuringAMute) {
    auto mute = [](Application&, GamePlatform& platform) {
        platform.navigation.injector()->Get<AudioSettingsModel>().SetMusic(false, false);
        return "";
    };
    auto restore = [](Application&, GamePlatform& platform) {
        auto& settings = platform.navigation.injector()->Get<AudioSettingsModel>();
        settings.SetMusic(settings.MusicEnabled(), false);
        return "";
    };
    auto state = [](Application& app, GamePlatform& platform) {
        return Switches(app, platform) + " | " + Music(app, platform);
    };
    const AudioRun run =
        Play("mute",
             "wait-idle\n" + kOpenSettings +
                 "probe mute\nwait-idle\nprobe muted\nprobe restore\nwait-idle\nprobe restored\nquit\n",
             {{"mute", mute}, {"muted", state}, {"restore", restore}, {"restored", state}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("muted"),
              "music=on sound=on vibration=on | saved on on on | mixer sfx | Music silent");
    EXPECT_EQ(run.probes.at("restored"),
              "music=on sound=on vibration=on | saved on on on | mixer both | Music heard");
}

// A rewarded advertisement asked for as a window's button asks: the music goes silent at once (the
// saved switch untouched) and returns when the null provider completes it at the end of the frame.
TEST(AudioWiring, ARewardedAdvertisementSilencesTheMusicUntilItEnds) {
    std::vector<AdResultData> completed;
    auto request = [&completed](Application& app, GamePlatform& platform) {
        Injector& injector = *platform.navigation.injector();
        auto& listeners = injector.Get<AdCompleteSignal>();
        static Connection listening;
        listening =
            listeners.AddListener([&completed](const AdResultData& data) { completed.push_back(data); });
        const bool started = injector.Get<IAdsModel>().TryShowAd(AdPlacement::DoubleGift);
        return std::string(started ? "started" : "refused") + " | " + Switches(app, platform) + " | " +
               Music(app, platform) + " | completions " + std::to_string(completed.size());
    };
    auto state = [](Application& app, GamePlatform& platform) {
        return Switches(app, platform) + " | " + Music(app, platform);
    };
    const AudioRun run = Play("ad", "wait-idle\nprobe request\nwait-idle\nprobe after\nquit\n",
                              {{"request", request}, {"after", state}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("request"),
              "started | music=none sound=none vibration=none | saved on on on | mixer sfx | Music heard | "
              "completions 0")
        << "the mixer starts its 0.1 s move to the effects alone";
    EXPECT_EQ(run.probes.at("after"),
              "music=none sound=none vibration=none | saved on on on | mixer both | Music heard");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].placement, AdPlacement::DoubleGift);
    EXPECT_EQ(completed[0].result, AdResult::Finished);
    EXPECT_EQ(completed[0].provider, "null");
    EXPECT_NE(run.log.find("[Ads] Fake ad shown. Placement: DoubleGift."), std::string::npos) << run.log;
}

// The first tab at start-up is silent; a tab the player switches to sounds. With the sound switch
// off, clicks and tab changes still start (on pooled sources) but are not heard; the music is.
TEST(AudioWiring, TheSoundSwitchSilencesEffectsAndTheFirstTabIsSilent) {
    const AudioRun run = Play("sfx",
                              "wait-idle\nprobe tab-launch\n" + kOpenSettings +
                                  "probe tab-switched\nprobe click-on\ntap-object Sound\nwait-idle\n"
                                  "tap-object Close\nwait-idle\ntap-object Toggle.Gameplay\nwait-idle\n"
                                  "probe tab-off\nprobe click-off\nprobe music\nquit\n",
                              {{"tab-launch", Clips("TabChange")},
                               {"tab-switched", Clips("TabChange")},
                               {"click-on", Clips("ButtonClick")},
                               {"tab-off", Clips("TabChange")},
                               {"click-off", Clips("ButtonClick")},
                               {"music", Music}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("tab-launch"), "0/0");
    EXPECT_EQ(run.probes.at("tab-switched"), "1/1");
    EXPECT_EQ(run.probes.at("tab-off"), "2/1");
    const std::string on = run.probes.at("click-on");
    const std::string off = run.probes.at("click-off");
    ASSERT_EQ(on.substr(0, on.find('/')), on.substr(on.find('/') + 1)) << "every click heard: " << on;
    EXPECT_GT(std::stoi(off), std::stoi(on)) << on << " then " << off;
    // The press of the sound row itself still sounds as the mixer starts to move; none after it.
    EXPECT_LE(std::stoi(off.substr(off.find('/') + 1)), std::stoi(on.substr(on.find('/') + 1)) + 1);
    EXPECT_EQ(run.probes.at("music"), "Music heard");
}

// Each switch the player turns off is off again after a restart: shown so in the settings, saved,
// and applied to the mixer before anything plays.
TEST(AudioWiring, TheSwitchesSurviveARestart) {
    const AudioRun first = Play("restart1",
                                "wait-idle\n" + kOpenSettings +
                                    "probe before\ntap-object Music\ntap-object Sound\ntap-object Vibration\n"
                                    "wait-idle\nprobe after\nquit\n",
                                {{"before", Switches}, {"after", Switches}});
    ASSERT_EQ(first.exit, 0) << first.log;
    EXPECT_EQ(first.probes.at("before"), "music=on sound=on vibration=on | saved on on on | mixer both");
    EXPECT_EQ(first.probes.at("after"), "music=off sound=off vibration=off | saved off off off | mixer none");

    const AudioRun second =
        Play("restart2", "wait-idle\nprobe music\n" + kOpenSettings + "probe shown\nquit\n",
             {{"music", Music}, {"shown", Switches}}, /*keepSave=*/true);
    ASSERT_EQ(second.exit, 0) << second.log;
    EXPECT_EQ(second.probes.at("music"), "Music silent");
    EXPECT_EQ(second.probes.at("shown"),
              "music=off sound=off vibration=off | saved off off off | mixer none");
}

// Haptics reach the device with their types: the conflict of level 1-4 (replayed from the level
// list) warns, a turn and a button give a light impact (the configured default); with vibration off
// nothing more reaches it.
TEST(AudioWiring, HapticsReachTheDeviceWithTheirTypeWhileVibrationIsOn) {
    const AudioRun run =
        Play("haptics",
             "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\ntap-pack 0\nwait-idle\ntap-level 3\n"
             "wait-idle\nprobe conflict\ntap-tile 3\nwait-idle\nprobe turn\n" +
                 kOpenSettings +
                 "probe buttons\ntap-object Vibration\nwait-idle\ntap-object Close\nwait-idle\n"
                 "tap-object Toggle.Gameplay\nwait-idle\nprobe off\nquit\n",
             {{"conflict", Haptics}, {"turn", Haptics}, {"buttons", Haptics}, {"off", Haptics}});
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_NE(run.log.find("Loading level 1-4"), std::string::npos) << run.log;
    const std::string conflict = run.probes.at("conflict");
    EXPECT_TRUE(conflict.ends_with("Warning")) << conflict;
    const std::string turn = run.probes.at("turn");
    EXPECT_EQ(turn, conflict + " LightImpact");
    EXPECT_EQ(run.probes.at("buttons"), turn + " LightImpact LightImpact") << "the tab and the gear";
    EXPECT_EQ(run.probes.at("off"), run.probes.at("buttons"));
}

// Five destinations lit in one frame sound once and shake once; after 0.2 s of game time another
// one sounds again. Asked of the puzzle player the game installed, as the tile views ask it.
TEST(AudioWiring, DestinationAndStarSoundsAreThrottled) {
    auto burst = [](Application& app, GamePlatform& platform) {
        for (int i = 0; i < 5; ++i) {
            PuzzleSounds::Current().PlayDestinationSound();
            PuzzleSounds::Current().PlayStarSound();
        }
        return Clips("Destination")(app, platform) + " " + Clips("Star")(app, platform) + " " +
               std::to_string(dynamic_cast<NullHapticsDriver&>(app.Haptics()).Played().size());
    };
    const AudioRun run =
        Play("throttle",
             "wait-idle\nprobe first\nwait-seconds 0.1\nprobe locked\nwait-seconds 0.15\nprobe "
             "again\nquit\n",
             {{"first", burst}, {"locked", burst}, {"again", burst}});
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.probes.at("first"), "1/1 1/1 2");
    EXPECT_EQ(run.probes.at("locked"), "1/1 1/1 2");
    EXPECT_EQ(run.probes.at("again"), "2/2 2/2 4");
}

}  // namespace
}  // namespace vora

// The commands the audio feature adds to other features' signals.
#include "services/audio/audio_commands.hpp"

#include <gtest/gtest.h>

#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_fixture.hpp"

namespace vora {
namespace {

using testing_audio::AudioFixture;

// Builds a new command for each call, so what a restore knows of an earlier mute can come only
// from the shared state.
struct AdFixture : AudioFixture {
    void Mute(bool fullScreen = true) {
        MuteMusicCommand command;
        command.audioSettingsModel = &settings;
        command.state = &state;
        command.showData.placement = fullScreen ? AdPlacement::DoubleSpin : AdPlacement::Banner;
        command.Execute();
    }
    void Restore() {
        RestoreMusicCommand command;
        command.audioSettingsModel = &settings;
        command.state = &state;
        command.Execute();
    }
    const std::string& Snapshot() const { return system.Mixer().CurrentSnapshot(); }

    AudioCommandState state;
};

TEST(AdMusicCommands, AFullScreenAdSilencesTheMusicAndItsEndRestoresIt) {
    AdFixture f;
    f.settings.Refresh();
    f.Mute();
    EXPECT_EQ(f.Snapshot(), "sfx");
    EXPECT_TRUE(f.settings.MusicEnabled()) << "the saved switch stays on";
    f.Restore();
    EXPECT_EQ(f.Snapshot(), "both");
    EXPECT_TRUE(f.settings.MusicEnabled());
}

// The music returns to the saved switch: a switch changed during the ad holds.
TEST(AdMusicCommands, TheMusicReturnsToTheSavedSwitchNotToTheOneAtTheMute) {
    AdFixture f;
    f.Mute();
    // Changes the saved switch while the ad still holds the music silent. The restore reads it
    // afresh, so the snapshot stays "sfx"; going back to the switch at the mute would give "both".
    f.settings.SetMusic(false);
    f.Restore();
    EXPECT_EQ(f.Snapshot(), "sfx");
    EXPECT_FALSE(f.settings.MusicEnabled());
}

TEST(AdMusicCommands, ARestoreWithoutAMuteAndABannerMuteDoNothing) {
    AdFixture f;
    // The second argument keeps the change out of the saved switch: Refresh below brings "both"
    // back.
    f.settings.SetMusic(false, false);
    // A restore that acted here would return to the saved switch and give "both".
    f.Restore();
    EXPECT_EQ(f.Snapshot(), "sfx") << "no mute in this run: nothing restored";
    f.settings.Refresh();
    f.Mute(false);
    EXPECT_EQ(f.Snapshot(), "both");
}

TEST(PlayTabChangeSfxCommand, TheFirstTabOfTheRunIsSilent) {
    AudioFixture audio({"TabChange"});
    AudioClipsConfig clips;
    AudioCommandState state;
    // The command is new on each run, so the memory of the first tab lives in state. Three runs
    // therefore start two sounds.
    auto run = [&] {
        PlayTabChangeSfxCommand command;
        command.audioPlayerModel = &audio.player;
        command.audioClipsConfig = &clips;
        command.state = &state;
        command.Execute();
    };
    run();
    EXPECT_TRUE(audio.driver->Started().empty());
    run();
    run();
    EXPECT_EQ(audio.driver->Started().size(), 2u);
}

TEST(AudioClipsConfig, VolumesOutsideZeroToOneAreRefusedAndStarsOutsideTheListHaveNoClip) {
    AudioClipsConfig config;
    EXPECT_EQ(config.CheckValues(), "");
    // The index counts from zero: 2 is the third clip, and 3 is already past the end.
    EXPECT_EQ(config.GetResultStarClip(2)->clip, "ResultStars3");
    EXPECT_EQ(config.GetResultStarClip(3), nullptr);
    EXPECT_EQ(config.GetResultStarClip(-1), nullptr);
    EXPECT_THROW(config.ApplyJson(R"({"tabChange": {"clip": "TabChange", "volume": 1.5}})"), ArgumentError);
    EXPECT_THROW(config.ApplyJson(R"({"resultStars": [{"clip": "A", "volume": -0.1}]})"), ArgumentError);
    EXPECT_FLOAT_EQ(config.tabChange.volume, 1.0f) << "left as it was";
    // A list in JSON replaces the old one instead of merging into it: with one entry left, index 1
    // has no clip.
    config.ApplyJson(R"({"resultStars": [{"clip": "A", "volume": 0.5}]})");
    EXPECT_EQ(config.GetResultStarClip(1), nullptr);
}

}  // namespace
}  // namespace vora

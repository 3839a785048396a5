// The switches move the mixer to their snapshot and persist; a temporary music change does not.
#include "services/audio/audio_settings_model.hpp"

#include <gtest/gtest.h>

#include "services/audio/audio_fixture.hpp"

namespace vora {
namespace {

using testing_audio::AudioFixture;

TEST(AudioSettingsModel, EachPairOfSwitchesHasItsSnapshotReachedOverTheTransition) {
    struct Case {
        bool sfx, music;
        const char* snapshot;
        float sfxVolume, musicVolume;
    };
    for (const Case c : {Case{true, true, "both", 1, 1}, Case{true, false, "sfx", 1, 0},
                         Case{false, true, "music", 0, 1}, Case{false, false, "none", 0, 0}}) {
        SCOPED_TRACE(c.snapshot);
        AudioFixture audio;
        int refreshes = 0;
        Connection c1 = audio.settings.OnRefresh.AddListener([&] { ++refreshes; });
        audio.settings.SetSfx(c.sfx);
        audio.settings.SetMusic(c.music);
        // Both switches start on, so the first case sets values they already have. Two refreshes
        // there show that a setter notifies even without a change.
        EXPECT_EQ(refreshes, 2);
        EXPECT_EQ(audio.system.Mixer().CurrentSnapshot(), c.snapshot);
        audio.system.Update(0.05);
        // Halfway through a 0.1 s transition. With both switches on the mixer is already at its
        // target, so that case is exempt.
        EXPECT_TRUE(audio.system.Mixer().IsTransitioning() || (c.sfx && c.music));
        // 0.05 + 0.051 = 0.101 s, just past the end; the extra millisecond absorbs rounding.
        audio.system.Update(0.051);
        EXPECT_FALSE(audio.system.Mixer().IsTransitioning());
        EXPECT_FLOAT_EQ(audio.system.Mixer().GroupVolume(MixerGroup::Sfx), c.sfxVolume);
        EXPECT_FLOAT_EQ(audio.system.Mixer().GroupVolume(MixerGroup::Music), c.musicVolume);
        // Saved: a new model on the same store reads them.
        AudioSettingsModel again(audio.store);
        EXPECT_EQ(again.SfxEnabled(), c.sfx);
        EXPECT_EQ(again.MusicEnabled(), c.music);
    }
}

TEST(AudioSettingsModel, BothSwitchesStartOnAndToggleFlipsThem) {
    AudioFixture audio;
    EXPECT_TRUE(audio.settings.SfxEnabled());
    EXPECT_TRUE(audio.settings.MusicEnabled());
    audio.settings.ToggleSfx();
    audio.settings.ToggleMusic();
    EXPECT_FALSE(audio.settings.SfxEnabled());
    EXPECT_FALSE(audio.settings.MusicEnabled());
    audio.settings.ToggleMusic();
    EXPECT_TRUE(audio.settings.MusicEnabled());
}

TEST(AudioSettingsModel, MusicWithoutSavingMovesTheMixerAndKeepsTheSavedSwitch) {
    AudioFixture audio;
    int refreshes = 0;
    Connection c = audio.settings.OnRefresh.AddListener([&] { ++refreshes; });
    // The second argument turns saving off: the mixer moves and listeners are told, but
    // MusicEnabled still answers from the saved switch.
    audio.settings.SetMusic(false, false);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(audio.system.Mixer().CurrentSnapshot(), "sfx");
    EXPECT_TRUE(audio.settings.MusicEnabled());
    // Applies the saved switches again, which is how a temporary change is undone.
    audio.settings.Refresh();
    EXPECT_EQ(audio.system.Mixer().CurrentSnapshot(), "both");
}

// Effects off and music on: a click still takes a pooled source, but it is silent through the mixer.
TEST(AudioSettingsModel, EffectsOffSilencesEffectsAndLeavesTheMusic) {
    AudioFixture audio;
    audio.player.PlayMusic(audio.player.Clip("Music"));
    audio.settings.SetSfx(false);
    // One second is far longer than the fade, so the effects group has reached zero before the
    // click is played.
    audio.Settle();
    EXPECT_TRUE(audio.player.PlaySfx(audio.player.Clip("Click")).IsValid());
    // The driver is told to start the click even though it cannot be heard, so a start in its
    // record does not prove audible sound.
    EXPECT_EQ(audio.driver->Started().back(), "Click");
    // The empty check comes first because back() on an empty container is undefined.
    EXPECT_TRUE(audio.driver->Audible().empty() || audio.driver->Audible().back() != "Click");
    EXPECT_GT(audio.driver->Gain(0), 0.0f) << "the music voice";
}

}  // namespace
}  // namespace vora

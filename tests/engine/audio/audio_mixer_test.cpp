/*
 * Checks that an AudioMixer moves its Sfx and Music group volumes to those of a named snapshot.
 * TransitionTo picks the target, and Update, given the elapsed seconds, carries the volumes there
 * in a straight line.
 */
#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include "engine/core/error.hpp"

namespace vora {
namespace {

TEST(AudioMixerTest, SnapshotsSetTheGroupVolumesOfTheSwitches) {
    struct Case {
        std::string_view snapshot;
        float sfx;
        float music;
    };
    for (const Case& c : {Case{AudioMixer::kBoth, 1, 1}, Case{AudioMixer::kSfx, 1, 0},
                          Case{AudioMixer::kMusic, 0, 1}, Case{AudioMixer::kNone, 0, 0}}) {
        SCOPED_TRACE(std::string(c.snapshot));
        AudioMixer mixer;
        // A duration of zero takes effect at once, with no Update call.
        mixer.TransitionTo(c.snapshot, 0.0);
        EXPECT_EQ(mixer.GroupVolume(MixerGroup::Sfx), c.sfx);
        EXPECT_EQ(mixer.GroupVolume(MixerGroup::Music), c.music);
        EXPECT_EQ(mixer.CurrentSnapshot(), c.snapshot);
    }
}

TEST(AudioMixerTest, TransitionMovesVolumesOverItsDuration) {
    AudioMixer mixer;
    mixer.TransitionTo(AudioMixer::kMusic);  // default 0.1 s
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::Sfx), 1.0f);
    // A quarter of the 0.1 s has passed, so Sfx has gone a quarter of the way from 1 to 0.
    EXPECT_TRUE(mixer.Update(0.025));
    EXPECT_NEAR(mixer.GroupVolume(MixerGroup::Sfx), 0.75f, 1e-5f);
    EXPECT_TRUE(mixer.Update(0.025));
    EXPECT_NEAR(mixer.GroupVolume(MixerGroup::Sfx), 0.5f, 1e-5f);
    // Turning back mid-way starts from where the volumes are, not from the old target.
    mixer.TransitionTo(AudioMixer::kBoth, 0.1);
    // Half of the new 0.1 s takes Sfx half of the way from 0.5 to 1.
    EXPECT_TRUE(mixer.Update(0.05));
    EXPECT_NEAR(mixer.GroupVolume(MixerGroup::Sfx), 0.75f, 1e-5f);
    // A step longer than the time left stops at the target. The call that finishes the transition
    // still returns true; the one after it returns false.
    EXPECT_TRUE(mixer.Update(1.0));
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::Sfx), 1.0f);
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::Music), 1.0f);
    EXPECT_FALSE(mixer.IsTransitioning());
    EXPECT_FALSE(mixer.Update(0.1));
}

TEST(AudioMixerTest, CustomSnapshotsAreClampedAndUnknownOnesRejected) {
    AudioMixer mixer;
    // The 3.0 for Music is above the range and ends up as 1.
    mixer.SetSnapshot({"duck", {0.5f, 3.0f}});
    mixer.TransitionTo("duck", 0.0);
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::Sfx), 0.5f);
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::Music), 1.0f);
    EXPECT_THROW(mixer.TransitionTo("loud"), ArgumentError);
    // A rejected name leaves the current snapshot as it was.
    EXPECT_EQ(mixer.CurrentSnapshot(), "duck");
    EXPECT_EQ(MixerGroupName(MixerGroup::Sfx), "Sfx");
    EXPECT_EQ(MixerGroupName(MixerGroup::Music), "Music");
}

}  // namespace
}  // namespace vora

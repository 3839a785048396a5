// Effects play once at their volume after their delay and give their source back; music replaces music.
#include "services/audio/audio_player_model.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.hpp"
#include "services/audio/audio_fixture.hpp"

namespace vora {
namespace {

using testing_audio::AudioFixture;

TEST(AudioPlayerModel, AnEffectHoldsItsSourceForItsLengthPlusItsDelay) {
    AudioFixture audio;
    // With clip data, the volume travels in the data and the second argument is the delay. The
    // overload taking a clip, used in the next test, has the volume second and the delay third.
    const SourceId id = audio.player.PlaySfx(AudioClipData{"Click", 0.5f}, 0.1f);
    ASSERT_TRUE(id.IsValid());
    EXPECT_TRUE(audio.driver->Started().empty()) << "still waiting on its delay";
    audio.system.Update(0.11);
    ASSERT_EQ(audio.driver->Started().size(), 1u);
    // The source's index doubles as the driver's voice number.
    EXPECT_FLOAT_EQ(audio.driver->Gain(static_cast<int>(id.index)), 0.5f);
    EXPECT_TRUE(audio.system.IsPlaying(id));
    audio.system.Update(0.05);  // 0.16 s: 0.1 delay + 0.05 clip + a frame's rounding
    EXPECT_FALSE(audio.system.IsPlaying(id));
    // A finished effect must return its source, or repeated effects would drain the pool.
    EXPECT_EQ(audio.system.FreeSourceCount(), audio.system.SourceCount());
}

TEST(AudioPlayerModel, BadClipsAndNumbersPlayNothingOrAreHeldInRange) {
    AudioFixture audio;
    ScopedLogCapture log;
    EXPECT_FALSE(audio.player.PlaySfx(AudioClipData{"Missing"}).IsValid());
    EXPECT_FALSE(audio.player.PlaySfx(AudioClipData{""}).IsValid());
    EXPECT_FALSE(log.Entries().empty()) << "a missing clip is named in the log";
    // Volume 7 is held to 1, and a delay that is not a number counts as none: the clip starts
    // without an update.
    const SourceId loud =
        audio.player.PlaySfx(audio.player.Clip("Click"), 7.0f, std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(loud.IsValid());
    EXPECT_FLOAT_EQ(audio.driver->Gain(static_cast<int>(loud.index)), 1.0f);
}

TEST(AudioPlayerModel, MusicLoopsOnItsOwnVoiceAndIsReplaced) {
    AudioFixture audio({"Music", "Other"});
    audio.player.PlayMusic(audio.player.Clip("Music"), 0.8f);
    EXPECT_EQ(audio.system.MusicClip()->Name(), "Music");
    // Voice 0 belongs to the music.
    EXPECT_FLOAT_EQ(audio.driver->Gain(0), 0.8f);
    // The clip lasts 0.05 s, so after 10 s only looping can keep it playing.
    audio.system.Update(10.0);
    EXPECT_TRUE(audio.system.IsMusicPlaying());
    audio.player.PlayMusic(audio.player.Clip("Other"));
    EXPECT_EQ(audio.system.MusicClip()->Name(), "Other");
}

}  // namespace
}  // namespace vora

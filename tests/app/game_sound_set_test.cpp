/*
 * Measures the synthesised sounds sample by sample instead of comparing them with stored
 * recordings. All tests read one shared GameSoundSet, created before the first test and deleted
 * after the last. Effects are checked for length, loudness and silent ends, while the music is
 * checked as a loop whose end must run on into its start. The last test writes the clips to disk
 * when an environment variable asks for it.
 */
#include "app/game_sound_set.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/sample_buffer.hpp"
#include "engine/audio/wav_file.hpp"

namespace vora {
namespace {

// Synthesising the whole set (music included) once keeps the suite quick.
class GameSoundSetTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, and its counterpart once
    // after the last, so the raw pointer is valid in every test body.
    static void SetUpTestSuite() { set_ = new GameSoundSet(); }
    static void TearDownTestSuite() {
        delete set_;
        set_ = nullptr;
    }
    static GameSoundSet* set_;
};
GameSoundSet* GameSoundSetTest::set_ = nullptr;

// Largest absolute value on channel 0 over the frames from `from` up to but not including `to`. An
// empty range gives 0; `to` must not exceed the frame count.
float MaxAbs(const AudioClip& clip, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(clip.Sample(i, 0)));
    return peak;
}

TEST_F(GameSoundSetTest, EveryGameSoundIsNamed) {
    for (const char* name : {"ButtonClick",
                             "TabChange",
                             "CurrencyGainBig",
                             "CurrencyGainSmall",
                             "CurrencySpent",
                             "WinScreen",
                             "SpinTick",
                             "LevelPackComplete1",
                             "LevelPackComplete2",
                             "LevelPackComplete3",
                             "ResultStars1",
                             "ResultStars2",
                             "ResultStars3",
                             "Rotation1",
                             "Rotation2",
                             "Destination1",
                             "Destination2",
                             "Star1",
                             "Star2",
                             "Conflict",
                             "Win",
                             "Wireless",
                             "Music"})
        EXPECT_TRUE(set_->Has(name)) << name;
}

TEST_F(GameSoundSetTest, EffectsAreShortSoftAndStartAndEndInSilence) {
    // On the usual amplitude scale -3 dB is about 0.71 of full level, -20 dB is 0.1, -30 dB about
    // 0.03 and -40 dB is 0.01.
    const float limit = DecibelsToGain(-3.0f);
    for (const std::string& name : set_->Names()) {
        // The music is held to different rules: it is far longer than 2.5 seconds and must not be
        // silent at its ends.
        if (name == GameSoundSet::kMusic) continue;
        SCOPED_TRACE(name);
        const AudioClipPtr clip = set_->Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->SampleRate(), GameSoundSet::kSampleRate);
        EXPECT_GT(clip->Duration(), 0.02);
        EXPECT_LT(clip->Duration(), 2.5);
        EXPECT_LT(clip->Peak(), limit);                   // headroom, so never clipped
        EXPECT_GT(clip->Peak(), DecibelsToGain(-20.0f));  // but clearly audible
        const size_t frames = clip->FrameCount();
        // Frames in one millisecond, the unit for the windows below.
        const size_t ms = GameSoundSet::kSampleRate / 1000;
        // Exact zeros at both ends, because a jump from or to silence would be heard as a click.
        EXPECT_EQ(clip->Sample(0, 0), 0.0f);
        EXPECT_EQ(clip->Sample(frames - 1, 0), 0.0f);
        EXPECT_LT(MaxAbs(*clip, frames - ms, frames), DecibelsToGain(-40.0f));
        EXPECT_LT(MaxAbs(*clip, 0, ms / 4), DecibelsToGain(-30.0f));  // soft attack
        // The sound has died away before the closing fade, so it is not audibly cut off.
        const size_t tail = std::max(frames / 2, frames > 40 * ms ? frames - 40 * ms : 0);
        // For a 100 ms clip the window runs from 60 to 88 ms: the later of the halfway point and
        // 40 ms before the end, up to 12 ms before the end. For clips of 40 ms or less the
        // subtraction would wrap below zero, so the halfway point is used. The limit is relative
        // to the clip's own peak, so quiet sounds are judged as strictly as loud ones.
        EXPECT_LT(MaxAbs(*clip, tail, frames - 12 * ms), clip->Peak() * DecibelsToGain(-30.0f));
    }
}

TEST_F(GameSoundSetTest, PuzzleAndTickSoundsAreShortEnoughForBursts) {
    for (const char* name : {"ButtonClick", "SpinTick", "Rotation1", "Rotation4"})
        EXPECT_LE(set_->Get(name)->Duration(), 0.1) << name;
}

TEST_F(GameSoundSetTest, VariantsDiffer) {
    for (const char* family : {"Rotation", "Destination", "Star", "ResultStars", "LevelPackComplete"}) {
        const AudioClipPtr a = set_->Get(std::string(family) + "1");
        const AudioClipPtr b = set_->Get(std::string(family) + "2");
        // Clips of different length count as different too.
        EXPECT_FALSE(std::ranges::equal(a->Int16Samples(), b->Int16Samples())) << family;
    }
}

TEST_F(GameSoundSetTest, MusicIsACalmSeamlessLoop) {
    const AudioClipPtr music = set_->Get(GameSoundSet::kMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->Duration(), 30.0);
    EXPECT_LE(music->Duration(), 60.0);
    EXPECT_LT(music->Peak(), DecibelsToGain(-3.0f));
    // Across the seam the wave moves no more than it does anywhere inside.
    const size_t n = music->FrameCount();
    // The largest jump between neighbouring samples inside the clip sets the scale for the jump
    // from the last sample back to the first, so no fixed threshold is needed.
    float largestStep = 0.0f;
    for (size_t i = 1; i < n; ++i)
        largestStep = std::max(largestStep, std::abs(music->Sample(i, 0) - music->Sample(i - 1, 0)));
    EXPECT_LE(std::abs(music->Sample(0, 0) - music->Sample(n - 1, 0)), largestStep);
    // Not silent at the seam either: the loop plays through it.
    EXPECT_GT(MaxAbs(*music, 0, GameSoundSet::kSampleRate / 10), DecibelsToGain(-40.0f));
}

TEST_F(GameSoundSetTest, SynthesisIsDeterministicAndCached) {
    // Two separate calls must produce the same samples, whereas Get must hand out the very same
    // clip both times, which the last line checks by comparing pointers.
    const AudioClipPtr once = set_->Synthesize("Wireless");
    const AudioClipPtr again = set_->Synthesize("Wireless");
    EXPECT_TRUE(std::ranges::equal(once->Int16Samples(), again->Int16Samples()));
    EXPECT_EQ(set_->Get("Wireless"), set_->Get("Wireless"));
}

// VORA_WRITE_SOUNDS=1 writes every clip to <build>/sounds for listening.
TEST_F(GameSoundSetTest, WritesSoundsForListeningWhenAsked) {
    // Null when the variable is not set, which has to be tested before a string is built from it.
    // Any value other than exactly 1 also skips, and the skip leaves the test before a folder is
    // created.
    const char* flag = std::getenv("VORA_WRITE_SOUNDS");
    if (flag == nullptr || std::string(flag) != "1")
        GTEST_SKIP() << "set VORA_WRITE_SOUNDS=1 to write WAV files";
    const std::filesystem::path dir = std::filesystem::path(VORA_BINARY_DIR) / "sounds";
    std::filesystem::create_directories(dir);
    for (const std::string& name : set_->Names()) {
        WriteWavFile(*set_->Get(name), dir / (name + ".wav"));
        EXPECT_TRUE(std::filesystem::exists(dir / (name + ".wav")));
    }
}

}  // namespace
}  // namespace vora

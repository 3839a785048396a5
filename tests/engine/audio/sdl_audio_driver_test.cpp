/*
 * Plays short clips through a real SdlAudioDriver, first directly and then behind an AudioSystem.
 * The driver consumes samples on SDL's audio thread, so the direct tests poll IsRendering until a
 * voice ends. The device has one holder at a time, so a driver must be closed before another can
 * open.
 */
#include "engine/audio/sdl_audio_driver.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/sample_buffer.hpp"
#include "engine/audio/tone.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

// Runs under SDL_AUDIODRIVER=dummy, where the device opens without a sound card and
// consumes samples in real time.
class SdlAudioDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a driver
        // that is not open.
        ASSERT_TRUE(driver_.Open({}, error)) << error;
        // The valid voices are 0 to 3.
        driver_.SetVoiceCount(4);
    }

    // Waits on the audio thread, bounded, for a voice to finish.
    bool WaitUntilSilent(int voice, Uint32 timeoutMs = 3000) {
        const Uint32 start = SDL_GetTicks();
        while (driver_.IsRendering(voice)) {
            // The unsigned subtraction stays right even if the tick counter wraps between the two
            // reads.
            if (SDL_GetTicks() - start > timeoutMs) return false;
            SDL_Delay(5);
        }
        return true;
    }

    static AudioClipPtr Beep(double seconds, SampleFormat format = SampleFormat::Int16) {
        Tone tone;
        tone.gate = seconds;
        // With no release, the tone ends with its gate, so the clip lasts the seconds asked for.
        tone.envelope.release = 0.0;
        tone.gain = 0.3f;
        return RenderTone(tone, 22050).ToClip("beep", format);
    }

    SdlAudioDriver driver_;
};

TEST_F(SdlAudioDriverTest, PlaysAClipToItsEnd) {
    EXPECT_GT(driver_.DeviceSampleRate(), 0);
    for (SampleFormat format : {SampleFormat::Int16, SampleFormat::Float32}) {
        driver_.Start(1, Beep(0.05, format), 1.0f, false, 0.5f);
        EXPECT_TRUE(driver_.IsRendering(1));
        EXPECT_TRUE(WaitUntilSilent(1));
    }
}

TEST_F(SdlAudioDriverTest, LoopsUntilStoppedAndPitchesByResampling) {
    driver_.Start(0, Beep(0.02), 1.0f, true, 1.0f);
    // At 1.5 times the speed, the 50 ms clip lasts about 33 ms.
    driver_.Start(2, Beep(0.05), 1.5f, false, 1.0f);
    EXPECT_TRUE(driver_.IsRendering(2));
    EXPECT_TRUE(WaitUntilSilent(2));
    EXPECT_TRUE(driver_.IsRendering(0));  // many loops of 20 ms later
    driver_.Stop(0);
    EXPECT_FALSE(driver_.IsRendering(0));
    driver_.Start(3, nullptr, 1.0f, false, 1.0f);     // ignored
    driver_.Start(9, Beep(0.05), 1.0f, false, 1.0f);  // no such voice
    EXPECT_FALSE(driver_.IsRendering(3));
}

TEST_F(SdlAudioDriverTest, SecondDriverCannotShareTheDevice) {
    SdlAudioDriver second;
    std::string error;
    // The fixture's driver opened the device in SetUp and still holds it.
    EXPECT_FALSE(second.Open({}, error));
    EXPECT_NE(error.find("held by another"), std::string::npos);
    driver_.Close();
    EXPECT_TRUE(second.Open({}, error)) << error;
}

TEST(SdlAudioSystemTest, OpensUnderTheDummyDeviceAndPlays) {
    ScopedLogCapture log;
    AudioSystem audio("sdl");
    EXPECT_EQ(audio.DriverName(), "sdl");
    EXPECT_TRUE(log.Entries().empty());
    Tone tone;
    const AudioClipPtr clip = RenderTone(tone, 44100).ToClip("tone");
    const SourceId id = audio.PlayOneShot(clip);
    // PlayOneShot starts the voice itself; no Update has run yet.
    EXPECT_TRUE(audio.Driver().IsRendering(static_cast<int>(id.index)));
    audio.PlayMusic(clip);
    EXPECT_TRUE(audio.Driver().IsRendering(0));
    // One step as long as the clip ends the one-shot by the system's own clock and stops its
    // voice, although hardly any real time has passed. The same clip as music loops, so voice 0
    // goes on.
    audio.Update(clip->Duration());
    EXPECT_FALSE(audio.IsPlaying(id));
    EXPECT_FALSE(audio.Driver().IsRendering(static_cast<int>(id.index)));
    EXPECT_TRUE(audio.Driver().IsRendering(0));
}

}  // namespace
}  // namespace vora

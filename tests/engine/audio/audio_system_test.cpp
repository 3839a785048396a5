/*
 * Drives an AudioSystem with hand-fed time and checks both its own bookkeeping and the calls it
 * makes on its driver. The fixture gives the system a RecordingDriver that writes into a map owned
 * by the fixture, so a test can read a voice's state after the system has acted. Time passes for
 * the system through Update, which Step calls in frames of 1/60 s, so no test here waits on a real
 * clock. Pooled sources use the voice numbered by their id's index, and music uses voice 0. The
 * last tests leave the fixture aside and check how a driver is chosen and replaced.
 */
#include "engine/audio/audio_system.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/audio/null_audio_driver.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Mono at 10000 Hz, so 0.5 s is 5000 zero samples. The lengths used in these tests come out as
// whole samples.
AudioClipPtr SilentClip(double seconds, const std::string& name = "clip") {
    return std::make_shared<const AudioClip>(name, 1000 * 10, 1,
                                             std::vector<int16_t>(static_cast<size_t>(seconds * 10000), 0));
}

// Records what the system asks of its backend; can be told to fail to open.
class RecordingDriver final : public AudioDriver {
public:
    struct Voice {
        bool rendering = false;
        bool loop = false;
        float gain = 0.0f;
        int starts = 0;
    };

    // The map is borrowed, not owned: it must outlive the driver, and with it the system that owns
    // the driver.
    explicit RecordingDriver(std::map<int, Voice>* voices, bool opens = true)
        : voices_(voices), opens_(opens) {}

    std::string_view Name() const override { return "recording"; }
    bool Open(const AudioDeviceSettings&, std::string& error) override {
        // The fallback test expects this text in the system's log line.
        if (!opens_) error = "no device";
        return opens_;
    }
    void Close() override {}
    void SetVoiceCount(int) override {}
    void Start(int voice, const AudioClipPtr&, float, bool loop, float gain) override {
        Voice& v = (*voices_)[voice];
        // The right side is read before the assignment, so starts keeps counting over restarts
        // while the other fields are replaced.
        v = {true, loop, gain, v.starts + 1};
    }
    void Stop(int voice) override { (*voices_)[voice].rendering = false; }
    void SetGain(int voice, float gain) override { (*voices_)[voice].gain = gain; }
    bool IsRendering(int voice) const override {
        // The lookup with count comes first because at throws for a voice that was never touched.
        return voices_->count(voice) && voices_->at(voice).rendering;
    }

private:
    std::map<int, Voice>* voices_;
    bool opens_;
};

class AudioSystemTest : public ::testing::Test {
protected:
    // A further call in the same test destroys the previous system, so references to it must not
    // be used after that.
    AudioSystem& MakeSystem(int maxSources = 8) {
        AudioSettings settings;
        settings.maxSources = maxSources;
        system_ = std::make_unique<AudioSystem>(std::make_unique<RecordingDriver>(&voices_), settings);
        return *system_;
    }
    void Step(double seconds) {
        // The small margin absorbs rounding in the summed frame times. Step(0.1) is meant to be 6
        // frames; without the margin, a t just below 0.1 would let a seventh through.
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) system_->Update(kFrame);
    }
    // Indexing the map creates a missing entry, so a voice that was never started reads as not
    // rendering, with zero gain.
    const RecordingDriver::Voice& VoiceOf(SourceId id) { return voices_[static_cast<int>(id.index)]; }

    // Declared before system_ so that it is destroyed after it: the driver inside the system
    // points into this map.
    std::map<int, RecordingDriver::Voice> voices_;
    std::unique_ptr<AudioSystem> system_;
};

TEST_F(AudioSystemTest, OneShotReturnsToThePoolWhenItsClipEnds) {
    struct Case {
        const char* what;
        double clipSeconds;
        PlayOptions options;
        // The delay plus the clip length divided by the pitch: 0.25 + 0.5 gives 0.75, and 0.25 /
        // 0.5 gives 0.5.
        double endsAfter;
    };
    const Case cases[] = {
        {"plain", 0.5, {}, 0.5},
        {"delayed", 0.5, {.delay = 0.25}, 0.75},
        {"double speed", 0.5, {.pitch = 2.0f}, 0.25},
        {"half speed", 0.25, {.pitch = 0.5f}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSystem& audio = MakeSystem();
        const SourceId id = audio.PlayOneShot(SilentClip(c.clipSeconds), c.options);
        ASSERT_TRUE(id.IsValid());
        // The pool starts empty and grows on demand: the one source made so far is busy, and it
        // counts as free once the clip ends.
        EXPECT_EQ(audio.FreeSourceCount(), 0);
        // Stops one frame short, so that the next frame alone has to end the sound.
        Step(c.endsAfter - kFrame);
        EXPECT_TRUE(audio.IsPlaying(id));
        Step(kFrame);
        EXPECT_FALSE(audio.IsPlaying(id));
        EXPECT_FALSE(voices_[static_cast<int>(id.index)].rendering);
        EXPECT_EQ(audio.FreeSourceCount(), 1);
        // Clears the recorded voices so that the next case, with its new system, does not see old
        // state.
        voices_.clear();
    }
}

TEST_F(AudioSystemTest, DelayedClipStartsOnTheDriverOnlyWhenTheDelayIsOver) {
    AudioSystem& audio = MakeSystem();
    const SourceId id = audio.PlayOneShot(SilentClip(0.5), {.delay = 0.1});
    EXPECT_TRUE(audio.IsPlaying(id));
    // The source already counts as playing during the delay, but its voice has not been started.
    EXPECT_FALSE(VoiceOf(id).rendering);
    Step(0.1);
    EXPECT_TRUE(VoiceOf(id).rendering);
}

TEST_F(AudioSystemTest, PoolReusesSourcesAndStaleIdsDoNothing) {
    AudioSystem& audio = MakeSystem();
    const SourceId first = audio.PlayOneShot(SilentClip(0.1));
    Step(0.1);
    const SourceId second = audio.PlayOneShot(SilentClip(1.0));
    // Both sounds had the same slot, so the index alone cannot tell their ids apart. The Stop
    // below must still recognise the first as outdated.
    EXPECT_EQ(second.index, first.index);
    EXPECT_EQ(audio.SourceCount(), 1);
    audio.Stop(first);  // stale: must not cut the new sound
    EXPECT_TRUE(audio.IsPlaying(second));
    audio.Stop(second);
    EXPECT_FALSE(audio.IsPlaying(second));
    EXPECT_EQ(audio.FreeSourceCount(), 1);
}

TEST_F(AudioSystemTest, BurstPastThePoolCutsTheOldestOneShot) {
    AudioSystem& audio = MakeSystem(2);
    const SourceId a = audio.PlayOneShot(SilentClip(1.0));
    const SourceId b = audio.PlayOneShot(SilentClip(1.0));
    const SourceId c = audio.PlayOneShot(SilentClip(1.0));
    // With both sources busy, the third sound takes over the one that has played longest, and the
    // id of the first goes stale.
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    EXPECT_TRUE(audio.IsPlaying(c));
    EXPECT_EQ(audio.SourceCount(), 2);
}

TEST_F(AudioSystemTest, HeldSourcesStayOutOfThePoolUntilTheHandleDies) {
    AudioSystem& audio = MakeSystem(1);
    {
        // The inner scope sets when the handle dies, which is what gives the source back.
        SourceHandle conflict = audio.AcquireSource();
        ASSERT_TRUE(conflict.IsValid());
        conflict.Play(SilentClip(0.2));
        Step(0.2);
        EXPECT_FALSE(conflict.IsPlaying());
        EXPECT_TRUE(conflict.IsValid());  // ended but still held
        {
            ScopedLogCapture log;
            // The single source is held, and a held source may not be cut even when it is silent,
            // so the one-shot gets an invalid id and a log line.
            EXPECT_FALSE(audio.PlayOneShot(SilentClip(0.1)).IsValid());
            EXPECT_TRUE(log.Contains("[Audio] All 1 sources are held"));
        }
        conflict.Play(SilentClip(0.2));  // restarts
        EXPECT_TRUE(conflict.IsPlaying());
        // The hold passes to the new handle. When both go out of scope the source is released
        // once, as the free count below shows.
        SourceHandle moved = std::move(conflict);
        EXPECT_TRUE(moved.IsPlaying());
    }
    EXPECT_EQ(audio.FreeSourceCount(), 1);
    EXPECT_TRUE(audio.PlayOneShot(SilentClip(0.1)).IsValid());
}

TEST_F(AudioSystemTest, HandleOutlivingTheSystemIsHarmless) {
    SourceHandle handle = MakeSystem().AcquireSource();
    // The handle now refers to a system that is gone. It must notice that: it turns invalid, and
    // Play on it does nothing.
    system_.reset();
    EXPECT_FALSE(handle.IsValid());
    handle.Play(SilentClip(0.1));
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(AudioSystemTest, NullClipPlaysNothing) {
    AudioSystem& audio = MakeSystem();
    EXPECT_FALSE(audio.PlayOneShot(nullptr).IsValid());
    // The null clip is turned down before a source is made for it.
    EXPECT_EQ(audio.SourceCount(), 0);
}

TEST_F(AudioSystemTest, MusicLoopsUntilStoppedOrReplaced) {
    AudioSystem& audio = MakeSystem();
    const AudioClipPtr calm = SilentClip(0.5, "Music");
    audio.PlayMusic(calm, 0.8f);
    EXPECT_TRUE(voices_[0].loop);
    EXPECT_FLOAT_EQ(voices_[0].gain, 0.8f);
    // Six times the clip's length, so the music would have ended if it did not loop.
    Step(3.0);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(voices_[0].rendering);
    EXPECT_EQ(audio.MusicClip(), calm);
    EXPECT_EQ(audio.SourceCount(), 0);  // music takes no pooled source

    audio.SetMusicMuted(true);
    // Muting sets the voice's gain to zero and leaves it running; unmuting brings back the volume
    // given to PlayMusic.
    EXPECT_FLOAT_EQ(voices_[0].gain, 0.0f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicMuted(false);
    EXPECT_FLOAT_EQ(voices_[0].gain, 0.8f);

    audio.PlayMusic(SilentClip(1.0, "Other"));
    // The new clip starts on the same voice 0, which makes this its second start.
    EXPECT_EQ(voices_[0].starts, 2);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(voices_[0].rendering);
}

TEST_F(AudioSystemTest, SnapshotSilencesAGroupWhileSourcesStillRun) {
    AudioSystem& audio = MakeSystem();
    audio.PlayMusic(SilentClip(1.0, "Music"));
    audio.Mixer().TransitionTo(AudioMixer::kMusic, 0.1);
    Step(0.1);
    const SourceId click = audio.PlayOneShot(SilentClip(0.05), {.volume = 0.5f});
    EXPECT_TRUE(audio.IsPlaying(click));
    // The gain is the sound's own volume times that of its group: 0.5 * 0. The source runs on in
    // silence, so it still ends on time.
    EXPECT_FLOAT_EQ(VoiceOf(click).gain, 0.0f);
    EXPECT_FLOAT_EQ(voices_[0].gain, 1.0f);

    audio.Mixer().TransitionTo(AudioMixer::kBoth, 0.1);
    const SourceId long_ = audio.PlayOneShot(SilentClip(1.0), {.volume = 0.5f});
    Step(0.05);
    // Three frames are half of the transition, so the group stands near 0.5 and the gain near 0.5
    // * 0.5.
    EXPECT_NEAR(VoiceOf(long_).gain, 0.25f, 0.03f);
    Step(0.05);
    EXPECT_FLOAT_EQ(VoiceOf(long_).gain, 0.5f);
}

TEST(AudioSystemFallbackTest, FailingDriverFallsBackToNullWithOneLogLine) {
    std::map<int, RecordingDriver::Voice> voices;
    ScopedLogCapture log;
    AudioSystem audio(std::make_unique<RecordingDriver>(&voices, false));
    EXPECT_EQ(audio.DriverName(), "null");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("[Audio] The recording audio driver did not open (no device)"));
    // The silent driver keeps the same bookkeeping.
    const SourceId id = audio.PlayOneShot(SilentClip(0.1));
    EXPECT_TRUE(audio.IsPlaying(id));
    audio.Update(0.1);
    EXPECT_FALSE(audio.IsPlaying(id));
    EXPECT_EQ(audio.FreeSourceCount(), 1);
}

TEST(AudioSystemFallbackTest, SdlWithoutADeviceFallsBackToNull) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer from getenv. Later on, previous is only
    // compared with null, to tell an unset variable from an empty one.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    {
        ScopedLogCapture log;
        AudioSystem audio("sdl");
        EXPECT_EQ(audio.DriverName(), "null");
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains("[Audio] The sdl audio driver did not open"));
    }
    if (previous != nullptr)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioSystemFallbackTest, UnknownDriverNameIsAnArgumentError) {
    EXPECT_THROW(AudioSystem("speaker"), ArgumentError);
    EXPECT_EQ(AudioSystem("null").DriverName(), "null");
}

}  // namespace
}  // namespace vora

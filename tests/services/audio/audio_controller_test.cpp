// The puzzle sounds: each with its haptic; stars, destinations and wireless relays throttled for
// 0.2 s of game time, so a burst of tiles lit together sounds (and shakes) once.
#include "services/audio/audio_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "services/audio/audio_fixture.hpp"

namespace vora {
namespace {

using testing_audio::AudioFixture;

// Connects the controller to the fixture's player and haptics and gives it a clock the tests move
// by hand. Every clip name the controller may ask for has to be in the list passed to the base, or
// the sound set cannot supply it.
struct PuzzleFixture : AudioFixture {
    PuzzleFixture()
        : AudioFixture(
              {"Rotation1", "Rotation2", "Destination1", "Star1", "Star2", "Conflict", "Win", "Wireless"}) {
        puzzle.audioPlayerModel = &player;
        puzzle.rotationClips = {"Rotation1", "Rotation2"};
        puzzle.destinationClips = {"Destination1"};
        puzzle.starClips = {"Star1", "Star2"};
        // The clock reads now through the captured this, so a test moves time by changing the
        // field. The fixture must stay at its address, as a copy would keep reading the first
        // object's time.
        puzzle.gameTime = [this] { return now; };
        puzzle.SetHapticPlayer(&haptics);
    }
    // Matches by prefix because variants are drawn at random: "Star" counts Star1 and Star2
    // together.
    int Started(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(driver->Started().begin(), driver->Started().end(),
                          [&](const std::string& name) { return name.starts_with(prefix); }));
    }
    int Haptics(HapticType type) const {
        return static_cast<int>(
            std::count(hapticsDriver.Played().begin(), hapticsDriver.Played().end(), type));
    }

    double now = 10.0;
    AudioController puzzle;
};

TEST(AudioController, ThrottledSoundsPlayOnceABurstAndAgainAfterTheLock) {
    struct Case {
        const char* name;
        std::function<void(AudioController&)> play;
        const char* clip;
    };
    for (const Case& c :
         {Case{"star", [](AudioController& p) { p.PlayStarSound(); }, "Star"},
          Case{"destination", [](AudioController& p) { p.PlayDestinationSound(); }, "Destination"},
          Case{"wireless", [](AudioController& p) { p.PlayWifiSound(); }, "Wireless"}}) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps counts and locks from leaking into the next sound.
        PuzzleFixture f;
        for (int i = 0; i < 5; ++i) c.play(f.puzzle);
        EXPECT_EQ(f.Started(c.clip), 1);
        EXPECT_EQ(f.Haptics(HapticType::LightImpact), 1) << "the default type";
        // 10.19 is still inside the lock that began at 10.0.
        f.now += 0.19;
        c.play(f.puzzle);
        EXPECT_EQ(f.Started(c.clip), 1);
        // 10.21 is past the lock. It also shows that the refused call at 10.19 did not extend it,
        // or this one would be silent too. Both steps stay clear of exactly 0.2, where rounding
        // could decide.
        f.now += 0.02;
        c.play(f.puzzle);
        EXPECT_EQ(f.Started(c.clip), 2);
        EXPECT_EQ(f.Haptics(HapticType::LightImpact), 2);
    }
}

TEST(AudioController, TurnsAreNeverThrottledAndDrawTheirClipAtRandom) {
    PuzzleFixture f;
    // Set to another type on purpose: turns still give a light impact, so they name their type
    // instead of taking the default.
    f.hapticsConfig.defaultHapticType = HapticType::HeavyImpact;
    for (int i = 0; i < 40; ++i) f.puzzle.PlayRotateSund();
    EXPECT_EQ(f.Started("Rotation"), 40);
    // A fair draw gives each clip about 20 of 40 plays. Five or fewer would come up about once in
    // a million runs, so the bound catches a fixed choice without making the test flaky.
    EXPECT_GT(f.Started("Rotation1"), 5);
    EXPECT_GT(f.Started("Rotation2"), 5);
    EXPECT_EQ(f.Haptics(HapticType::LightImpact), 40);
}

TEST(AudioController, TheConflictRestartsWhileOnAndStopsWhenOff) {
    PuzzleFixture f;
    f.puzzle.ToggleConflictSound(true);
    // A second call while on starts the clip again on the same source, so starts and warnings
    // reach two while one source is busy.
    f.puzzle.ToggleConflictSound(true);
    EXPECT_EQ(f.Started("Conflict"), 2);
    EXPECT_EQ(f.Haptics(HapticType::Warning), 2);
    const int busy = f.system.SourceCount() - f.system.FreeSourceCount();
    EXPECT_EQ(busy, 1) << "one dedicated source";
    f.puzzle.ToggleConflictSound(false);
    // Switching off gives no haptic.
    EXPECT_EQ(f.Haptics(HapticType::Warning), 2);
    for (int voice = 0; voice < 4; ++voice) EXPECT_FALSE(f.driver->IsRendering(voice));
}

TEST(AudioController, TheWinRestartsOnItsSourceAndNothingPlaysWithoutAPlayer) {
    PuzzleFixture f;
    f.puzzle.PlayWinSound();
    f.puzzle.PlayWinSound();
    EXPECT_EQ(f.Started("Win"), 2);
    // Has no player, haptics or clock assigned, so each call must return before it uses one of
    // them.
    AudioController alone;
    alone.PlayWinSound();
    alone.PlayStarSound();
    alone.ToggleConflictSound(true);
    EXPECT_EQ(f.Started("Win"), 2);
}

}  // namespace
}  // namespace vora

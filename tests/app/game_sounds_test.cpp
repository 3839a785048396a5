// Every sound the views ask for names a clip of the sound set; a misspelt name would only warn
// and stay silent in the game.
#include "app/game_sounds.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

int Playing(const AudioSystem& audio) {
    return audio.SourceCount() - audio.FreeSourceCount();
}

TEST(GameSounds, EveryEffectPlaysAClipOfTheSoundSet) {
    AudioSystem audio("null");
    GameSounds sounds(audio);
    const std::vector<std::pair<std::string, std::function<void()>>> effects = {
        {"click", [&] { sounds.PlayClickSound(); }},
        {"denied", [&] { sounds.PlayDeniedSound(); }},
        {"rotate",
         [&] {
             for (int i = 0; i < 5; ++i) sounds.PlayRotateSund();
         }},
        {"star",
         [&] {
             for (int i = 0; i < 4; ++i) sounds.PlayStarSound();
         }},
        {"destination",
         [&] {
             for (int i = 0; i < 4; ++i) sounds.PlayDestinationSound();
         }},
        {"conflict", [&] { sounds.ToggleConflictSound(true); }},
        {"win", [&] { sounds.PlayWinSound(); }},
        {"wireless", [&] { sounds.PlayWifiSound(); }},
        {"spent", [&] { sounds.PlayCurrencySpent(); }},
        {"gain big", [&] { sounds.PlayCurrencyGainBig(); }},
        {"gain small", [&] { sounds.PlayCurrencyGainSmall(); }},
        {"win screen", [&] { sounds.PlayWinScreen(); }},
        {"result stars",
         [&] {
             for (int i = 0; i < 3; ++i) sounds.PlayResultStar(i);
         }},
    };
    for (const auto& [name, play] : effects) {
        SCOPED_TRACE(name);
        ScopedLogCapture log;
        play();
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
        EXPECT_GT(Playing(audio), 0) << "nothing started playing";
        audio.Update(5.0);  // every clip ends and hands its source back
        EXPECT_EQ(Playing(audio), 0);
    }
}

TEST(GameSounds, AConflictWarnsOnceUntilItEnds) {
    AudioSystem audio("null");
    GameSounds sounds(audio);
    sounds.ToggleConflictSound(true);
    sounds.ToggleConflictSound(true);
    EXPECT_EQ(Playing(audio), 1);
    sounds.ToggleConflictSound(false);
    sounds.ToggleConflictSound(true);
    EXPECT_EQ(Playing(audio), 2);
}

}  // namespace
}  // namespace vora

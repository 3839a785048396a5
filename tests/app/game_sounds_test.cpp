// Every sound the views ask for names a clip of the game's sound set, with the shipped clip
// configuration; a misspelt name would only warn and stay silent in the game.
#include "app/game_sounds.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_sound_set.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_controller.hpp"
#include "services/audio/audio_manager.hpp"
#include "services/audio/audio_player_model.hpp"

namespace vora {
namespace {

// Wires the real sound stack over a driver that produces no audio and records what it starts, so
// both tests can judge sounds without hearing them. A request enters through the sounds facade,
// which reaches the player model directly or through the puzzle controller, and the outcome is
// read back from the driver's list of started clips and from the captured log. The first test
// plays each effect this way; the second plays nothing and looks up the configured clip names in
// the sound set. The members point at one another inside the same object, so a fixture has to stay
// where it was built and must not be copied.
struct SoundsFixture {
    SoundsFixture()
        : driver(new NullAudioDriver()), audio(std::unique_ptr<AudioDriver>(driver)), manager(audio) {
        clips.ApplyJson(ReadTextFile(std::string(VORA_ASSETS_DIR) + "/config/AudioClipsConfig.json"));
        player.audioManager = &manager;
        player.soundSet = &set;
        puzzle.audioPlayerModel = &player;
        // Readings go 1.0, 2.0, 3.0 and so on, so repeated calls in a tight loop still see time
        // pass.
        puzzle.gameTime = [this] { return now += 1.0; };  // every call after the throttles' lock
        sounds.audioPlayerModel = &player;
        sounds.audioClipsConfig = &clips;
        sounds.audioController = &puzzle;
    }

    // Has to stay declared before the audio system: members are initialised in declaration order,
    // and the audio system's initialiser wraps this pointer.
    NullAudioDriver* driver;  // owned by the audio system
    AudioSystem audio;
    GameSoundSet set;
    AudioManager manager;
    AudioPlayerModel player;
    AudioController puzzle;
    AudioClipsConfig clips;
    GameSounds sounds;
    double now = 0.0;
};

TEST(GameSounds, EveryEffectPlaysAClipOfTheSoundSet) {
    SoundsFixture f;
    GameSounds& sounds = f.sounds;
    const std::vector<std::pair<std::string, std::function<void()>>> effects = {
        {"click", [&] { sounds.PlayClickSound(); }},
        {"denied", [&] { sounds.PlayDeniedSound(); }},
        {"rotate",
         [&] {
             // The eight calls are judged together: one started clip is enough for the count
             // check, but a log entry from any of them fails the effect.
             for (int i = 0; i < 8; ++i) sounds.PlayRotateSund();
         }},
        {"star",
         [&] {
             for (int i = 0; i < 8; ++i) sounds.PlayStarSound();
         }},
        {"destination",
         [&] {
             for (int i = 0; i < 8; ++i) sounds.PlayDestinationSound();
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
        // A fresh capture for each effect ties a warning to the name in the trace.
        ScopedLogCapture log;
        // The fixture is shared by all effects and the list keeps earlier clips, so growth is
        // compared instead of testing for a non-empty list.
        const std::size_t before = f.driver->Started().size();
        play();
        // The message after the check is evaluated only on failure, when there is at least one
        // entry, so taking the front is valid.
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
        EXPECT_GT(f.driver->Started().size(), before) << "nothing started playing";
        f.audio.Update(5.0);
    }
}

// The clip configuration names only clips the sound set has, and the other clips of the set
// (the spin, the pack's completion) too.
TEST(GameSounds, TheClipConfigurationNamesClipsOfTheSoundSet) {
    SoundsFixture f;
    std::vector<const AudioClipData*> all{&f.clips.buttonClick,        &f.clips.tabChange,
                                          &f.clips.currencyGainBig,    &f.clips.currencyGainSmall,
                                          &f.clips.currencySpent,      &f.clips.winScreen,
                                          &f.clips.spinTick,           &f.clips.levelPackComplete1,
                                          &f.clips.levelPackComplete2, &f.clips.levelPackComplete3};
    // Taken by reference because the address is kept; a copy would be gone after each pass.
    for (const AudioClipData& star : f.clips.resultStars) all.push_back(&star);
    for (const AudioClipData* clip : all) EXPECT_TRUE(f.set.Has(clip->clip)) << clip->clip;
    // These names come from the controller's own fields, which the fixture leaves at their
    // defaults, not from the JSON.
    for (const auto* list : {&f.puzzle.rotationClips, &f.puzzle.destinationClips, &f.puzzle.starClips})
        for (const std::string& name : *list) EXPECT_TRUE(f.set.Has(name)) << name;
    for (const std::string* name : {&f.puzzle.conflictClip, &f.puzzle.winClip, &f.puzzle.wirelessClip})
        EXPECT_TRUE(f.set.Has(*name)) << *name;
    EXPECT_TRUE(f.set.Has(GameSoundSet::kMusic));
}

}  // namespace
}  // namespace vora

#include "app/game_sounds.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"

namespace vora {

void GameSounds::Play(const std::string& name) {
    if (AudioClipPtr clip = sounds_.Get(name)) audio_.PlayOneShot(clip);
}

void GameSounds::PlayRotateSund() {
    // The variants take turns so that quick taps do not sound like one note repeated.
    rotation_ = rotation_ % GameSoundSet::kRotationVariants + 1;
    Play("Rotation" + std::to_string(rotation_));
}

void GameSounds::PlayStarSound() {
    star_ = star_ % GameSoundSet::kStarVariants + 1;
    Play("Star" + std::to_string(star_));
}

void GameSounds::PlayDestinationSound() {
    destination_ = destination_ % GameSoundSet::kDestinationVariants + 1;
    Play("Destination" + std::to_string(destination_));
}

void GameSounds::ToggleConflictSound(bool on) {
    // The warning sounds once when a conflict appears, not on every move that keeps it.
    if (on && !conflict_) Play("Conflict");
    conflict_ = on;
}

void GameSounds::PlayResultStar(int index) {
    Play("ResultStars" + std::to_string(std::clamp(index + 1, 1, 3)));
}

}  // namespace vora

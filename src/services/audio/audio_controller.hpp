#pragma once
// The puzzle's sounds: tile turns, lit stars and destinations, conflicts, the win and wireless
// relays, each with its haptic. Stars, destinations and wireless relays are throttled: after one
// plays, the same kind stays silent for kLockSeconds of game time, so a burst of tiles lit in one
// move sounds once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/source_handle.hpp"
#include "engine/di/injector.hpp"
#include "engine/haptics/haptic_type.hpp"

namespace vora {

class AudioPlayerModel;
class HapticsModel;

/// Plays the puzzle sounds.
class AudioController {
public:
    /// How long a throttled sound keeps its kind silent.
    static constexpr double kLockSeconds = 0.2;

    AudioPlayerModel* audioPlayerModel = nullptr;
    VORA_INJECT(audioPlayerModel)

    // The clips (names of the sound set); one of a list is drawn at random each time.
    std::vector<std::string> rotationClips{"Rotation1", "Rotation2", "Rotation3", "Rotation4"};
    std::vector<std::string> destinationClips{"Destination1", "Destination2", "Destination3"};
    std::vector<std::string> starClips{"Star1", "Star2", "Star3"};
    std::string conflictClip = "Conflict";
    std::string winClip = "Win";
    std::string wirelessClip = "Wireless";

    /// Seconds of game time; the running engine's when unset.
    std::function<double()> gameTime;

    /// The haptics the sounds come with; none without it.
    void SetHapticPlayer(HapticsModel* haptics) { hapticsPlayer_ = haptics; }

    void PlayRotateSund();
    void PlayStarSound();
    void PlayDestinationSound();
    /// On: (re)starts the conflict sound; off: stops it.
    void ToggleConflictSound(bool on);
    void PlayWinSound();
    void PlayWifiSound();

private:
    /// A dedicated source and the game time its kind stays silent until.
    struct Channel {
        SourceHandle source;
        double lockedUntil = -1.0;
    };

    double Now() const;
    /// True (and locks the kind) when the kind is not locked.
    bool TakeLock(Channel& channel) const;
    const std::string& Pick(const std::vector<std::string>& clips);
    void OneShot(const std::string& clip);
    void Restart(Channel& channel, const std::string& clip);
    void Haptic();
    void Haptic(HapticType type);

    HapticsModel* hapticsPlayer_ = nullptr;
    Channel star_;
    Channel destination_;
    Channel wireless_;
    Channel conflict_;
    Channel win_;
    // Clip draws have a generator of their own, apart from the one that names levels.
    std::uint64_t draws_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace vora

#pragma once
// Mixer groups with volumes and named snapshots of those volumes, moved to over a
// transition on game time.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vora {

/// The mixer groups every source plays through.
enum class MixerGroup { Sfx = 0, Music = 1 };

inline constexpr int kMixerGroupCount = 2;

/// "Sfx" or "Music".
std::string_view MixerGroupName(MixerGroup group);

/// A named set of group volumes (linear gain 0..1).
struct MixerSnapshot {
    std::string name;
    std::array<float, kMixerGroupCount> volumes{1.0f, 1.0f};
};

/// Group volumes and the snapshots they move between.
class AudioMixer {
public:
    static constexpr std::string_view kBoth = "both";
    static constexpr std::string_view kSfx = "sfx";
    static constexpr std::string_view kMusic = "music";
    static constexpr std::string_view kNone = "none";
    static constexpr double kDefaultTransitionSeconds = 0.1;

    /// Starts at full volume with the snapshots both, sfx, music and none.
    AudioMixer();

    float GroupVolume(MixerGroup group) const { return current_[Index(group)]; }
    /// Sets a group at once (clamped to 0..1) and ends any transition.
    void SetGroupVolume(MixerGroup group, float volume);

    /// Adds or replaces a snapshot (volumes clamped to 0..1).
    void SetSnapshot(MixerSnapshot snapshot);
    bool HasSnapshot(std::string_view name) const { return Find(name) != nullptr; }
    /// Moves every group to the snapshot over `seconds` (0 or less: at once).
    /// Throws ArgumentError for an unknown snapshot.
    void TransitionTo(std::string_view name, double seconds = kDefaultTransitionSeconds);
    /// The snapshot last moved to, empty before the first.
    const std::string& CurrentSnapshot() const { return currentName_; }
    bool IsTransitioning() const { return transitionLeft_ > 0.0; }

    /// Advances a transition; returns true when some group volume changed.
    bool Update(double deltaSeconds);

private:
    static size_t Index(MixerGroup group) { return static_cast<size_t>(group); }
    const MixerSnapshot* Find(std::string_view name) const;

    std::vector<MixerSnapshot> snapshots_;
    std::array<float, kMixerGroupCount> current_{1.0f, 1.0f};
    std::array<float, kMixerGroupCount> from_{1.0f, 1.0f};
    std::array<float, kMixerGroupCount> to_{1.0f, 1.0f};
    std::string currentName_;
    double transitionLength_ = 0.0;
    double transitionLeft_ = 0.0;
};

}  // namespace vora

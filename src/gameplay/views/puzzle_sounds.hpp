#pragma once
// The puzzle sounds the tile and level views trigger. The audio feature installs its player; until
// then (and in tests) the null player is used and nothing is heard.
namespace vora {

/// Plays the sounds of the puzzle.
class IPuzzleSounds {
public:
    virtual ~IPuzzleSounds() = default;
    virtual void PlayRotateSund() = 0;
    virtual void PlayStarSound() = 0;
    virtual void PlayDestinationSound() = 0;
    virtual void ToggleConflictSound(bool on) = 0;
    virtual void PlayWinSound() = 0;
    virtual void PlayWifiSound() = 0;
};

/// Plays nothing.
class NullPuzzleSounds final : public IPuzzleSounds {
public:
    void PlayRotateSund() override {}
    void PlayStarSound() override {}
    void PlayDestinationSound() override {}
    void ToggleConflictSound(bool) override {}
    void PlayWinSound() override {}
    void PlayWifiSound() override {}
};

/// Process-wide access to the installed puzzle sound player.
class PuzzleSounds {
public:
    /// The installed player, or the null player.
    static IPuzzleSounds& Current();

    /// Installs a player for its lifetime and restores the previous one afterwards.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(IPuzzleSounds& sounds);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        IPuzzleSounds* previous_;
        IPuzzleSounds* installed_;
    };
};

}  // namespace vora

#pragma once
// Whether finishing a pack unlocks the next one. The pack economy feature, which
// owns the per-pack unlock flags, binds its policy (EconomyPackUnlockPolicy).
namespace vora {

/// Decides which packs finishing the previous pack unlocks.
class IPackUnlockPolicy {
public:
    virtual ~IPackUnlockPolicy() = default;
    /// True when completing pack `packID` - 1 unlocks pack `packID`.
    virtual bool UnlocksWithProgression(int packID) const = 0;
};

/// The default: every pack unlocks with progression (as a pack without an economy entry does).
class ProgressionUnlocksEveryPack final : public IPackUnlockPolicy {
public:
    bool UnlocksWithProgression(int) const override { return true; }
};

}  // namespace vora

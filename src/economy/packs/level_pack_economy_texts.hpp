#pragma once
// The localization keys of the locked-pack and pack reward windows; the texts are in assets/texts.
namespace vora {

/// Keys of the pack economy's windows.
struct LevelPackEconomyTexts {
    static constexpr const char* kProgress = "packs.locked.progress";
    static constexpr const char* kNoProgress = "packs.locked.no_progress";
    static constexpr const char* kWatch = "packs.locked.watch";
    static constexpr const char* kRewardTitle = "packs.reward.title";
    static constexpr const char* kDouble = "packs.reward.double";
    /// The reward window's way on shares the result window's word.
    static constexpr const char* kContinue = "result.continue";
};

}  // namespace vora

#pragma once
// The localization keys of the gameplay scene; the texts are in assets/texts.

namespace vora {

/// Keys of the gameplay texts.
struct GameplayTexts {
    static constexpr const char* kConflict = "gameplay.conflict";
    static constexpr const char* kLevel = "gameplay.level";
    static constexpr const char* kRestart = "gameplay.restart";
    static constexpr const char* kHint = "gameplay.hint";
};

}  // namespace vora

#pragma once
// The localization keys of the quit window; the texts are in assets/texts.
#include <string_view>

namespace vora {

/// Keys of the quit window.
struct QuitGameTexts {
    static constexpr std::string_view kTitle = "quit.title";
    static constexpr std::string_view kQuit = "quit.confirm";
    static constexpr std::string_view kCancel = "quit.cancel";
};

}  // namespace vora

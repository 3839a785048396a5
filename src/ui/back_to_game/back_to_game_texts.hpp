#pragma once
// The localization key of the back-to-game notice; the texts are in assets/texts.
#include <string_view>

namespace vora {

/// Keys of the back-to-game notice.
struct BackToGameTexts {
    static constexpr std::string_view kText = "backToGame.text";
};

}  // namespace vora

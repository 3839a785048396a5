#pragma once
// The localization keys of the cross promotion's window; the texts are in assets/texts.
#include <string_view>

namespace vora {

struct CrossPromoTexts {
    static constexpr std::string_view kTitle = "crossPromo.title";
    static constexpr std::string_view kPlay = "crossPromo.play";
};

}  // namespace vora

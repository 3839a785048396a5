#pragma once
// The visible texts of the gameplay scene by localization key, in English until the
// localization feature supplies the languages.
#include <string>

namespace vora {

/// Key-to-English lookup of the gameplay texts.
struct GameplayTexts {
    /// The English text of `key`; the key itself when it is unknown.
    static std::string Get(const std::string& key);
};

}  // namespace vora

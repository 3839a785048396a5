#pragma once
// English texts of the pack screens by localization key, until the localization feature
// supplies them.
#include <string>
#include <string_view>

namespace vora {

/// Key to English text.
class LevelPackTexts {
public:
    /// The English text of `key`; the key itself when the table lacks it.
    static std::string Get(std::string_view key);
};

}  // namespace vora

#pragma once
// Display names of levels: the one-based pack number, "-", the one-based level number.
#include <string>
#include <string_view>

#include "framework/utils/tuple.hpp"

namespace vora {

/// Helpers for levels as the player sees them.
class LevelUtils {
public:
    /// "1-5" for pack 0, level 4.
    static std::string GetLevelName(const Tuple<int, int>& level);
    static std::string GetLevelName(int packID, int levelID);

private:
    static std::string GetLevelName(std::string_view packName, int levelID);
};

}  // namespace vora

/*
 * Looks up the clip of a result star and checks every volume of the clip configuration, a check
 * ApplyJson relies on to refuse remote values.
 */
#include "services/audio/audio_clips_config.hpp"

#include <cmath>
#include <cstddef>
#include <utility>

namespace vora {

// The pointer goes into resultStars itself, so use it before ReadJson next overwrites the list.
const AudioClipData* AudioClipsConfig::GetResultStarClip(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= resultStars.size()) return nullptr;
    return &resultStars[static_cast<std::size_t>(index)];
}

std::string AudioClipsConfig::CheckValues() const {
    std::vector<std::pair<std::string, const AudioClipData*>> clips{
        {"buttonClick", &buttonClick},
        {"tabChange", &tabChange},
        {"currencyGainBig", &currencyGainBig},
        {"currencyGainSmall", &currencyGainSmall},
        {"currencySpent", &currencySpent},
        {"winScreen", &winScreen},
        {"spinTick", &spinTick},
        {"levelPackComplete1", &levelPackComplete1},
        {"levelPackComplete2", &levelPackComplete2},
        {"levelPackComplete3", &levelPackComplete3}};
    for (std::size_t i = 0; i < resultStars.size(); ++i)
        clips.emplace_back("resultStars[" + std::to_string(i) + "]", &resultStars[i]);
    for (const auto& [name, data] : clips) {
        // NaN compares false with both bounds, so it needs the isfinite test. A second star at 1.5
        // gives "resultStars[1].volume is 1.500000, not a volume from 0 to 1".
        if (!std::isfinite(data->volume) || data->volume < 0.0f || data->volume > 1.0f)
            return name + ".volume is " + std::to_string(data->volume) + ", not a volume from 0 to 1";
    }
    return {};
}

}  // namespace vora

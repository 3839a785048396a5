#pragma once
// Which clip each interface sound plays, and how loud (config/AudioClipsConfig.json). The names
// are clips of the game's synthesised sound set.
#include <string>
#include <vector>

#include "services/audio/audio_clip_data.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

/// The interface sounds.
class AudioClipsConfig : public AbstractConfig {
public:
    /// Every button press.
    AudioClipData buttonClick{"ButtonClick"};
    /// A switch to another tab.
    AudioClipData tabChange{"TabChange"};
    AudioClipData currencyGainBig{"CurrencyGainBig"};
    AudioClipData currencyGainSmall{"CurrencyGainSmall"};
    AudioClipData currencySpent{"CurrencySpent"};
    /// The result window opens.
    AudioClipData winScreen{"WinScreen"};
    /// The prize wheel's needle passes a peg.
    AudioClipData spinTick{"SpinTick"};
    /// The three steps of a pack's completion.
    AudioClipData levelPackComplete1{"LevelPackComplete1"};
    AudioClipData levelPackComplete2{"LevelPackComplete2"};
    AudioClipData levelPackComplete3{"LevelPackComplete3"};
    /// One clip per star of the result window.
    std::vector<AudioClipData> resultStars{{"ResultStars1"}, {"ResultStars2"}, {"ResultStars3"}};

    /// The clip of result star `index` (from 0), or nullptr outside the list.
    const AudioClipData* GetResultStarClip(int index) const;
    /// Every volume lies in 0..1.
    std::string CheckValues() const override;

    VORA_CONFIG(AudioClipsConfig, buttonClick, tabChange, currencyGainBig, currencyGainSmall, currencySpent,
                winScreen, spinTick, levelPackComplete1, levelPackComplete2, levelPackComplete3, resultStars)
};

}  // namespace vora

#pragma once
// One clip of the clip configuration: the name of a clip of the game's sound set and its volume.
#include <string>

#include "engine/core/json.hpp"

namespace vora {

/// A clip and the volume it plays at.
struct AudioClipData {
    /// The clip's name in the sound set; empty plays nothing.
    std::string clip;
    /// 0..1.
    float volume = 1.0f;

    VORA_JSON(AudioClipData, clip, volume)
};

}  // namespace vora

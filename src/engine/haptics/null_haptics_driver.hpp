#pragma once
// The haptic backend without a device: it plays nothing and keeps the types it was asked to play,
// so tests can feel what the game triggered.
#include <cstddef>
#include <deque>

#include "engine/haptics/haptics_driver.hpp"

namespace vora {

/// Records the haptics it is asked for.
class NullHapticsDriver final : public HapticsDriver {
public:
    static constexpr std::string_view kName = "null";
    /// How many requests are remembered.
    static constexpr std::size_t kPlayedKept = 256;

    std::string_view Name() const override { return kName; }
    void Open() override {}
    void Close() override {}
    bool Play(HapticType type) override;

    /// The types asked for, oldest first (the last kPlayedKept).
    const std::deque<HapticType>& Played() const { return played_; }

private:
    std::deque<HapticType> played_;
};

}  // namespace vora

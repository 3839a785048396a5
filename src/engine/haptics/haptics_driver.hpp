#pragma once
// Haptic backends: something that can play a haptic of a given type (a rumble motor, a phone's
// vibrator), or nothing. The game decides when; a driver only plays.
#include <string_view>

#include "engine/core/driver_registry.hpp"
#include "engine/haptics/haptic_type.hpp"

namespace vora {

/// One haptic backend.
class HapticsDriver {
public:
    virtual ~HapticsDriver() = default;

    virtual std::string_view Name() const = 0;
    /// Starts the backend; a backend without a device still opens (and plays nothing).
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Plays one haptic; false when there is no device to play it on or the type is None.
    virtual bool Play(HapticType type) = 0;
};

using HapticsDriverRegistry = DriverRegistry<HapticsDriver>;

/// The haptic drivers: "sdl" (the default) and "null".
const HapticsDriverRegistry& HapticsDrivers();

}  // namespace vora

/*
 * Builds the registry that maps each haptic driver's name to a factory for it. The registry is a
 * function-local static, so it is filled once, on the first call, and callers share it.
 */
#include "engine/haptics/haptics_driver.hpp"

#include <memory>
#include <string>

#include "engine/haptics/null_haptics_driver.hpp"
#include "engine/haptics/sdl_haptics_driver.hpp"

namespace vora {

const HapticsDriverRegistry& HapticsDrivers() {
    static const HapticsDriverRegistry drivers = [] {
        HapticsDriverRegistry r("Haptics", "haptics");
        r.Add(std::string(SdlHapticsDriver::kName), [] { return std::make_unique<SdlHapticsDriver>(); });
        r.Add(std::string(NullHapticsDriver::kName), [] { return std::make_unique<NullHapticsDriver>(); });
        return r;
    }();
    return drivers;
}

}  // namespace vora

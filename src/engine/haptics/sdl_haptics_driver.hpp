#pragma once
// Haptics on SDL: the first haptic device with a rumble effect (SDL_Haptic), else the first game
// controller that rumbles (SDL_GameControllerRumble). Without either it plays nothing. A device
// plugged in later is found on the next request after the device count changed.
#include <string_view>

#include "engine/haptics/haptics_driver.hpp"

// SDL's own names of its device types, declared here to keep SDL's headers out of this one.
struct _SDL_Haptic;          // NOLINT(bugprone-reserved-identifier)
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier)

namespace vora {

/// Rumble through SDL.
class SdlHapticsDriver final : public HapticsDriver {
public:
    static constexpr std::string_view kName = "sdl";

    SdlHapticsDriver() = default;
    ~SdlHapticsDriver() override;
    SdlHapticsDriver(const SdlHapticsDriver&) = delete;
    SdlHapticsDriver& operator=(const SdlHapticsDriver&) = delete;

    std::string_view Name() const override { return kName; }
    void Open() override;
    void Close() override;
    bool Play(HapticType type) override;

    /// True while a haptic device or a rumbling controller is open.
    bool HasDevice() const { return haptic_ != nullptr || controller_ != nullptr; }

private:
    void FindDevice();
    void CloseDevice();

    bool open_ = false;
    int haptics_ = -1;  // device counts at the last search
    int joysticks_ = -1;
    _SDL_Haptic* haptic_ = nullptr;
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace vora

/*
 * Plays haptics as SDL rumble on one open device at a time. Open starts the SDL subsystems and
 * searches for a device, and Play searches again when device counts have changed before it sends
 * the pulse. A haptic device is preferred; a game controller is tried only if none was found.
 * Close releases the device before the subsystems it came from.
 */
#include "engine/haptics/sdl_haptics_driver.hpp"

#include <SDL.h>

#include <string>

#include "engine/core/log.hpp"

namespace vora {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

}  // namespace

SdlHapticsDriver::~SdlHapticsDriver() {
    Close();
}

void SdlHapticsDriver::Open() {
    if (open_) return;
    // Failure is only logged: open_ stays false, so Play returns false and a later Open tries
    // again.
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Info(std::string("[Haptics] No haptic devices: ") + SDL_GetError());
        return;
    }
    open_ = true;
    FindDevice();
}

void SdlHapticsDriver::Close() {
    if (!open_) return;
    CloseDevice();
    SDL_QuitSubSystem(kSubsystems);
    open_ = false;
}

// Clears both pointers after closing, so a second call does nothing and HasDevice turns false.
void SdlHapticsDriver::CloseDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (controller_) SDL_GameControllerClose(controller_);
    haptic_ = nullptr;
    controller_ = nullptr;
}

void SdlHapticsDriver::FindDevice() {
    const int haptics = SDL_NumHaptics();
    const int joysticks = SDL_NumJoysticks();
    // Unchanged counts keep the current device, which spares a full search on each Play. The
    // initial -1 counts let the first search through.
    if (haptics == haptics_ && joysticks == joysticks_) return;
    haptics_ = haptics;
    joysticks_ = joysticks;
    CloseDevice();
    for (int i = 0; i < haptics && !haptic_; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        // Support alone is not enough: SDL needs the rumble effect initialised before
        // SDL_HapticRumblePlay can use it.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            haptic_ = haptic;
            Log::Info(std::string("[Haptics] Rumble on ") +
                      (SDL_HapticName(i) ? SDL_HapticName(i) : "a device"));
        } else {
            SDL_HapticClose(haptic);
        }
    }
    for (int i = 0; i < joysticks && !haptic_ && !controller_; ++i) {
        if (SDL_IsGameController(i) != SDL_TRUE) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            controller_ = controller;
            const char* name = SDL_GameControllerName(controller);
            Log::Info(std::string("[Haptics] Rumble on ") + (name ? name : "a controller"));
        } else {
            SDL_GameControllerClose(controller);
        }
    }
}

bool SdlHapticsDriver::Play(HapticType type) {
    if (!open_) return false;
    const HapticPulse pulse = PulseOf(type);
    if (pulse.milliseconds <= 0) return false;
    FindDevice();
    if (haptic_)
        return SDL_HapticRumblePlay(haptic_, pulse.strength, static_cast<Uint32>(pulse.milliseconds)) == 0;
    if (controller_) {
        // Scales strength 0..1 to SDL's 16-bit motor range, dropping the fraction: 0.25 gives
        // 16383 and 1.0 gives 65535. Both motors get the same value.
        const auto motor = static_cast<Uint16>(pulse.strength * 0xFFFF);
        return SDL_GameControllerRumble(controller_, motor, motor, static_cast<Uint32>(pulse.milliseconds)) ==
               0;
    }
    return false;
}

}  // namespace vora

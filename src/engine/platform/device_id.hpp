#pragma once
// The device identifier: 128 random bits made once per installation and kept in
// the preferences store. It comes from the operating system's entropy, never from
// the pinned game generator, whose sequence must stay untouched.
#include <array>
#include <cstdint>
#include <string>

namespace vora {

class PreferencesStore;

/// Preferences key of the stored device identifier.
inline constexpr const char* kDeviceIdKey = "Device.Identifier";

/// 16 bytes from std::random_device, falling back to /dev/urandom; throws GeneralError without either.
std::array<uint8_t, 16> EntropyBytes128();
/// 64 bits of the system's entropy, to seed a generator of its own (engine/core/split_mix).
uint64_t EntropySeed64();

/// True for 32 lowercase hexadecimal digits.
bool IsDeviceId(const std::string& text);

/// The stored identifier, made and stored first when missing or malformed.
std::string DeviceId(PreferencesStore& store);

}  // namespace vora

/*
 * Draws 16 bytes of system entropy for a lasting device identifier or a 64-bit seed. DeviceId
 * draws only when the store holds no text that IsDeviceId accepts, and stores the result so that
 * later calls return it. EntropySeed64 draws anew on each call and stores nothing.
 */
#include "engine/platform/device_id.hpp"

#include <cstring>

#include <fstream>
#include <random>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"

namespace vora {

std::array<uint8_t, 16> EntropyBytes128() {
    std::array<uint8_t, 16> bytes{};
    try {
        std::random_device device;
        for (size_t i = 0; i < bytes.size(); i += 4) {
            const uint32_t word = device();
            // Lowest byte first: 0x0A0B0C0D is stored as 0D, 0C, 0B, 0A.
            for (size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
        }
        return bytes;
    } catch (const std::exception&) {
        // No usable device in this build or sandbox: read the kernel's pool directly.
    }
    // Overwrites whatever the loop above had filled in; a short read counts as failure.
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    if (urandom.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return bytes;
    throw GeneralError("[Platform] No entropy source for the device identifier.");
}

bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DeviceId(PreferencesStore& store) {
    std::string id = store.GetString(kDeviceIdKey);
    if (IsDeviceId(id)) return id;
    if (store.HasKey(kDeviceIdKey))
        Log::Warning("[Platform] The stored device identifier is malformed; making a new one.");
    static constexpr char kHex[] = "0123456789abcdef";
    id.clear();
    for (uint8_t byte : EntropyBytes128()) {
        // Two digits for every byte, high half first: 0x3f adds "3f", and 16 bytes give the 32
        // digits IsDeviceId requires.
        id += kHex[byte >> 4];
        id += kHex[byte & 0xf];
    }
    store.SetString(kDeviceIdKey, id);
    return id;
}

uint64_t EntropySeed64() {
    const std::array<uint8_t, 16> bytes = EntropyBytes128();
    uint64_t a = 0, b = 0;
    std::memcpy(&a, bytes.data(), sizeof a);
    std::memcpy(&b, bytes.data() + sizeof a, sizeof b);
    return a ^ (b * 0x9E3779B97F4A7C15ull);
}

}  // namespace vora

#pragma once
// What the Libring client works with: its configuration and the web client it sends through (both
// given once the configuration is loaded), and what it reads of the device and of the other
// services: the country and install source (and whether they are known yet), the device
// identifier, the UTC time and the local offset. The module fills it from the country lookup, the
// install source model and the platform; tests pin it.
#include <chrono>
#include <functional>
#include <string>

namespace vora {

class LibringConfig;
class WebClient;

/// The client's configuration, its web client and the facts an event or an authentication carries.
struct LibringEnvironment {
    /// The settings in use; none: nothing is sent.
    const LibringConfig* config = nullptr;
    /// Where requests go; none: nothing is sent.
    WebClient* web = nullptr;
    std::function<bool()> countryReady = [] { return true; };
    std::function<std::string()> country = [] { return std::string(); };
    std::function<bool()> installSourceReady = [] { return true; };
    std::function<std::string()> installSource = [] { return std::string(); };
    std::function<std::string()> deviceId = [] { return std::string(); };
    std::function<std::chrono::system_clock::time_point()> utcNow = [] {
        return std::chrono::system_clock::now();
    };
    /// The device's local offset from UTC in minutes (east positive).
    std::function<int()> utcOffsetMinutes = [] { return 0; };
    /// The game's name for the service ("app"), from the application identifier.
    std::string app = "Unknown";
};

/// The system's local offset from UTC now, in minutes.
int SystemUtcOffsetMinutes();

}  // namespace vora

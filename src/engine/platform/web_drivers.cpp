/*
 * Builds the table that maps driver names to factories for web clients.
 */
#include "engine/platform/web_drivers.hpp"

#include "engine/platform/null_web_client.hpp"

namespace vora {

const WebDriverRegistry& WebDrivers() {
    // Filled on the first call and shared by all later ones; initialisation of a local static is
    // thread-safe, and callers get a const reference.
    static const WebDriverRegistry drivers = [] {
        WebDriverRegistry r("Web", "web");
        r.Add(std::string(CurlWebClient::kDriverName),
              [](const WebClientSettings& settings) { return std::make_unique<CurlWebClient>(settings); });
        r.Add(std::string(NullWebClient::kDriverName),
              [](const WebClientSettings&) { return std::make_unique<NullWebClient>(); });
        return r;
    }();
    return drivers;
}

}  // namespace vora

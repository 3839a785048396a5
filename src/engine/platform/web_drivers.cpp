#include "engine/platform/web_drivers.hpp"

#include "engine/platform/null_web_client.hpp"
#ifdef __EMSCRIPTEN__
#include "engine/platform/fetch_web_client.hpp"
#endif

namespace vora {

const WebDriverRegistry& WebDrivers() {
    static const WebDriverRegistry drivers = [] {
        WebDriverRegistry r("Web", "web");
#ifdef __EMSCRIPTEN__
        // A page speaks through the browser: no libcurl and no threads there.
        r.Add(std::string(FetchWebClient::kDriverName),
              [](const WebClientSettings& settings) { return std::make_unique<FetchWebClient>(settings); });
#else
        r.Add(std::string(CurlWebClient::kDriverName),
              [](const WebClientSettings& settings) { return std::make_unique<CurlWebClient>(settings); });
#endif
        r.Add(std::string(NullWebClient::kDriverName),
              [](const WebClientSettings&) { return std::make_unique<NullWebClient>(); });
        return r;
    }();
    return drivers;
}

}  // namespace vora

#pragma once
// The web drivers by name: "curl" (the network, the default) and "null" (offline: every request
// is answered by NullWebClient's responder, a network error by default). In the browser build
// "fetch" (FetchWebClient) takes the place of "curl".
#include "engine/core/driver_registry.hpp"
#include "engine/platform/curl_web_client.hpp"
#include "engine/platform/web_client.hpp"

namespace vora {

/// Factories take the settings a networked driver uses; the null driver ignores them.
using WebDriverRegistry = DriverRegistry<WebClient, const WebClientSettings&>;

/// The web drivers: "curl" (the default) and "null".
const WebDriverRegistry& WebDrivers();

}  // namespace vora

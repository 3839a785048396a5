#pragma once
// How the game reaches its remote configuration. Bind a RemoteConfigSettings value
// into the container before the context starts to turn the remote service on;
// without one (or with an empty endpoint) the null service is used.
#include <chrono>
#include <string>
#include <string_view>

namespace vora {

#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

/// Settings of the remote-configuration client and service.
struct RemoteConfigSettings {
    /// The address answering with the remote values; empty: no remote configuration.
    std::string endpoint;
    /// Development builds fetch more often (minimum fetch interval 5 s, loop every 10 s).
    bool developmentBuild = kDevelopmentBuild;
    /// A fetch that takes longer fails.
    std::chrono::milliseconds fetchTimeout{60'000};
    /// A PEM file of trusted certificates for the endpoint; empty uses the system's store.
    std::string caFile;
};

/// Why an endpoint is refused, or empty. Only https is accepted, and plain http only to
/// the loopback host, so no one on the network can rewrite the game's configuration.
std::string ValidateRemoteConfigEndpoint(std::string_view url);

}  // namespace vora

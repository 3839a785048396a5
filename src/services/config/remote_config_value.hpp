#pragma once
// A value read from the remote-configuration client.
#include <string>

namespace vora {

/// Where a remote-config value comes from.
enum class RemoteValueSource {
    /// No value anywhere: the empty static fallback.
    Static,
    /// An in-app default given to the client.
    Default,
    /// A value fetched from the server and activated.
    Remote,
};

/// A string value and its source.
struct RemoteConfigValue {
    std::string value;
    RemoteValueSource source = RemoteValueSource::Static;
};

}  // namespace vora

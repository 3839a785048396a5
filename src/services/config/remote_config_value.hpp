#pragma once
// A value read from the remote-configuration client.
#include <functional>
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

/// Checks one remote value (key and text) before it is stored; the reason it is refused, or empty.
using RemoteValueCheck = std::function<std::string(const std::string& key, const std::string& value)>;

}  // namespace vora

#pragma once
// Facts about the application itself.
#include <string>

namespace vora {

/// The application identifier and version.
struct AppInfo {
    /// Reverse-domain identifier; also prefixes identifiers of older save layouts.
    std::string identifier = "com.vora.puzzle";
    std::string version = "0.1.0";
};

}  // namespace vora

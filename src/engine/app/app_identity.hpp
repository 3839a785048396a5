#pragma once
// Who the application is: the names the engine shows or uses on the application's behalf. The
// game hands its own in ApplicationOptions; the engine's defaults name no product.
#include <string>

namespace vora {

/// The application's names.
struct AppIdentity {
    /// Product name: heads the command-line help and starts the web user agent.
    std::string name = "App";
    /// Program name on the command line and before its error messages ("app: ...").
    std::string program = "app";
    std::string windowTitle = "App";
    /// Folder of the saved data under $XDG_DATA_HOME, else ~/.local/share; one plain name.
    std::string dataFolder = "app";
    std::string version = "0";

    /// "name/version", sent with web requests.
    std::string UserAgent() const { return name + "/" + version; }
};

}  // namespace vora

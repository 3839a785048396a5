#pragma once
// Opening a link in the user's browser. Only http and https links are opened; the
// link reaches the opener program as one argument, never through a shell.
// Drivers (LinkDrivers): "system" (the desktop's opener program, the default), "null"; a page in
// a browser has "browser" (window.open) instead of "system".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/driver_registry.hpp"

namespace vora {

/// True for an http or https link without spaces or control characters.
bool IsOpenableLink(std::string_view url);

/// Opens links outside the game.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// The driver name this opener was created under.
    virtual std::string_view DriverName() const = 0;
    /// Opens the link; false (with an error log) when it is refused or cannot be started.
    virtual bool Open(std::string_view url) = 0;
};

/// Starts the desktop's opener program ("xdg-open" by default) without waiting for it.
class XdgLinkOpener : public LinkOpener {
public:
    static constexpr std::string_view kDriverName = "system";

    explicit XdgLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    std::string_view DriverName() const override { return kDriverName; }
    bool Open(std::string_view url) override;

private:
    std::string program_;
};

/// Records the links it would open (tests, headless runs).
class NullLinkOpener : public LinkOpener {
public:
    static constexpr std::string_view kDriverName = "null";

    std::string_view DriverName() const override { return kDriverName; }
    bool Open(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

/// Opens links in a new tab of the browser that runs the page (window.open, browser build only).
class BrowserLinkOpener : public LinkOpener {
public:
    static constexpr std::string_view kDriverName = "browser";

    std::string_view DriverName() const override { return kDriverName; }
    bool Open(std::string_view url) override;
};

using LinkDriverRegistry = DriverRegistry<LinkOpener>;

/// The link drivers: "system" (the default) and "null"; in the browser build "browser" (the
/// default there) and "null".
const LinkDriverRegistry& LinkDrivers();

}  // namespace vora

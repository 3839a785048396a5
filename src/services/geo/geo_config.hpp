#pragma once
// Where the country lookup asks (config/GeoConfig.json). The game ships with no address: then no
// lookup is sent and the country stored by an earlier run stays. An operator or a test points the
// game at an endpoint with --config-override ({"GeoConfig": {"url": "https://host/country/"}}).
#include <string>

#include "services/config/abstract_config.hpp"

namespace vora {

class GeoConfig : public AbstractConfig {
public:
    /// The https address of the IP-to-country endpoint (path "/country/"), answering a GET with
    /// the caller's two-letter country code as plain text; empty: no lookup.
    std::string url;

    /// The address is empty or an https address without blanks or control bytes: the lookup
    /// tells a peer where the player is and never goes out in the clear.
    std::string CheckValues() const override;

    VORA_CONFIG(GeoConfig, url)
};

}  // namespace vora

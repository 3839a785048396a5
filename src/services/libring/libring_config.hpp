#pragma once
// Where and as whom the game reports its events to Libring (config/LibringConfig.json). Shipped
// empty: without a client id nothing authenticates and nothing is sent, events only queue up.
#include <string>

#include "services/config/abstract_config.hpp"

namespace vora {

/// The Libring client's settings.
class LibringConfig : public AbstractConfig {
public:
    /// The game's client id with the service on this platform.
    std::string androidClientID;
    /// The id on the other mobile platform; not used here.
    std::string iosClientID;
    /// The service's https base address ("https://host[:port][/prefix]"); the client posts to
    /// "<serviceURL>/v1/auth" and "<serviceURL>/v1/event". Empty: nothing is sent.
    std::string serviceURL;

    /// The client id this platform sends.
    const std::string& ClientID() const { return androidClientID; }
    /// "<serviceURL><path>" without a doubled '/'.
    std::string Endpoint(const std::string& path) const;

    /// The address is empty or an https address without user, query, fragment, spaces or control
    /// bytes (an access code must never go elsewhere or in the clear); the ids hold no control bytes.
    std::string CheckValues() const override;

    VORA_CONFIG(LibringConfig, androidClientID, iosClientID, serviceURL)
};

}  // namespace vora

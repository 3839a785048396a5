/*
 * Feeds a table of candidate URLs to ValidateRemoteConfigEndpoint, whose empty result means the
 * URL is accepted and whose non-empty result means it is refused.
 */
#include "services/config/remote_config_settings.hpp"

#include <gtest/gtest.h>

namespace vora {
namespace {

TEST(RemoteConfigEndpointTest, AcceptsHttpsAndLoopbackHttpOnly) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://config.example.org/v1/values", true},
        {"HTTPS://config.example.org", true},
        {"http://127.0.0.1:8080/values", true},
        {"http://localhost/values", true},
        {"http://[::1]:9000/values", true},
        {"http://config.example.org/values", false},
        {"http://127.0.0.1.example.org/values", false},
        {"http://127.0.0.1@config.example.org/values", false},
        {"ftp://config.example.org/values", false},
        {"file:///etc/passwd", false},
        {"config.example.org", false},
        {"", false},
        {"https://config.example.org/a b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ValidateRemoteConfigEndpoint(c.url).empty(), c.accepted);
    }
}

}  // namespace
}  // namespace vora

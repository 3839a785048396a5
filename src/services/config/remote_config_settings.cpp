/*
 * Decides whether an address may serve remote configs, returning the reason for refusal or an
 * empty string. The host that HostOf isolates settles whether plain http is accepted.
 */
#include "services/config/remote_config_settings.hpp"

#include "engine/core/ascii.hpp"

namespace vora {
namespace {

/// The host of an absolute address, without user info and port.
std::string HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    // The path is cut off before the search for '@', so a.b/@localhost gives a.b and not
    // localhost.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // An IPv6 literal contains colons, so [::1]:80 is cut after the bracket instead. An unclosed
    // bracket gives an empty host, which the caller refuses.
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        return close == std::string_view::npos ? std::string() : AsciiLower(rest.substr(0, close + 1));
    }
    return AsciiLower(rest.substr(0, rest.find(':')));
}

}  // namespace

std::string ValidateRemoteConfigEndpoint(std::string_view url) {
    const std::string lower = AsciiLower(url);
    const std::string host = HostOf(url);
    if (host.empty()) return "The endpoint is not an absolute address";
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return "The endpoint holds spaces or control characters";
    }
    if (lower.starts_with("https://")) return {};
    if (lower.starts_with("http://")) {
        if (host == "127.0.0.1" || host == "localhost" || host == "[::1]") return {};
        return "Plain http is accepted only on the loopback host";
    }
    return "The endpoint must be an https address";
}

}  // namespace vora

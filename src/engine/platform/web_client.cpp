/*
 * Checks web requests before they are sent and builds the GET and POST shorthands. Get and Post
 * only fill in a WebRequest and pass it to the driver's virtual Send, whose operation they return.
 */
#include "engine/platform/web_client.hpp"

namespace vora {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool HasLineBreakOrNul(std::string_view text) {
    // The explicit length 3 keeps the NUL in the set; without it the view would end before that
    // character.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

// Returns the first reason found, or an empty string when the request passes.
std::string ValidateWebRequest(const WebRequest& request) {
    if (request.method != "GET" && request.method != "POST") {
        return "Unsupported method '" + request.method + "'";
    }
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://")) {
        return "Only http and https addresses are requested: '" + request.url + "'";
    }
    // Read as unsigned so that bytes above 0x7f pass; as negative chars they would count as below
    // 0x20.
    for (unsigned char c : request.url) {
        if (c <= 0x20 || c == 0x7f) return "The address holds spaces or control characters";
    }
    if (request.addressCheck) {
        // Runs after the checks above, so the caller's rule only sees http or https addresses
        // without spaces or control characters.
        if (std::string refused = request.addressCheck(request.url); !refused.empty()) return refused;
    }
    // A line break in a header would let outside text add headers of its own.
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || name.find_first_of(": \t") != std::string::npos || HasLineBreakOrNul(name) ||
            HasLineBreakOrNul(value)) {
            return "Malformed header '" + name + "'";
        }
    }
    return {};
}

std::shared_ptr<WebOperation> WebClient::Get(std::string url, WebCallback onDone) {
    WebRequest request;
    request.url = std::move(url);
    return Send(std::move(request), std::move(onDone));
}

std::shared_ptr<WebOperation> WebClient::Post(std::string url, std::string body, std::string_view contentType,
                                              WebCallback onDone) {
    WebRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    // An empty content type adds no header at all.
    if (!contentType.empty()) request.headers.emplace_back("Content-Type", std::string(contentType));
    return Send(std::move(request), std::move(onDone));
}

}  // namespace vora

/*
 * Builds the body of one event upload, turns the server's answer into the batch's fate, and
 * prepares the texts for the log. The upload routine sends LibringMessage, gives the response to
 * ClassifyUploadAnswer and finishes, keeps or requeues the batch by the result. No function here
 * keeps state between calls.
 */
#include "services/libring/libring_job.hpp"

#include <algorithm>

#include "framework/net/retry_backoff.hpp"
#include "services/libring/libring_event.hpp"

namespace vora {
namespace {

// Both inputs are pasted in unchanged, so the code must already be escaped and each text must
// already be a JSON value.
std::string MessageWithCode(std::string_view escapedCode, const std::vector<std::string>& data) {
    // The fixed text takes 46 bytes, so 64 plus a comma per event avoids a second allocation.
    size_t size = 64 + escapedCode.size();
    for (const std::string& text : data) size += text.size() + 1;
    std::string body;
    body.reserve(size);
    body += "{\"response\":\"basic\",\"accessCode\":\"";
    body += escapedCode;
    body += "\",\"data\":[";
    for (size_t i = 0; i < data.size(); ++i) {
        if (i) body += ',';
        body += data[i];
    }
    body += "]}";
    return body;
}

}  // namespace

const char* LibringJobStatusName(LibringJobStatus status) {
    switch (status) {
        case LibringJobStatus::Null:
            return "Null";
        case LibringJobStatus::Success:
            return "Success";
        case LibringJobStatus::NetworkError:
            return "NetworkError";
        case LibringJobStatus::ServerError:
            return "ServerError";
        case LibringJobStatus::Unauthorized:
            return "Unauthorized";
    }
    return "Null";
}

LibringJobStatus ClassifyUploadAnswer(const WebResponse& response) {
    if (response.outcome == WebOutcome::NetworkError || response.outcome == WebOutcome::Cancelled ||
        response.status == 0)
        return LibringJobStatus::NetworkError;
    const long s = response.status;
    if (s == 201) return LibringJobStatus::Success;
    if (s == 401 || s == 403) return LibringJobStatus::Unauthorized;
    // Tested before the general 4xx range, which would otherwise make 408 and 429 drop the batch.
    if (s == 408 || s == 429 || s >= 500) return LibringJobStatus::NetworkError;
    if ((s >= 200 && s < 300) || (s >= 400 && s < 500)) return LibringJobStatus::ServerError;
    // 1xx and redirects the client did not follow: nothing was decided about the batch.
    return LibringJobStatus::NetworkError;
}

std::string LibringMessage(std::string_view accessCode, const std::vector<std::string>& data) {
    std::string escaped;
    AppendJsonStringContent(escaped, accessCode);
    return MessageWithCode(escaped, data);
}

std::string LibringLogExcerpt(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // The cut moves back while the first byte left out continues a character: with limit 4, a
    // two-byte character at bytes 3 and 4 gives a cut at 3.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string LibringLoggedMessage(const std::vector<std::string>& data, size_t limit) {
    // Only as much of the batch as the line shows is joined.
    std::vector<std::string> head;
    size_t size = 0;
    for (const std::string& text : data) {
        // With 150-byte events and a limit of 2048 this stops after 14 texts (14 x 151 = 2114).
        if (size > limit) break;
        head.push_back(text);
        size += text.size() + 1;
    }
    const std::string body = MessageWithCode("***", head);
    if (head.size() == data.size()) return LibringLogExcerpt(body, limit);
    size_t cut = std::min(limit, body.size());
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
    return body.substr(0, cut) + "... (" + std::to_string(data.size()) + " events)";
}

std::string LibringMaskSecret(std::string text, std::string_view secret) {
    // An empty secret would match at every position and the loop would never end.
    if (secret.empty()) return text;
    // The search resumes after the three asterisks, so a secret made of asterisks is not found in
    // its own replacement.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
    return text;
}

std::optional<double> RetryAfterSeconds(const WebResponse& response) {
    const std::string_view value = response.Header("Retry-After");
    if (value.empty()) return std::nullopt;
    return RetryBackoff::ParseRetryAfter(value);
}

// An empty result accepts the address; other text is the reason for refusal. The '/' test keeps a
// base ending in "/api" from matching "/apix", so the base itself must have no trailing slash.
std::function<std::string(std::string_view url)> LibringAddressCheck(std::string base) {
    return [base = std::move(base)](std::string_view url) -> std::string {
        if (url.size() >= base.size() && url.compare(0, base.size(), base) == 0 &&
            (url.size() == base.size() || url[base.size()] == '/'))
            return {};
        return "the address is not below the configured Libring service";
    };
}

}  // namespace vora

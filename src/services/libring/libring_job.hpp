#pragma once
// One upload to the event endpoint: the batch, the access code it goes with, the body that carries
// them and what the server's answer means for the batch.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/web_request.hpp"

namespace vora {

/// How an upload ended.
enum class LibringJobStatus {
    Null = 0,
    /// Accepted (201): the batch is gone for good.
    Success = 1,
    /// No usable answer (network error, 408, 429, 5xx, an unexpected status): the batch is sent again.
    NetworkError = 2,
    /// Rejected (200 and other 2xx, 400, 413, 422, other 4xx): the batch is dropped.
    ServerError = 3,
    /// The access code was refused (401, 403): authenticate again, then send the batch again.
    Unauthorized = 4,
};

/// "Null", "Success", "NetworkError", "ServerError", "Unauthorized".
const char* LibringJobStatusName(LibringJobStatus status);

/// What an upload answer means for its batch.
LibringJobStatus ClassifyUploadAnswer(const WebResponse& response);

/// At most this many bytes of a body or an answer go into a log line.
inline constexpr size_t kLibringLogLimit = 2048;

/// The upload body: {"response":"basic","accessCode":"...","data":[event,...]}. The event texts go
/// in as they are (each is a JSON object made by LibringEvent); the access code is escaped.
std::string LibringMessage(std::string_view accessCode, const std::vector<std::string>& data);
/// The same body as it may be logged: the access code replaced by "***", and at most `limit`
/// bytes of it, a cut marked with the batch's number of events.
std::string LibringLoggedMessage(const std::vector<std::string>& data, size_t limit = kLibringLogLimit);
/// `text` cut to `limit` bytes (at a UTF-8 boundary), "... (N bytes)" marking a cut.
std::string LibringLogExcerpt(std::string_view text, size_t limit = kLibringLogLimit);

/// `text` with every occurrence of `secret` replaced by "***" (an answer that echoes the request).
std::string LibringMaskSecret(std::string text, std::string_view secret);

/// The seconds a 429 or 503 answer's Retry-After header asks to wait; none without a usable one.
std::optional<double> RetryAfterSeconds(const WebResponse& response);

/// The address rule of the client's requests: only addresses below `base` (the service's base
/// address), so a redirect never carries the access code or the events to another host.
std::function<std::string(std::string_view url)> LibringAddressCheck(std::string base);

/// One upload of a batch.
class LibringJob {
public:
    LibringJob(std::string accessCode, std::vector<std::string> data)
        : accessCode(std::move(accessCode)), data(std::move(data)) {}

    LibringJobStatus Status() const { return status; }
    const std::vector<std::string>& Data() const { return data; }
    /// The upload body.
    std::string Body() const { return LibringMessage(accessCode, data); }

    std::string accessCode;
    std::vector<std::string> data;
    LibringJobStatus status = LibringJobStatus::Null;
};

}  // namespace vora

#pragma once
// One web request: what is sent, what comes back, and the handle the caller polls.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vora {

/// What a web request sends.
struct WebRequest {
    /// "GET" or "POST".
    std::string method = "GET";
    /// An http or https address.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The caller's rule for addresses: why an address is refused, or empty. Applied to `url`
    /// and to every address a redirect leads to; runs on the transfer thread, so it must not
    /// touch shared state. None: every http or https address.
    std::function<std::string(std::string_view url)> addressCheck;
};

/// How a web request ended.
enum class WebOutcome { Success, NetworkError, HttpError, Cancelled };

/// What came back. `error` is empty exactly on success; error texts end without a full stop
/// so callers can embed them in their own sentences.
struct WebResponse {
    WebOutcome outcome = WebOutcome::NetworkError;
    /// The HTTP status, 0 when no answer arrived.
    long status = 0;
    /// The answer's bytes (kept for HTTP error statuses, empty after network errors).
    std::string body;
    std::string error;
    /// The answer's headers in arrival order (of the last answer when redirects were followed);
    /// empty after network errors.
    std::vector<std::pair<std::string, std::string>> headers = {};

    bool Ok() const { return outcome == WebOutcome::Success; }
    /// The first header named `name` (any letter case), or empty.
    std::string_view Header(std::string_view name) const;
};

using WebCallback = std::function<void(const WebResponse&)>;

/// A request in flight. Lives on the main thread: it becomes done only inside the
/// client's Poll(), so routines may check IsDone() once a frame.
class WebOperation {
public:
    WebOperation(uint64_t id, WebCallback onDone) : id_(id), onDone_(std::move(onDone)) {}

    uint64_t Id() const { return id_; }
    bool IsDone() const { return done_; }
    /// The result; meaningful once IsDone().
    const WebResponse& Response() const { return response_; }

    /// Stops the transfer; the callback never runs and the result reads as cancelled.
    void Cancel();
    /// Read by the transfer thread to abort early.
    bool IsCancelRequested() const { return cancel_.load(std::memory_order_relaxed); }

    /// Drivers call this on the main thread to finish the request and run its callback.
    void Complete(WebResponse response);

private:
    uint64_t id_;
    WebCallback onDone_;
    WebResponse response_;
    bool done_ = false;
    std::atomic<bool> cancel_{false};
};

/// The result every cancelled request reads as.
WebResponse CancelledWebResponse();

}  // namespace vora

#pragma once
// Web requests. Transfers run off the main thread; their results are handed back
// and delivered (operation done, callback run) only inside Poll(), which the frame
// loop calls once a frame on the main thread.
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/web_request.hpp"

namespace vora {

/// Checks a request before it is sent; the reason it is refused, or empty.
std::string ValidateWebRequest(const WebRequest& request);

/// Sends web requests; drivers (WebDrivers): "curl" (CurlWebClient), "null" (NullWebClient).
class WebClient {
public:
    virtual ~WebClient() = default;

    /// The driver name this client was created under.
    virtual std::string_view DriverName() const = 0;

    /// Starts the request; `onDone` runs inside a later Poll() unless cancelled.
    virtual std::shared_ptr<WebOperation> Send(WebRequest request, WebCallback onDone = {}) = 0;
    /// Delivers every result that has arrived. Main thread, once a frame.
    virtual void Poll() = 0;
    /// Requests sent and not yet delivered.
    virtual size_t PendingCount() const = 0;

    std::shared_ptr<WebOperation> Get(std::string url, WebCallback onDone = {});
    std::shared_ptr<WebOperation> Post(std::string url, std::string body, std::string_view contentType,
                                       WebCallback onDone = {});
};

}  // namespace vora

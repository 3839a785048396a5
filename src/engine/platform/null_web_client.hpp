#pragma once
// The null driver of WebClient: nothing leaves the process. Every request is
// recorded and answered on the next Poll() by a replaceable responder (by default
// a network error), so code that talks to the web runs and is tested offline.
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/web_client.hpp"

namespace vora {

/// WebClient that answers from a function instead of the network.
class NullWebClient : public WebClient {
public:
    using Responder = std::function<WebResponse(const WebRequest&)>;

    static constexpr std::string_view kDriverName = "null";

    NullWebClient();
    /// Cancels what is still pending, as the real driver does.
    ~NullWebClient() override;

    std::string_view DriverName() const override { return kDriverName; }

    /// Decides the answer to each request when it is sent.
    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    /// Keeps answers back until released (to test what happens while requests are in flight).
    void SetHolding(bool holding) { holding_ = holding; }

    std::shared_ptr<WebOperation> Send(WebRequest request, WebCallback onDone = {}) override;
    void Poll() override;
    size_t PendingCount() const override { return pending_.size(); }

    /// Every request sent, in order.
    const std::vector<WebRequest>& Sent() const { return sent_; }

private:
    struct Pending {
        std::shared_ptr<WebOperation> op;
        WebResponse response;
    };
    Responder responder_;
    bool holding_ = false;
    uint64_t nextId_ = 1;
    std::vector<Pending> pending_;
    std::vector<WebRequest> sent_;
};

}  // namespace vora

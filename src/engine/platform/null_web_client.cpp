/*
 * Stands in for the network: Send() works out the answer at once and queues it, and Poll()
 * delivers the queue unless holding is on. A later change of responder therefore leaves queued
 * answers as they are.
 */
#include "engine/platform/null_web_client.hpp"

namespace vora {

NullWebClient::NullWebClient()
    : responder_([](const WebRequest&) {
          return WebResponse{WebOutcome::NetworkError, 0, {}, "No network in this build"};
      }) {}

NullWebClient::~NullWebClient() {
    for (auto& item : pending_) item.op->Cancel();
}

std::shared_ptr<WebOperation> NullWebClient::Send(WebRequest request, WebCallback onDone) {
    auto op = std::make_shared<WebOperation>(nextId_++, std::move(onDone));
    std::string refused = ValidateWebRequest(request);
    WebResponse response = refused.empty() ? responder_(request)
                                           : WebResponse{WebOutcome::NetworkError, 0, {}, std::move(refused)};
    // Moved only after the responder has read it; requests that fail validation are recorded as
    // well.
    sent_.push_back(std::move(request));
    pending_.push_back({op, std::move(response)});
    return op;
}

void NullWebClient::Poll() {
    if (holding_) return;
    // Callbacks may send new requests; those wait for the next Poll().
    std::vector<Pending> ready;
    ready.swap(pending_);
    for (auto& item : ready) item.op->Complete(std::move(item.response));
}

}  // namespace vora

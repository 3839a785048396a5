#pragma once
// The browser's driver of WebClient ("fetch"): every transfer goes through emscripten_fetch on the
// page's own event loop, so no thread is needed. The limits are the curl driver's: the settings'
// total timeout (the browser has no separate connection timeout), the answer's size cap (a declared
// length over it fails before the body arrives, a longer body is aborted), http and https only,
// each request checked by ValidateWebRequest and its addressCheck before it is sent. The browser
// follows redirects itself: the address an answer finally came from is checked like the first
// one, and an answer from a refused address (or from http after https) is dropped with an error.
// The browser sends its own User-Agent; a page may not set one.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/curl_web_client.hpp"
#include "engine/platform/web_client.hpp"

namespace vora {

class FetchWebClient : public WebClient {
public:
    static constexpr std::string_view kDriverName = "fetch";

    explicit FetchWebClient(WebClientSettings settings = {});
    /// Aborts every transfer: no callback runs, operations read as cancelled.
    ~FetchWebClient() override;
    FetchWebClient(const FetchWebClient&) = delete;
    FetchWebClient& operator=(const FetchWebClient&) = delete;

    std::string_view DriverName() const override { return kDriverName; }
    std::shared_ptr<WebOperation> Send(WebRequest request, WebCallback onDone = {}) override;
    void Poll() override;
    size_t PendingCount() const override { return pending_.size(); }

    /// One transfer in the browser; public for the C callbacks only.
    struct Transfer;
    void Finished(Transfer& transfer, WebResponse response);

private:
    struct Done {
        std::shared_ptr<WebOperation> op;
        WebResponse response;
    };

    WebClientSettings settings_;
    uint64_t nextId_ = 1;
    std::vector<std::shared_ptr<WebOperation>> pending_;
    std::vector<std::unique_ptr<Transfer>> active_;
    std::vector<Done> finished_;
};

}  // namespace vora

#pragma once
// The libcurl driver of WebClient: one worker thread runs every transfer through a
// multi handle. Certificates are always verified; only http and https are spoken.
// Redirects (at most kMaxRedirects) are followed by the client itself, each new address
// checked like the first one (ValidateWebRequest with the request's addressCheck) before
// anything connects to it; redirects from https never drop to http.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/web_client.hpp"

namespace vora {

/// Limits and trust settings of a CurlWebClient.
struct WebClientSettings {
    std::chrono::milliseconds connectTimeout{10'000};
    /// The whole transfer, connection included.
    std::chrono::milliseconds totalTimeout{30'000};
    /// Answers longer than this are aborted with an error.
    size_t maxResponseBytes = 8u << 20;
    /// A PEM file of trusted certificates; empty uses the system's store.
    std::string caFile;
    /// "Name/version" of the application; empty sends none.
    std::string userAgent;
};

/// WebClient over libcurl on a worker thread.
class CurlWebClient : public WebClient {
public:
    static constexpr std::string_view kDriverName = "curl";

    /// Redirects followed for one request.
    static constexpr int kMaxRedirects = 5;
    explicit CurlWebClient(WebClientSettings settings = {});
    /// Cancels every pending request: no callback runs, operations read as cancelled.
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::string_view DriverName() const override { return kDriverName; }
    std::shared_ptr<WebOperation> Send(WebRequest request, WebCallback onDone = {}) override;
    void Poll() override;
    size_t PendingCount() const override { return pending_.size(); }

    const WebClientSettings& Settings() const { return settings_; }

private:
    struct Job {
        std::shared_ptr<WebOperation> op;
        WebRequest request;
    };
    struct Done {
        std::shared_ptr<WebOperation> op;
        WebResponse response;
    };
    struct Transfer;

    void Run();
    void Start(Job job, std::vector<std::unique_ptr<Transfer>>& active);
    /// Points a finished transfer at its redirect target; false when it has none to follow.
    /// `refused` says why a redirect cannot be followed.
    bool FollowRedirect(Transfer& transfer, std::string& refused);
    WebResponse Finish(Transfer& transfer, int code);

    WebClientSettings settings_;
    void* multi_ = nullptr;
    uint64_t nextId_ = 1;
    // Main thread only: sent and not yet delivered.
    std::vector<std::shared_ptr<WebOperation>> pending_;

    std::mutex mutex_;
    std::deque<Job> incoming_;
    std::vector<Done> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace vora

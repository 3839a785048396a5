#pragma once
// A loopback HTTPS peer that answers every path with the fault a phone meets on the road: a
// server error, a 429 with Retry-After, a 401, a 200 without the expected body, garbage, a 10 MB
// body, an answer that takes 30 s, a connection cut mid-answer, or nothing listening at all. Each
// path has a standing answer and an optional queue of one-shot answers in front of it; every
// request is recorded (path, method, headers, body, arrival time).
//
//   FaultPeer peer(TestScratch("GeoTest"));
//   peer.Answer("/country/", FaultAnswer::Ok("DE"));
//   peer.Queue("/country/", FaultAnswer::Of(FaultMode::ServerError));   // the first try fails
//   ... point the client at peer.Url("/country/"), trust peer.CaFile() ...
//
// The certificate is self-signed for 127.0.0.1 and is its own authority: pass CaFile() where the
// client takes extra trusted authorities (WebClientSettings::caFile, --ca-file).
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/loopback_server.hpp"

namespace vora::testing {

/// How the peer answers a request.
enum class FaultMode {
    /// The answer's status and body.
    Success,
    /// 500.
    ServerError,
    /// 429 with "Retry-After: <retryAfterSeconds>".
    TooManyRequests,
    /// 401.
    Unauthorized,
    /// 200 with a body that is not what the client expects (the answer's body, empty by default).
    WrongBody,
    /// 200 with bytes that are no text (control bytes, NULs, broken UTF-8).
    Garbage,
    /// 200 with a body of 10 MB.
    HugeBody,
    /// The answer's status and body after `delay` (30 s by default); ReleaseSlow() or the peer's
    /// end cuts the wait short.
    Slow,
    /// Headers that promise a body, half of it, then the connection closes.
    CutMidAnswer,
    /// Nothing listens: Url() of such a path names a port with no server (no network). Requests
    /// that reach the peer anyway (an address taken before the change) get a 503.
    Refused,
};

inline const char* FaultModeName(FaultMode mode) {
    switch (mode) {
        case FaultMode::Success:
            return "Success";
        case FaultMode::ServerError:
            return "ServerError";
        case FaultMode::TooManyRequests:
            return "TooManyRequests";
        case FaultMode::Unauthorized:
            return "Unauthorized";
        case FaultMode::WrongBody:
            return "WrongBody";
        case FaultMode::Garbage:
            return "Garbage";
        case FaultMode::HugeBody:
            return "HugeBody";
        case FaultMode::Slow:
            return "Slow";
        case FaultMode::CutMidAnswer:
            return "CutMidAnswer";
        case FaultMode::Refused:
            return "Refused";
    }
    return "?";
}

/// One answer of the peer.
struct FaultAnswer {
    FaultMode mode = FaultMode::Success;
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    /// Extra headers of a Success or Slow answer.
    std::vector<std::pair<std::string, std::string>> headers;
    /// The Retry-After of TooManyRequests (its text, so tests can send garbage too).
    std::string retryAfter = "5";
    /// How long a Slow answer takes.
    std::chrono::milliseconds delay{30'000};

    static FaultAnswer Ok(std::string body, int status = 200, std::string contentType = "text/plain") {
        FaultAnswer a;
        a.status = status;
        a.body = std::move(body);
        a.contentType = std::move(contentType);
        return a;
    }
    static FaultAnswer Of(FaultMode mode) {
        FaultAnswer a;
        a.mode = mode;
        return a;
    }
};

/// One request as the peer received it.
struct RecordedRequest {
    std::string path;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::steady_clock::time_point arrival;

    /// The first header of that name (any letter case), or empty.
    std::string Header(const std::string& name) const {
        const auto lower = [](std::string s) {
            for (char& c : s)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            return s;
        };
        for (const auto& [key, value] : headers)
            if (lower(key) == lower(name)) return value;
        return {};
    }
};

class FaultPeer {
public:
    /// Chooses the answer of one request: called on the server's thread with the request and its
    /// number on that path (0 for the first). Takes precedence over the standing answer.
    using Responder = std::function<FaultAnswer(const RecordedRequest&, int index)>;

    /// An HTTPS peer on 127.0.0.1 whose certificate and key are written into `dir`.
    explicit FaultPeer(const std::filesystem::path& dir)
        : caFile_(dir / "fault_peer_cert.pem"), keyFile_(dir / "fault_peer_key.pem") {
        std::filesystem::create_directories(dir);
        if (!MakeSelfSignedCertificate(caFile_, keyFile_))
            throw std::runtime_error("fault peer: openssl could not make a certificate");
        server_ = std::make_unique<LoopbackServer>(caFile_.string(), keyFile_.string());
        server_->Http().set_keep_alive_max_count(1);
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Handle(req, res);
        };
        server_->Http().Get(".*", handler);
        server_->Http().Post(".*", handler);
        server_->Http().Put(".*", handler);
        server_->Http().Delete(".*", handler);
        server_->Start();
    }

    /// Ends every Slow wait first, so the server's threads can stop.
    ~FaultPeer() {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
        server_.reset();
    }

    FaultPeer(const FaultPeer&) = delete;
    FaultPeer& operator=(const FaultPeer&) = delete;

    /// The standing answer of `path` (every path answers 404 until it has one).
    void Answer(const std::string& path, FaultAnswer answer) {
        std::lock_guard lock(mutex_);
        standing_[path] = std::move(answer);
    }
    /// One answer for the next request of `path`, before the standing one; queued answers go in order.
    void Queue(const std::string& path, FaultAnswer answer) {
        std::lock_guard lock(mutex_);
        queued_[path].push_back(std::move(answer));
    }
    /// Chooses every answer of `path` by a function (a failure every third request, ...).
    void Respond(const std::string& path, Responder responder) {
        std::lock_guard lock(mutex_);
        responders_[path] = std::move(responder);
    }

    /// The https address of `path` on this peer; a port where nothing listens when the path's
    /// standing answer is Refused.
    std::string Url(const std::string& path) const {
        {
            std::lock_guard lock(mutex_);
            const auto found = standing_.find(path);
            if (found != standing_.end() && found->second.mode == FaultMode::Refused) return RefusedUrl(path);
        }
        return server_->Url(path);
    }
    /// The peer's address without a path ("https://127.0.0.1:PORT").
    std::string Origin() const { return server_->Url(""); }
    /// An https address on 127.0.0.1 where nothing listens: a connection is refused at once.
    static std::string RefusedUrl(const std::string& path) {
        return "https://127.0.0.1:" + std::to_string(ClosedPort()) + path;
    }
    /// The PEM file to trust for this peer.
    std::string CaFile() const { return caFile_.string(); }

    /// Every request so far, in arrival order.
    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    /// The requests of `path` so far, in arrival order.
    std::vector<RecordedRequest> Requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        std::vector<RecordedRequest> out;
        for (const auto& r : requests_)
            if (r.path == path) out.push_back(r);
        return out;
    }
    /// How many requests of `path` arrived.
    int Count(const std::string& path) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                              [&](const RecordedRequest& r) { return r.path == path; }));
    }
    /// Waits (real time, at most `timeout`) until `count` requests of `path` arrived.
    bool WaitForCount(const std::string& path, int count,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] {
            return std::count_if(requests_.begin(), requests_.end(),
                                 [&](const RecordedRequest& r) { return r.path == path; }) >= count;
        });
    }
    /// Requests of Slow answers that are waiting now.
    int SlowWaiting() const {
        std::lock_guard lock(mutex_);
        return slowWaiting_;
    }
    /// Lets every Slow answer waiting now go out at once.
    void ReleaseSlow() {
        {
            std::lock_guard lock(mutex_);
            ++releases_;
        }
        changed_.notify_all();
    }

    /// The body of HugeBody answers: 10 MB.
    static constexpr size_t kHugeBodyBytes = 10u << 20;

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        RecordedRequest record;
        record.path = req.path;
        record.method = req.method;
        for (const auto& [key, value] : req.headers) record.headers.emplace_back(key, value);
        record.body = req.body;
        record.arrival = std::chrono::steady_clock::now();

        FaultAnswer answer;
        bool found = false;
        Responder responder;
        int index = 0;
        {
            std::lock_guard lock(mutex_);
            for (const auto& r : requests_) index += r.path == record.path;
            requests_.push_back(record);
            if (auto q = queued_.find(record.path); q != queued_.end() && !q->second.empty()) {
                answer = std::move(q->second.front());
                q->second.pop_front();
                found = true;
            } else if (auto r = responders_.find(record.path); r != responders_.end()) {
                responder = r->second;
            } else if (auto s = standing_.find(record.path); s != standing_.end()) {
                answer = s->second;
                found = true;
            }
        }
        changed_.notify_all();
        if (responder) {
            answer = responder(record, index);
            found = true;
        }
        if (!found) {
            res.status = 404;
            res.set_content("no answer for this path", "text/plain");
            return;
        }
        Send(answer, res);
    }

    void Send(const FaultAnswer& answer, httplib::Response& res) {
        switch (answer.mode) {
            case FaultMode::Success:
                res.status = answer.status;
                for (const auto& [key, value] : answer.headers) res.set_header(key, value);
                res.set_content(answer.body, answer.contentType);
                return;
            case FaultMode::ServerError:
                res.status = 500;
                res.set_content("internal server error", "text/plain");
                return;
            case FaultMode::TooManyRequests:
                res.status = 429;
                res.set_header("Retry-After", answer.retryAfter);
                res.set_content("too many requests", "text/plain");
                return;
            case FaultMode::Unauthorized:
                res.status = 401;
                res.set_content("unauthorized", "text/plain");
                return;
            case FaultMode::WrongBody:
                res.status = 200;
                res.set_content(answer.body, answer.contentType);
                return;
            case FaultMode::Garbage: {
                std::string bytes;
                for (int i = 0; i < 700; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xff);
                res.status = 200;
                res.set_content(bytes, "text/plain");
                return;
            }
            case FaultMode::HugeBody:
                res.status = 200;
                res.set_content(std::string(kHugeBodyBytes, 'x'), "text/plain");
                return;
            case FaultMode::Slow: {
                std::unique_lock lock(mutex_);
                ++slowWaiting_;
                const int releases = releases_;
                changed_.wait_for(lock, answer.delay, [&] { return closing_ || releases_ != releases; });
                --slowWaiting_;
                lock.unlock();
                res.status = answer.status;
                for (const auto& [key, value] : answer.headers) res.set_header(key, value);
                res.set_content(answer.body, answer.contentType);
                return;
            }
            case FaultMode::CutMidAnswer: {
                const std::string half(512, 'c');
                res.status = 200;
                // A declared length of twice what is written: the provider gives up after the first
                // half, and the server closes the connection.
                res.set_content_provider(half.size() * 2, "text/plain",
                                         [half](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset > 0) return false;
                                             sink.write(half.data(), half.size());
                                             return true;
                                         });
                return;
            }
            case FaultMode::Refused:
                res.status = 503;
                res.set_content("refused", "text/plain");
                return;
        }
    }

    std::filesystem::path caFile_;
    std::filesystem::path keyFile_;
    std::unique_ptr<LoopbackServer> server_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, FaultAnswer> standing_;
    std::map<std::string, std::deque<FaultAnswer>> queued_;
    std::map<std::string, Responder> responders_;
    std::vector<RecordedRequest> requests_;
    int slowWaiting_ = 0;
    int releases_ = 0;
    bool closing_ = false;
};

}  // namespace vora::testing

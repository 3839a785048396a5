/*
 * Sends HTTP requests through a libcurl multi handle on a worker thread and delivers the results
 * on the thread that calls Poll. Send queues a job in incoming_; Run picks it up, Start sets up
 * its easy handle, and an ended transfer passes FollowRedirect and then Finish on its way to
 * finished_, from which Poll completes the operation. mutex_ guards incoming_, finished_ and
 * stopping_. pending_ and nextId_ have no lock, so Send, Poll and the destructor belong on one
 * thread.
 */
#include "engine/platform/curl_web_client.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/error.hpp"

namespace vora {

// The state of one request on the worker. curl holds raw pointers into it (error buffer, callback
// data, POST body), so it lives on the heap, where moving the unique_ptr leaves its address alone,
// and it must outlast its time in the multi handle.
struct CurlWebClient::Transfer {
    Job job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    size_t limit = 0;
    bool overflow = false;
    int redirects = 0;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Ignores ASCII case, so an upper-case scheme matches too. The size test comes first because equal
// reads eight characters of url.
bool StartsWithHttps(const std::string& url) {
    return url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

}  // namespace

CurlWebClient::CurlWebClient(WebClientSettings settings) : settings_(std::move(settings)) {
    // Runs once per process; the result is kept, so later clients throw on the same failure.
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (init != CURLE_OK)
        throw GeneralError(std::string("[Web] libcurl failed to start: ") + curl_easy_strerror(init));
    multi_ = curl_multi_init();
    if (!multi_) throw GeneralError("[Web] libcurl failed to start.");
    worker_ = std::thread([this] { Run(); });
}

CurlWebClient::~CurlWebClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Ends the worker's wait early. The join must come before the cleanup, as the worker uses the
    // handle until it returns; jobs it never took are cancelled through pending_.
    curl_multi_wakeup(Multi(multi_));
    worker_.join();
    curl_multi_cleanup(Multi(multi_));
    for (auto& op : pending_) op->Cancel();
}

std::shared_ptr<WebOperation> CurlWebClient::Send(WebRequest request, WebCallback onDone) {
    auto op = std::make_shared<WebOperation>(nextId_++, std::move(onDone));
    pending_.push_back(op);
    std::lock_guard lock(mutex_);
    if (std::string refused = ValidateWebRequest(request); !refused.empty()) {
        // Refused requests still complete through Poll(), like every other request.
        finished_.push_back({op, {WebOutcome::NetworkError, 0, {}, std::move(refused)}});
        return op;
    }
    incoming_.push_back({op, std::move(request)});
    // Without this a new job could wait out the worker's poll of up to 100 ms.
    curl_multi_wakeup(Multi(multi_));
    return op;
}

void CurlWebClient::Poll() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that Complete runs without the lock: a callback may call Send, which
        // takes mutex_ itself.
        done.swap(finished_);
    }
    for (auto& item : done) {
        // Off the list first, so PendingCount no longer includes this request while Complete runs.
        std::erase(pending_, item.op);
        item.op->Complete(std::move(item.response));
    }
    // Operations cancelled by their owner leave the pending list here.
    std::erase_if(pending_, [](const auto& op) { return op->IsDone(); });
}

void CurlWebClient::Run() {
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
        std::deque<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            jobs.swap(incoming_);
        }
        // Outside the lock, since Start takes mutex_ itself when it cannot get a handle.
        for (auto& job : jobs) Start(std::move(job), active);

        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(active.begin(), active.end(),
                                   [easy = msg->easy_handle](const auto& t) { return t->easy == easy; });
            if (it == active.end()) continue;
            // Copied now, because msg is no longer valid once the handle is removed. The removal
            // lets the same handle be added again for a redirect.
            const int code = msg->data.result;
            curl_multi_remove_handle(Multi(multi_), (*it)->easy);
            std::unique_ptr<Transfer> transfer = std::move(*it);
            active.erase(it);
            if (transfer->job.op->IsCancelRequested()) continue;
            WebResponse response;
            std::string refused;
            // FollowRedirect has three results: true means the same handle goes round again, false
            // with refused set is an error, and false with refused empty means this is the final
            // answer.
            if (code == CURLE_OK && FollowRedirect(*transfer, refused)) {
                curl_multi_add_handle(Multi(multi_), transfer->easy);
                active.push_back(std::move(transfer));
                continue;
            }
            if (refused.empty())
                response = Finish(*transfer, code);
            else
                response.error = std::move(refused);
            std::lock_guard lock(mutex_);
            finished_.push_back({transfer->job.op, std::move(response)});
        }
        // Returns early on socket activity or a wakeup; without the wait an idle loop would spin.
        curl_multi_poll(Multi(multi_), nullptr, 0, 100, nullptr);
    }
    // Handles must leave the multi handle before the Transfers clean them up.
    for (auto& transfer : active) curl_multi_remove_handle(Multi(multi_), transfer->easy);
}

void CurlWebClient::Start(Job job, std::vector<std::unique_ptr<Transfer>>& active) {
    auto transfer = std::make_unique<Transfer>();
    transfer->job = std::move(job);
    transfer->limit = settings_.maxResponseBytes;
    transfer->easy = curl_easy_init();
    const WebRequest& request = transfer->job.request;
    CURL* easy = transfer->easy;
    if (!easy) {
        std::lock_guard lock(mutex_);
        finished_.push_back(
            {transfer->job.op, {WebOutcome::NetworkError, 0, {}, "Could not start the request"}});
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed in FollowRedirect, where each new address is checked first.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.totalTimeout.count()));
    if (!settings_.userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, settings_.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // A declared length over the limit fails before any byte arrives; the write
    // callback catches answers that do not declare one.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto* t = static_cast<Transfer*>(user);
            const size_t bytes = size * count;
            // A body that lands exactly on the limit passes: with a limit of 100 and 90 held, 10
            // more fit and 11 do not. overflow lets Finish name the limit instead of curl's plain
            // write error.
            if (t->body.size() + bytes > t->limit) {
                t->overflow = true;
                return CURL_WRITEFUNC_ERROR;
            }
            t->body.append(data, bytes);
            return bytes;
        });
    // Progress calls are off by default. They are how a cancel reaches a running transfer: a
    // result of 1 makes curl abort it.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(
        easy, CURLOPT_XFERINFOFUNCTION,
        +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return static_cast<Transfer*>(user)->job.op->IsCancelRequested() ? 1 : 0;
        });
    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy these bytes, so the body must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Without this curl waits for a "100 Continue" before sending larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // Set after the last append: the list is null until the first one, and curl keeps the pointer
    // without copying the list.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_multi_add_handle(Multi(multi_), easy);
    active.push_back(std::move(transfer));
}

bool CurlWebClient::FollowRedirect(Transfer& transfer, std::string& refused) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
    char* location = nullptr;
    // curl resolves a relative Location against the current address. The string belongs to the
    // handle, hence the copy into next.url.
    if (curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
        return false;
    WebRequest& request = transfer.job.request;
    // With kMaxRedirects at 5, the fifth redirect is followed and the sixth refused.
    if (transfer.redirects >= kMaxRedirects) {
        refused = "More than " + std::to_string(kMaxRedirects) + " redirects";
        return false;
    }
    WebRequest next = request;
    next.url = location;
    std::string why = ValidateWebRequest(next);
    // libcurl hands the target back normalised ("127.1" becomes "127.0.0.1"): the address as
    // the answer wrote it must pass the same rule, or it would pass where the first would not.
    if (why.empty()) {
        curl_header* header = nullptr;
        if (curl_easy_header(transfer.easy, "Location", 0, CURLH_HEADER, -1, &header) == CURLHE_OK &&
            header && header->value) {
            WebRequest written = request;
            written.url = header->value;
            // An address such as //host/x borrows the current scheme: for an https request find
            // gives 5, so substr keeps the six characters "https:" to put in front of it.
            if (written.url.starts_with("//"))
                written.url = request.url.substr(0, request.url.find(':') + 1) + written.url;
            // A relative address has no host of its own to check.
            if (written.url.find("://") != std::string::npos) {
                why = ValidateWebRequest(written);
                if (!why.empty()) next.url = written.url;
            }
        }
    }
    if (why.empty() && StartsWithHttps(request.url) && !StartsWithHttps(next.url))
        why = "a redirect from https must stay on https";
    if (!why.empty()) {
        refused = "The redirect to '" + next.url + "' is refused: " + why;
        return false;
    }
    ++transfer.redirects;
    request.url = std::move(next.url);
    curl_easy_setopt(transfer.easy, CURLOPT_URL, request.url.c_str());
    // As browsers do: 303, and 301/302 after a POST, continue as GET without the body.
    if (request.method == "POST" && (status == 301 || status == 302 || status == 303)) {
        request.method = "GET";
        request.body.clear();
        curl_easy_setopt(transfer.easy, CURLOPT_HTTPGET, 1L);
    }
    // What the redirect answer itself carried must not precede the next answer's body.
    transfer.body.clear();
    transfer.overflow = false;
    return true;
}

WebResponse CurlWebClient::Finish(Transfer& transfer, int code) {
    WebResponse response;
    const auto result = static_cast<CURLcode>(code);
    // Tested before the general failure: a declared length over the limit gives
    // CURLE_FILESIZE_EXCEEDED, while the write callback sets overflow and curl reports a write
    // error.
    if (transfer.overflow || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "The answer exceeds the size limit of " + std::to_string(transfer.limit) + " bytes";
        return response;
    }
    if (result != CURLE_OK) {
        response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
        return response;
    }
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
    // The headers of the last answer only: a redirect's own headers are not this answer's.
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(transfer.easy, CURLH_HEADER, -1, header)) != nullptr;) {
        if (header->name && header->value) response.headers.emplace_back(header->name, header->value);
    }
    // Status and body are kept for an HTTP error too. Anything below 400 is a success, including a
    // 302 that names no target.
    if (response.status >= 400) {
        response.outcome = WebOutcome::HttpError;
        response.error = "HTTP error " + std::to_string(response.status);
    } else {
        response.outcome = WebOutcome::Success;
    }
    return response;
}

}  // namespace vora

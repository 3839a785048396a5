/*
 * Runs web requests through emscripten_fetch and hands their results out from Poll. Send puts the
 * operation in pending_ and a Transfer in active_; the browser's callbacks find that Transfer
 * through userData, build the response in OnEnd and queue it with Finished. Poll then completes
 * the operations, so user callbacks do not run inside a browser callback. A Transfer must stay
 * alive and in place while its fetch is open, because the browser side holds raw pointers into it.
 */
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/platform/fetch_web_client.hpp"

namespace vora {

struct FetchWebClient::Transfer {
    FetchWebClient* client = nullptr;
    std::shared_ptr<WebOperation> op;
    WebRequest request;
    std::vector<std::string> headerText;
    // Points into headerText as name, value, name, value and a closing null, so headerText must
    // not change once this is filled.
    std::vector<const char*> headers;
    emscripten_fetch_t* fetch = nullptr;
    size_t limit = 0;
    bool overflow = false;
    /// Closed by the client (cancelled, aborted for its size, the client ending): the error
    /// callback that closing runs reports nothing more.
    bool closing = false;
    bool done = false;
};

namespace {

bool StartsWithHttps(std::string_view url) {
    if (url.size() < 8) return false;
    for (size_t i = 0; i < 8; ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != "https://"[i]) return false;
    }
    return true;
}

// The address the browser finally read the answer from (after its redirects); empty when unknown.
std::string ResponseUrl(const emscripten_fetch_t* fetch) {
    // The script allocates the text on the C heap and it is freed below. The request must still be
    // open, so OnEnd asks before it closes the fetch.
    char* text = reinterpret_cast<char*>(static_cast<intptr_t>(EM_ASM_INT(
        {
            var xhr = Fetch.xhrs[$0 - 1];
            var url = xhr && xhr.responseURL ? xhr.responseURL : '';
            var length = lengthBytesUTF8(url) + 1;
            var out = _malloc(length);
            stringToUTF8(url, out, length);
            return out;
        },
        fetch->id)));
    std::string url = text ? text : "";
    std::free(text);
    return url;
}

// Why the answer's final address is refused, or empty.
std::string RedirectRefusal(const WebRequest& request, const std::string& finalUrl) {
    if (finalUrl.empty() || finalUrl == request.url) return {};
    // A copy with only the address changed, so the final address meets the same checks as the
    // first one.
    WebRequest next = request;
    next.url = finalUrl;
    std::string why = ValidateWebRequest(next);
    if (why.empty() && StartsWithHttps(request.url) && !StartsWithHttps(finalUrl))
        why = "a redirect from https must stay on https";
    if (why.empty()) return {};
    return "The redirect to '" + finalUrl + "' is refused: " + why;
}

FetchWebClient::Transfer& TransferOf(emscripten_fetch_t* fetch) {
    return *static_cast<FetchWebClient::Transfer*>(fetch->userData);
}

void Close(FetchWebClient::Transfer& transfer) {
    if (!transfer.fetch) return;
    emscripten_fetch_t* fetch = transfer.fetch;
    // Cleared before closing, because closing can run OnError, which comes back here and must find
    // nothing left to close.
    transfer.fetch = nullptr;
    emscripten_fetch_close(fetch);
}

void OnEnd(emscripten_fetch_t* fetch, bool success) {
    FetchWebClient::Transfer& transfer = TransferOf(fetch);
    // A cancelled transfer ends silently, while one closed for its size goes on to report that
    // error.
    if (transfer.closing && !transfer.overflow) return;
    WebResponse response;
    const uint64_t length = fetch->numBytes;
    if (transfer.overflow || length > transfer.limit) {
        response.error = "The answer exceeds the size limit of " + std::to_string(transfer.limit) + " bytes";
    } else if (fetch->status == 0 || fetch->readyState != 4) {
        response.error = std::string("The request to '") + transfer.request.url + "' failed or timed out";
    } else if (std::string refused = RedirectRefusal(transfer.request, ResponseUrl(fetch));
               !refused.empty()) {
        response.error = std::move(refused);
    } else {
        response.status = fetch->status;
        // Copied now, because closing the fetch below releases its data.
        if (fetch->data && length > 0) response.body.assign(fetch->data, static_cast<size_t>(length));
        // A 404 gives HttpError but keeps its status and body; 200 gives Success.
        if (success && response.status < 400) {
            response.outcome = WebOutcome::Success;
        } else {
            response.outcome = WebOutcome::HttpError;
            response.error = "HTTP error " + std::to_string(response.status);
        }
    }
    if (!transfer.closing) {
        transfer.closing = true;
        Close(transfer);
    }
    transfer.client->Finished(transfer, std::move(response));
}

void OnSuccess(emscripten_fetch_t* fetch) {
    OnEnd(fetch, true);
}

void OnError(emscripten_fetch_t* fetch) {
    OnEnd(fetch, false);
}

void OnProgress(emscripten_fetch_t* fetch) {
    FetchWebClient::Transfer& transfer = TransferOf(fetch);
    // With a limit of 1000, a declared 1500 stops the transfer at once; with no declared length it
    // stops when 1001 bytes have arrived. Exactly 1000 passes.
    if (transfer.closing) return;
    // totalBytes is the declared length (0 when none); dataOffset + numBytes what has arrived.
    if (fetch->totalBytes > transfer.limit || fetch->dataOffset + fetch->numBytes > transfer.limit) {
        transfer.overflow = true;
        transfer.closing = true;
        Close(transfer);  // runs OnError, which reports the overflow
    }
}

}  // namespace

FetchWebClient::FetchWebClient(WebClientSettings settings) : settings_(std::move(settings)) {}

FetchWebClient::~FetchWebClient() {
    for (auto& transfer : active_) {
        // These two flags together make OnEnd return early, so closing does not call back into a
        // client that is being destroyed.
        transfer->closing = true;
        transfer->overflow = false;
        Close(*transfer);
    }
    for (auto& op : pending_) op->Cancel();
}

std::shared_ptr<WebOperation> FetchWebClient::Send(WebRequest request, WebCallback onDone) {
    auto op = std::make_shared<WebOperation>(nextId_++, std::move(onDone));
    pending_.push_back(op);
    if (std::string refused = ValidateWebRequest(request); !refused.empty()) {
        // Refused requests still complete through Poll(), like every other request.
        finished_.push_back({op, {WebOutcome::NetworkError, 0, {}, std::move(refused)}});
        return op;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->client = this;
    transfer->op = op;
    transfer->request = std::move(request);
    transfer->limit = settings_.maxResponseBytes;
    for (const auto& [name, value] : transfer->request.headers) {
        transfer->headerText.push_back(name);
        transfer->headerText.push_back(value);
    }
    for (const std::string& text : transfer->headerText) transfer->headers.push_back(text.c_str());
    transfer->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // Copies at most one character less than the field holds; attr_init has zeroed it, so the text
    // stays terminated.
    std::strncpy(attr.requestMethod, transfer->request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(settings_.totalTimeout.count());
    attr.requestHeaders = transfer->headers.data();
    if (transfer->request.method == "POST") {
        // Not a copy: the body belongs to the Transfer, which stays on the heap until the fetch is
        // closed.
        attr.requestData = transfer->request.body.data();
        attr.requestDataSize = transfer->request.body.size();
    }
    attr.userData = transfer.get();
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    Transfer* started = transfer.get();
    // Stored before the start, because a callback may run inside emscripten_fetch and needs a
    // Transfer that is owned. The done check below avoids a second report in that case.
    active_.push_back(std::move(transfer));
    started->fetch = emscripten_fetch(&attr, started->request.url.c_str());
    if (!started->fetch && !started->done)
        Finished(*started, {WebOutcome::NetworkError, 0, {}, "Could not start the request"});
    return op;
}

// The first result wins and later ones are dropped. It only queues, so it may run from a browser
// callback.
void FetchWebClient::Finished(Transfer& transfer, WebResponse response) {
    if (transfer.done) return;
    transfer.done = true;
    finished_.push_back({transfer.op, std::move(response)});
}

void FetchWebClient::Poll() {
    // Transfers whose operation was cancelled stop here; closing them reports nothing.
    for (auto& transfer : active_) {
        if (!transfer->done && transfer->op->IsCancelRequested()) {
            transfer->closing = true;
            Close(*transfer);
            transfer->done = true;
        }
    }
    // Both conditions are needed: while the fetch is open, the browser still holds a pointer to
    // the Transfer.
    std::erase_if(active_, [](const auto& transfer) { return transfer->done && !transfer->fetch; });
    std::vector<Done> done;
    // Swapped out so that a callback may call Send, which can add to finished_, without disturbing
    // the loop; such results wait for the next Poll.
    done.swap(finished_);
    for (auto& item : done) {
        // Taken out before Complete, so PendingCount no longer includes the operation when its
        // callback runs. One cancelled after its answer arrived is dropped without completing.
        std::erase(pending_, item.op);
        if (!item.op->IsCancelRequested()) item.op->Complete(std::move(item.response));
    }
    std::erase_if(pending_, [](const auto& op) { return op->IsDone(); });
}

}  // namespace vora

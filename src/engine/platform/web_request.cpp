#include "engine/platform/web_request.hpp"

#include <algorithm>

namespace vora {

std::string_view WebResponse::Header(std::string_view name) const {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(),
                                                    [&](char a, char b) { return lower(a) == lower(b); }))
            return value;
    }
    return {};
}

WebResponse CancelledWebResponse() {
    return {WebOutcome::Cancelled, 0, {}, "Request cancelled"};
}

void WebOperation::Cancel() {
    cancel_.store(true, std::memory_order_relaxed);
    if (done_) return;
    done_ = true;
    response_ = CancelledWebResponse();
    onDone_ = nullptr;
}

void WebOperation::Complete(WebResponse response) {
    if (done_) return;
    done_ = true;
    response_ = std::move(response);
    // Moved out first: the callback may drop the last other reference to this operation.
    WebCallback callback = std::move(onDone_);
    onDone_ = nullptr;
    if (callback) callback(response_);
}

}  // namespace vora

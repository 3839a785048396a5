#include "ui/utils/url_button.hpp"

#include "engine/core/log.hpp"

namespace vora {

void UrlButton::OnEnable() {
    open_ = OnClick.AddListener([this] { OpenUrl(); });
}

void UrlButton::OnDisable() {
    open_.Disconnect();
}

void UrlButton::OpenUrl() {
    if (url_.empty()) return;
    if (!linkOpener) {
        Log::Warning("[Utils] No link opener to open '" + url_ + "'.");
        return;
    }
    // The opener refuses anything but plain http and https links.
    linkOpener->Open(url_);
}

}  // namespace vora

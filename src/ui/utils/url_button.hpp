#pragma once
// A button that opens a link. The link opener comes from the container when one is bound there.
#include <string>

#include "engine/core/event.hpp"
#include "engine/platform/link_opener.hpp"
#include "framework/views/vora_button.hpp"

namespace vora {

/// Opens `url` on click while active.
class UrlButton : public VoraButton {
public:
    /// Opens the links; the container's LinkOpener when unset.
    LinkOpener* linkOpener = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        VoraButton::Inject(visitor);
        Injector* injector = nullptr;
        visitor(injector);
        if (!linkOpener && injector) linkOpener = &injector->Get<LinkOpener>();
    }

    const std::string& Url() const { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    void OpenUrl();

    std::string url_;
    Connection open_;
};

}  // namespace vora

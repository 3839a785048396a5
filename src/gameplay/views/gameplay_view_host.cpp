/*
 * Keeps one process-wide host pointer that Scope sets and puts back; Current answers with a
 * default host while it is null.
 */
#include "gameplay/views/gameplay_view_host.hpp"

#include "engine/scene/screen_safe_area.hpp"

namespace vora {
namespace {

const IGameplayViewHost*& Installed() {
    static const IGameplayViewHost* host = nullptr;
    return host;
}

}  // namespace

Rect DefaultGameplayViewHost::SafeArea() const {
    return ScreenSafeArea::Get();
}

const IGameplayViewHost& GameplayViewHost::Current() {
    static const DefaultGameplayViewHost fallback;
    const IGameplayViewHost* installed = Installed();
    return installed ? *installed : fallback;
}

GameplayViewHost::Scope::Scope(const IGameplayViewHost& host) : previous_(Installed()), installed_(&host) {
    Installed() = &host;
}

GameplayViewHost::Scope::~Scope() {
    // A scope that ends out of order leaves a host installed after it in place.
    if (Installed() == installed_) Installed() = previous_;
}

}  // namespace vora

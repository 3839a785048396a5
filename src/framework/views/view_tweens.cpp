#include "framework/views/view_tweens.hpp"

namespace vora {
namespace {

TweenEngine*& Installed() {
    static TweenEngine* engine = nullptr;
    return engine;
}

}  // namespace

TweenEngine* ViewTweens::Current() {
    return Installed();
}

ViewTweens::Scope::Scope(TweenEngine& engine) : previous_(Installed()), installed_(&engine) {
    Installed() = &engine;
}

ViewTweens::Scope::~Scope() {
    // Scopes may end out of order; only the one still installed hands back.
    if (Installed() == installed_) Installed() = previous_;
}

}  // namespace vora

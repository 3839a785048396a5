/*
 * Holds the current binder in one process-wide pointer that scopes set and put back.
 */
#include "framework/views/view_binder.hpp"

namespace vora {
namespace {

MediationBinder*& Installed() {
    static MediationBinder* binder = nullptr;
    return binder;
}

}  // namespace

MediationBinder* ViewBinder::Current() {
    return Installed();
}

ViewBinder::Scope::Scope(MediationBinder& binder) : previous_(Installed()), installed_(&binder) {
    Installed() = &binder;
}

ViewBinder::Scope::~Scope() {
    // A scope that ends out of order leaves a newer binder in place.
    if (Installed() == installed_) Installed() = previous_;
}

}  // namespace vora

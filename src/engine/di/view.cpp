/*
 * Takes a view out of its binder on destruction if it still has one.
 */
#include "engine/di/view.hpp"

#include "engine/di/mediation_binder.hpp"

namespace vora {

View::~View() {
    if (binder_) binder_->Unregister(*this);
}

}  // namespace vora

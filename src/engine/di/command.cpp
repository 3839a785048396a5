/*
 * Ends a command's retention; a repeated release does nothing.
 */
#include "engine/di/command.hpp"

#include "engine/di/command_binder.hpp"

namespace vora {

void Command::Release() {
    if (!retained_) return;
    retained_ = false;
    if (kept_ && binder_) binder_->Drop(this);
}

}  // namespace vora

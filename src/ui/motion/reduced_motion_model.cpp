/*
 * Reads the switch on first use and answers from a cache afterwards, so a later change of the
 * desktop's preference goes unnoticed.
 */
#include "ui/motion/reduced_motion_model.hpp"

namespace vora {

BoolPP* ReducedMotionModel::Saved() const {
    if (!saved_ && store) {
        const std::optional<bool> desktop = desktopMotion ? desktopMotion->ReducedMotion() : std::nullopt;
        saved_.emplace(*store, kKey, desktop.value_or(false));
    }
    return saved_ ? &*saved_ : nullptr;
}

bool ReducedMotionModel::ReducedMotion() const {
    if (!cached_) {
        const BoolPP* saved = Saved();
        cached_ = saved ? saved->Value() : false;
    }
    return *cached_;
}

void ReducedMotionModel::SetReducedMotion(bool reduced) {
    if (ReducedMotion() == reduced) return;
    // The cache changes before the signal is sent, so listeners already read the new value.
    cached_ = reduced;
    if (BoolPP* saved = Saved()) saved->SetValue(reduced);
    OnChanged.Dispatch();
}

}  // namespace vora

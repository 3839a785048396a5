#pragma once
// What the result window's continue and restart buttons share.
#include <functional>

#include "economy/result/try_show_ad_signal.hpp"
#include "engine/runtime/scene_object.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Asks for the between-levels placement, runs `then` (a signal that may tear the window and the
/// caller down) and closes the result window around `button`.
void LeaveResultWindow(SceneObject& button, WindowModel& model, TryShowAdSignal& tryShowAd,
                       const std::function<void()>& then);

}  // namespace vora

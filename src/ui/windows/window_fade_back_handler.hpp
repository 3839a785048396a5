#pragma once
// The back key on the dimming layer: takes part only while windows are open (the layer's OnShow
// enables it, OnHide disables it) and closes the top window when that window lets a touch on the
// layer close it (hideOnFadeClick); otherwise a back press does nothing while the window is open.
//
// Scene set-up: on the object of the WindowFade, added after it.
#include "engine/core/event.hpp"
#include "ui/back/back_handler.hpp"

namespace vora {

class WindowFade;

/// The dimming layer's back handler.
class WindowFadeBackHandler : public BackHandler {
public:
    void Back() override;

protected:
    void Awake() override;

private:
    WindowFade* fade_ = nullptr;
    ConnectionGroup connections_;
};

}  // namespace vora

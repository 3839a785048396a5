#pragma once
// The rectangle that encloses the menu screens: full screen, or with its top edge lowered by the
// height of a banner at the top of the screen. The banner's height is authored in
// density-independent pixels and converted to canvas units with the display's density (160 dots
// an inch when the display reports none, the density at which one such pixel is one dot).
#include "framework/views/scene_view.hpp"

namespace vora {

class RectTransform;

/// The menus' container.
class LayoutContainerView : public SceneView {
public:
    /// The density that makes a density-independent pixel one dot, and the one assumed when the
    /// display reports none.
    static constexpr float kBaseDpi = 160.0f;

    /// The main canvas (the object with its Canvas), whose scale turns screen dots into canvas
    /// units.
    RectTransform* mainCanvasRectTransform = nullptr;
    /// The banner's height in density-independent pixels.
    float dpBannerHeight = 50.0f;

    bool IsFullScreen() const { return isFullScreen_; }
    /// Full screen: the top edge at the screen's; otherwise lowered by the banner's height.
    void SetScreenSize(bool fullScreen);
    /// The banner's height in canvas units at the display's density.
    float BannerOffset() const;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    bool isFullScreen_ = true;
};

}  // namespace vora

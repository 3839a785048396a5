#pragma once
// The bar above the menus that holds the currency counter; slides up out of view when hidden.
#include "framework/views/scene_view.hpp"

namespace vora {

/// The top bar.
class TopBar : public SceneView {
public:
    static constexpr float kHiddenY = 1000.0f;
    static constexpr float kDuration = 0.4f;

    void SetVisible(bool visible);
    bool IsVisible() const { return visible_; }

protected:
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    bool visible_ = true;
};

}  // namespace vora

#pragma once
// The loaded level's name in the heads-up display ("1-5").
#include <string>

#include "framework/views/scene_view.hpp"

namespace vora {

class UiText;

/// Shows a text on its own text element.
class LevelNumberView : public SceneView {
public:
    /// The object's own text, found when the view is created.
    UiText* text = nullptr;

    void SetText(const std::string& value);

protected:
    void Awake() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora

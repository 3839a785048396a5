#pragma once
// The caption of a tutorial level: one short line naming the level's idea on its plate, faded in
// (the object's canvas group) when the level shows and out when another level loads.
#include <string>

#include "framework/views/scene_view.hpp"

namespace vora {

class CanvasGroup;
class UiText;

/// Shows one caption at a time.
class TutorialCaptionView : public SceneView {
public:
    static constexpr float kFadeSeconds = 0.3f;

    UiText* text = nullptr;

    /// Shows the text of the caption's localization key and fades it in.
    void Show(const std::string& captionKey);
    /// Fades the caption out.
    void Hide();
    /// Whether a caption is shown or fading in.
    bool Shown() const { return shown_; }

protected:
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    void FadeTo(float alpha);

    bool shown_ = false;
};

}  // namespace vora

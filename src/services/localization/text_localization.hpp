#pragma once
// Localizes the text element on its object: whenever the element's text changes (or the key set
// through SetKey), the text becomes the current language's text of that key. A text that is no key
// stays as it is. In a right-to-left language the element lays its text out right to left, and a
// text authored left-aligned is right-aligned (and the other way round).
//
//   UiText& title = AddLabel(object, "result.wellDone", 84, palette.cta);
//   object.AddComponent<TextLocalization>();
#include <string>
#include <vector>

#include "engine/render/text_style.hpp"
#include "framework/views/scene_view.hpp"
#include "services/localization/localization_model.hpp"

namespace vora {

class UiText;

/// The text element's localizer.
class TextLocalization : public SceneView {
public:
    /// Look `key` up instead of the element's text.
    bool useKey = false;
    std::string key;
    /// Filled into "{0}", "{1}", ... of the looked-up text.
    std::vector<std::string> arguments;

    /// Injected when the context has localization (screens built alone show their keys).
    LocalizationModel* localizationModel = nullptr;
    template <class InjectionVisitorT>
    void Inject(InjectionVisitorT& visitor) {
        localizationModel = visitor.Container().template TryGet<LocalizationModel>();
    }

    /// The element on the same object (taken when the view is created).
    UiText* textField = nullptr;
    std::string lastHandledText;

    /// The element's text.
    const std::string& Text() const;
    void SetText(std::string text);
    /// Shows the text of `key` with its arguments from now on.
    void SetKey(std::string newKey, std::vector<std::string> newArguments = {});

    /// Translates a changed text now (also done every frame).
    void Refresh();

protected:
    void Awake() override;
    // A label woken before the context attached its views gets the model later; shown again, it is
    // translated before it is drawn.
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    // Views write their texts during Update too: a text written there is translated before drawing.
    void LateUpdate() override { Refresh(); }
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    TextAlign authoredAlignment_ = TextAlign::Left;
    bool keyChanged_ = false;
};

}  // namespace vora

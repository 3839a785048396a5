/*
 * Keeps a text element translated by calling Refresh on waking, on enabling and in each frame.
 * lastHandledText remembers the result of the last pass, so an unchanged element costs one string
 * comparison. A different text was written since then and is looked up, or replaced by the key's
 * text when useKey is set.
 */
#include "services/localization/text_localization.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {
namespace {

const std::string kNoText;

TextAlign Mirrored(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TextAlign::Right;
        case TextAlign::Right:
            return TextAlign::Left;
        case TextAlign::Center:
            break;
    }
    return TextAlign::Center;
}

}  // namespace

void TextLocalization::Awake() {
    textField = Object().GetComponent<UiText>();
    // Saved before the first Refresh, which overwrites the element's alignment.
    if (textField) authoredAlignment_ = textField->alignment;
    SceneView::Awake();
    Refresh();
}

const std::string& TextLocalization::Text() const {
    return textField ? textField->text : kNoText;
}

void TextLocalization::SetText(std::string text) {
    if (textField) textField->text = std::move(text);
}

void TextLocalization::SetKey(std::string newKey, std::vector<std::string> newArguments) {
    useKey = true;
    key = std::move(newKey);
    arguments = std::move(newArguments);
    // A new key or new arguments leave the element's text as it was, so the comparison in Refresh
    // would miss them without this flag.
    keyChanged_ = true;
    Refresh();
}

void TextLocalization::Refresh() {
    if (!textField || !localizationModel) return;
    if (!keyChanged_ && textField->text == lastHandledText) return;
    keyChanged_ = false;
    const std::string& current = textField->text;
    const std::string& lookup = useKey ? key : current;
    // An empty text (a view fills it in later) is no key.
    std::string text =
        lookup.empty() ? current : localizationModel->GetString(lookup, useKey ? lookup : current);
    if (!arguments.empty()) text = LocalizationModel::Format(std::move(text), arguments);
    const bool rtl = localizationModel->IsRightToLeft();
    textField->rightToLeft = rtl;
    // Mirroring starts from the authored alignment, so repeated passes do not flip it back and
    // forth.
    textField->alignment = rtl ? Mirrored(authoredAlignment_) : authoredAlignment_;
    textField->text = std::move(text);
    lastHandledText = textField->text;
}

}  // namespace vora

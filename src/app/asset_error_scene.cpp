/*
 * Builds the one-scene fallback that tells the player why the game cannot run. The caller picks
 * the texts, built-in English or the string table's, and hands them over with the reason. The
 * scene builder is registered under a fixed name and then loaded, so the canvas comes into being
 * when the scene manager runs the builder. A game already under way first has its objects marked
 * for destruction, then takes the same path.
 */
#include "app/asset_error_scene.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "services/localization/localization_config.hpp"

namespace vora {
namespace {

constexpr Color kBackground{32, 26, 40, 255};
constexpr Color kTitleColour{255, 214, 102, 255};
constexpr Color kTextColour{235, 235, 240, 255};
constexpr float kMargin = 90.0f;
// Counted in bytes, not letters, after control bytes have been escaped.
constexpr std::size_t kMaxReasonLength = 240;

/// Ends a headless run that nothing else ends, once the screen has been drawn.
class EndHeadlessRun : public Behaviour {
public:
    explicit EndHeadlessRun(Application& app) : app_(app) {}

protected:
    void Update() override {
        // The first Update only counts; the second quits with code 1, which leaves one whole frame
        // for drawing.
        if (++frames_ > 1) app_.Quit(1);
    }

private:
    Application& app_;
    int frames_ = 0;
};

UiText& AddText(SceneObject& canvas, const std::string& name, const std::string& text, Vec2 anchorMin,
                Vec2 anchorMax, float fontSize, Color colour) {
    SceneObject& object = AddRect(canvas, name, anchorMin, anchorMax, {kMargin, 0}, {-kMargin, 0}).Object();
    UiText& label = object.AddComponent<UiText>(text);
    label.fontSize = fontSize;
    label.color = colour;
    label.alignment = TextAlign::Center;
    label.verticalAlignment = VerticalAlign::Middle;
    label.wrap = true;
    return label;
}

// The reason as the screen shows it: printable and short enough to fit under the advice.
std::string Shortened(const std::string& reason) {
    std::string text = EscapeControlBytes(reason);
    if (text.size() <= kMaxReasonLength) return text;
    // text[end] is the first byte cut off. If it continues a UTF-8 letter, end steps back to that
    // letter's first byte: a three-byte letter at bytes 239 to 241 gives end 239, so the letter is
    // dropped whole.
    std::size_t end = kMaxReasonLength;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole letters
    return text.substr(0, end) + "...";
    return text;
}

}  // namespace

AssetErrorTexts LocalizedAssetErrorTexts(const Resources& resources, const Language& language) {
    AssetErrorTexts texts;
    const Loaded<Json> json = resources.LoadJson("config/LocalizationConfig.json");
    // Each early return hands back the defaults of AssetErrorTexts, so a broken table still leaves
    // a readable screen.
    if (!json) return texts;
    LocalizationConfig tables;
    try {
        tables.ReadJson(*json);
    } catch (const Json::exception&) {
        return texts;
    }
    const LanguageData* data = tables.GetLanguageData(language);
    if (!data) data = tables.GetLanguageData(Language::EN);
    if (!data) return texts;
    // An empty entry counts as a missing one and keeps the default.
    if (const std::string* title = data->Find("error.assets.title"); title && !title->empty())
        texts.title = *title;
    if (const std::string* advice = data->Find("error.assets.advice"); advice && !advice->empty())
        texts.advice = *advice;
    // Taken from the table in use, not the requested language, so a fall back to English also
    // reads left to right.
    texts.rightToLeft = data->language.IsRightToLeft();
    return texts;
}

void ShowAssetError(Application& app, const std::string& reason, const AssetErrorTexts& texts) {
    Log::Error("[Assets] Nothing can be played: " + reason);
    Engine& engine = app.GetEngine();
    // The reason and texts are captured by value because the builder can run after this call has
    // returned; app is held by reference and must still exist then.
    engine.Scenes().RegisterScene(kAssetErrorScene, [&app, reason, texts](SceneManager& scenes) {
        SceneObject& canvas = scenes.CreateObject("AssetErrorCanvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        AddStretched(canvas, "Background").Object().AddComponent<UiImage>().color = kBackground;
        AddText(canvas, "Title", texts.title, {0, 0.62f}, {1, 0.72f}, 72.0f, kTitleColour).rightToLeft =
            texts.rightToLeft;
        AddText(canvas, "Advice", texts.advice, {0, 0.48f}, {1, 0.6f}, 52.0f, kTextColour).rightToLeft =
            texts.rightToLeft;
        AddText(canvas, "Reason", Shortened(reason), {0, 0.2f}, {1, 0.46f}, 36.0f, kTextColour);
        const ApplicationOptions& options = app.Options();
        // A frame limit or a script ends the run by itself, and quitting here would cut it short.
        if (app.IsHeadless() && options.frames == 0 && options.script.empty())
            canvas.AddComponent<EndHeadlessRun>(app);
    });
    engine.Scenes().LoadSceneAsync(kAssetErrorScene);
    // Headless runs are tests and tools: a game that cannot start must not report success.
    if (app.IsHeadless()) app.SetExitCode(1);
}

void ReplaceGameWithAssetError(Application& app, const std::string& reason, const AssetErrorTexts& texts) {
    SceneManager& scenes = app.GetEngine().Scenes();
    // Roots are enough, as children go with their parent. This comes before the error scene is
    // requested, so its canvas is not among the objects marked.
    for (SceneObject* object : scenes.Objects())
        if (!object->Parent()) scenes.Destroy(*object);
    ShowAssetError(app, reason, texts);
}

}  // namespace vora

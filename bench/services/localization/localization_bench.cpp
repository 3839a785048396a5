// Localization costs: one text lookup in the shipped tables, and the frame cost of 100 localized
// texts on screen when none of them changed (each compares its text with the last one handled).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/font_chain.hpp"
#include "engine/render/text_shaper.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/ui_text.hpp"
#include "services/localization/text_localization.hpp"

namespace vora {
namespace {

class FixedLanguage : public ILanguageProvider {
public:
    explicit FixedLanguage(Language value) : language(std::move(value)) {}
    Language GetCurrentLanguage() const override { return language; }
    Language language;
};

std::unique_ptr<LocalizationConfig> ShippedTables() {
    auto config = std::make_unique<LocalizationConfig>();
    config->ReadJson(*Resources(VORA_ASSETS_DIR).LoadJson("config/LocalizationConfig.json"));
    return config;
}

const char* const kCodes[] = {"en", "ar", "zh-cn"};

// The last table of the list and its last key are the slowest lookups of the linear search.
void BM_TextLookup(benchmark::State& state) {
    const auto config = ShippedTables();
    FixedLanguage provider(Language::FromCode(kCodes[state.range(0)]));
    LocalizationModel model;
    model.languageProvider = &provider;
    model.config = config.get();
    const std::string key = config->languages.front().idsList.back().key;
    for (auto _ : state) benchmark::DoNotOptimize(model.GetString(key));
    state.SetLabel(std::string(kCodes[state.range(0)]) + ", last key");
}
BENCHMARK(BM_TextLookup)->ArgName("language")->Arg(0)->Arg(1)->Arg(2);

// One frame of the engine with 100 texts, localized (arg 1) or plain (arg 0), none changing: the
// difference is the localization's share of the frame.
void BM_FrameWith100Texts(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const auto config = ShippedTables();
    FixedLanguage provider(Language::AR);
    LocalizationModel model;
    model.languageProvider = &provider;
    model.config = config.get();
    ManualClock clock;
    Engine engine(clock);
    const auto& keys = config->languages.front().idsList;
    for (int i = 0; i < 100; ++i) {
        SceneObject& object = engine.Scenes().CreateObject("Text");
        object.AddComponent<UiText>(keys[static_cast<std::size_t>(i) % keys.size()].key);
        if (state.range(0)) object.AddComponent<TextLocalization>().localizationModel = &model;
    }
    for (int i = 0; i < 3; ++i) engine.Loop().RunFrame();
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        engine.Loop().RunFrame();
    }
    state.SetLabel(state.range(0) ? "100 localized texts" : "100 plain texts");
}
BENCHMARK(BM_FrameWith100Texts)->ArgName("localized")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first text of a script on a fresh font chain: the chain finds its fonts and opens the ones
// the text needs (the CJK collection only for Chinese, Japanese or Korean), then lays it out.
void BM_FirstTextOfAScript(benchmark::State& state) {
    static const char* const kTexts[] = {"Well done!", "\u3088\u304F\u3067\u304D\u307E\u3057\u305F\uFF01",
                                         "\u0623\u062D\u0633\u0646\u062A!"};
    static const char* const kLabels[] = {"Latin", "Japanese", "Arabic"};
    TextStyle style;
    style.pixelSize = 84;
    for (auto _ : state) {
        auto fonts = FontChain::System();
        TextShaper shaper(*fonts);
        benchmark::DoNotOptimize(shaper.Layout(kTexts[state.range(0)], style).width);
    }
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_FirstTextOfAScript)->ArgName("script")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vora

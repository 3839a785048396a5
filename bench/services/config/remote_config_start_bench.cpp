// What the stored remote answer costs a start: the client reads it from the store, then the
// remote configs apply their values. stored:0 nothing stored, 1 a normal answer, 2 an answer
// of 200,000 keys (3.4 MB), 3 an answer of 60,000 keys within the size limit (1 MB),
// 4 a config value of 60,000 members within the size limit.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/null_web_client.hpp"
#include "engine/platform/preferences_store.hpp"
#include "services/config/abstract_config.hpp"
#include "services/config/remote_config_client.hpp"

namespace vora {
namespace {

class BenchConfig : public AbstractConfig {
public:
    int price = 50;
    std::vector<int> prizes{1, 2, 3};
    VORA_CONFIG(BenchConfig, price, prizes)
};

std::string WideObject(int members, const char* value) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + value;
    return text + "}";
}

std::string StoredAnswer(int kind) {
    switch (kind) {
        case 1:
            return Json({{"BenchConfig", R"({"price": 40})"}, {"ABGroup", "B"}}).dump();
        case 2:
            return WideObject(200000, "\"v\"");
        case 3:
            return WideObject(60000, "\"v\"");
        case 4:
            return Json({{"BenchConfig", WideObject(60000, "0")}, {"ABGroup", "B"}}).dump();
        default:
            return {};
    }
}

void BM_RemoteConfigStart(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    PreferencesStore store = PreferencesStore::InMemory();
    if (const std::string stored = StoredAnswer(static_cast<int>(state.range(0))); !stored.empty())
        store.SetString(RemoteConfigClient::kValuesKey, stored);
    auto web = std::make_shared<NullWebClient>();
    for (auto _ : state) {
        RemoteConfigClient client("https://config.invalid/values", web, &store);
        BenchConfig config;
        const RemoteConfigValue value = client.GetValue("BenchConfig");
        try {
            config.ApplyJson(value.value);
        } catch (const std::exception&) {
            // Refused values are logged by the service; the asset keeps its own.
        }
        benchmark::DoNotOptimize(config.price);
    }
}
BENCHMARK(BM_RemoteConfigStart)->ArgName("stored")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vora

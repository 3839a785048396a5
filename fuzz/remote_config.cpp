// The remote-configuration answer (services/config): the body of a 200 answer activated by
// the client, kept in the preferences store, read back by the next run's client and applied
// to every remote config class.
#include <memory>
#include <string>

#include "engine/platform/preferences_store.hpp"
#include "engine/platform/web_client.hpp"
#include "fuzz_harness.hpp"
#include "game_configs.hpp"
#include "services/config/remote_config_service.hpp"

namespace vora::fuzz {
namespace {

/// Answers every request with status 200 and the fuzz input, at the next Poll().
class AnswerWebClient : public WebClient {
public:
    std::string body;

    std::string_view DriverName() const override { return "fuzz-answer"; }
    std::shared_ptr<WebOperation> Send(WebRequest, WebCallback onDone) override {
        pending_ = std::make_shared<WebOperation>(++id_, std::move(onDone));
        return pending_;
    }
    void Poll() override {
        if (!pending_) return;
        auto operation = std::move(pending_);
        WebResponse response;
        response.outcome = WebOutcome::Success;
        response.status = 200;
        response.body = body;
        operation->Complete(std::move(response));
    }
    size_t PendingCount() const override { return pending_ ? 1 : 0; }

private:
    std::shared_ptr<WebOperation> pending_;
    uint64_t id_ = 0;
};

}  // namespace

VORA_FUZZ_HARNESS(remote_config) {
    static PreferencesStore store = PreferencesStore::InMemory();
    store.DeleteKey(RemoteConfigClient::kValuesKey);
    store.DeleteKey(RemoteConfigClient::kLastFetchKey);

    auto web = std::make_shared<AnswerWebClient>();
    web->body = std::string(input);
    RemoteConfigSettings settings;
    settings.endpoint = "https://config.invalid/values";
    RemoteConfigService service(settings,
                                std::make_unique<RemoteConfigClient>(settings.endpoint, web, &store));
    bool done = false;
    RemoteFetchResult result;
    service.Client().FetchAndActivate([&](const RemoteFetchResult& r) {
        done = true;
        result = r;
    });
    service.Client().Poll();
    if (!done) Fail("the fetch never finished");
    if (result.succeeded == !result.error.empty()) Fail("a fetch both failed and succeeded");

    // The next run starts from what this one kept.
    RemoteConfigClient next(settings.endpoint, nullptr, &store);
    if (next.ActiveValues() != service.Client().ActiveValues()) Fail("kept values read back differently");

    static const Resources resources;
    for (int index = 0; index < kGameConfigCount; ++index) {
        auto config = MakeGameConfig(index);
        config->ReadJson(Json{{"isRemote", true}});
        config->OnLoaded();
        service.TryApplyRemote(config.get());
        UseConfig(*config, resources);
    }
}

}  // namespace vora::fuzz

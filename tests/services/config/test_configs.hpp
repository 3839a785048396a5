/*
 * Gives config tests three small AbstractConfig types and a remote service whose answers the test
 * sets by hand. RegisterTestConfigs adds the types to a registry; the test then stores JSON text
 * in the fake under a ConfigID. TryApplyRemote passes that text to the config's ApplyJson, and
 * GetValue reads the same map. The fake never fires onChanged or calls check itself, so a test
 * that needs either has to do it through the public members.
 */
#pragma once
// Small config classes and a scriptable remote service for the config tests.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/config/abstract_config.hpp"
#include "services/config/config_registry.hpp"
#include "services/config/iremote_config_service.hpp"

namespace vora::testing {

struct PrizeSlot {
    std::string name;
    int weight = 1;
    VORA_JSON(PrizeSlot, name, weight)
};

class SpinTestConfig : public AbstractConfig {
public:
    int price = 50;
    std::vector<PrizeSlot> slots;
    std::string title = "Spin";
    // An empty string means the values are fine: a price of 0 passes, while -1 returns the
    // message.
    std::string CheckValues() const override { return price < 0 ? "price is below 0" : ""; }
    VORA_CONFIG(SpinTestConfig, price, slots, title)
};

class ColorsTestConfig : public AbstractConfig {
public:
    std::string accent = "#ffffff";
    float speed = 1.0f;
    VORA_CONFIG(ColorsTestConfig, accent, speed)
};

class NotesTestConfig : public AbstractConfig {
public:
    int count = 3;
    VORA_CONFIG(NotesTestConfig, count)
};

inline void RegisterTestConfigs(ConfigRegistry& registry) {
    registry.Register<SpinTestConfig>();
    registry.Register<ColorsTestConfig>();
    registry.Register<NotesTestConfig>();
}

/// A remote service answering from a map of key to JSON text.
class FakeRemoteConfigService : public IRemoteConfigService {
public:
    // std::less<> lets GetValue search with its string_view directly, without building a
    // std::string first.
    std::map<std::string, std::string, std::less<>> values;
    int initCalls = 0;
    std::vector<std::string> applied;  // ConfigIDs passed to TryApplyRemote, remote or not

    Signal<>& OnChanged() override { return onChanged; }
    void Init() override { ++initCalls; }
    void TryApplyRemote(AbstractConfig* config) override {
        if (!config) return;
        applied.push_back(config->ConfigID());
        if (!config->IsRemote()) return;
        auto it = values.find(config->ConfigID());
        // A key with no entry leaves the config's current values untouched.
        if (it != values.end()) config->ApplyJson(it->second);
    }
    RemoteConfigValue GetValue(std::string_view key) const override {
        auto it = values.find(key);
        return it == values.end() ? RemoteConfigValue{}
                                  : RemoteConfigValue{it->second, RemoteValueSource::Remote};
    }
    void Update(float) override {}
    void SetValueCheck(RemoteValueCheck c) override { check = std::move(c); }

    Signal<> onChanged;
    RemoteValueCheck check;
};

}  // namespace vora::testing

#pragma once
// The config assets of the game, one in use per config class. Init() loads the
// asset "config/<ClassName>.json" of every registered class, applies remote values
// to those marked remote, and dispatches ConfigChangedSignal. When the remote
// service activates new values, Update() re-applies them to one asset per frame and
// dispatches ConfigChangedSignal after the last. Overrides given for the run
// (ConfigOverrides) are applied after the remote values each time.
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/resources.hpp"
#include "services/config/abstract_config.hpp"
#include "services/config/config_changed_signal.hpp"
#include "services/config/config_overrides.hpp"
#include "services/config/config_registry.hpp"
#include "services/config/iremote_config_service.hpp"

namespace vora {

/// Loads, holds and re-applies the config assets.
class ConfigModel {
public:
    /// Folder of the config assets under the resource root.
    static constexpr const char* kAssetFolder = "config";

    IRemoteConfigService* remoteConfigService = nullptr;
    ConfigChangedSignal* configChanged = nullptr;
    ConfigRegistry* configRegistry = nullptr;
    VORA_INJECT(remoteConfigService, configChanged, configRegistry)

    /// Where the assets are read from (by default the game's assets folder).
    void SetResources(Resources resources) { resources_ = std::move(resources); }
    /// Values that stand over the assets and the remote values for the whole run; before Init().
    void SetOverrides(ConfigOverrides overrides) { overrides_ = std::move(overrides); }

    /// Starts the remote service, loads every asset, applies remote values, dispatches the signal.
    /// Runs once; later calls are ignored, since the container holds the loaded assets.
    void Init();

    /// The asset in use for exactly class T; nullptr, with an error logged, when there is none.
    template <class T>
    T* GetConfig() const;
    /// A new list of the assets in use, one per class, in the order their classes were first loaded.
    std::vector<AbstractConfig*> GetAllConfigs() const;
    /// Every loaded asset in load order, those not in use included.
    const std::vector<std::unique_ptr<AbstractConfig>>& Configs() const { return configs_; }

    /// One frame: re-applies the next asset after a remote change, then advances the service.
    /// The frame loop calls it once a frame on the main thread.
    void Update(float deltaSeconds);
    /// True while a re-application after a remote change is under way.
    bool IsReapplying() const { return reapplying_; }

private:
    void OnRemoteChanged();
    std::unique_ptr<AbstractConfig> LoadAsset(const ConfigType& type) const;
    /// Why a fetched remote value cannot be applied to the remote asset it names, or empty.
    std::string CheckRemoteValue(const std::string& key, const std::string& value) const;
    AbstractConfig* Find(std::type_index type) const;
    /// Applies the run's override of the config's id, if there is one.
    void ApplyOverride(AbstractConfig& config) const;

    Resources resources_;
    ConfigOverrides overrides_;
    std::vector<std::unique_ptr<AbstractConfig>> configs_;
    /// Class to asset in use, in the order classes were first stored.
    std::vector<std::pair<std::type_index, AbstractConfig*>> configMap_;
    Connection remoteChanged_;
    bool initialized_ = false;
    bool reapplying_ = false;
    std::size_t nextToApply_ = 0;
};

template <class T>
T* ConfigModel::GetConfig() const {
    AbstractConfig* config = Find(typeid(T));
    if (!config) {
        Log::Error(std::string("Config of type: ") + T::kConfigClassName + " not found.");
        return nullptr;
    }
    return dynamic_cast<T*>(config);
}

}  // namespace vora

/*
 * Builds the list of configs at start-up and keeps their values current afterwards. Init layers
 * the values of each config: the asset file or a placeholder first, then the remote value, then
 * the run's override. A remote change only sets a flag and an index; Update then walks configs_
 * one entry a frame and signals once at the end. configs_ owns the objects, while configMap_
 * points into it.
 */
#include "services/config/config_model.hpp"

#include <string>

#include "engine/core/error.hpp"

namespace vora {

void ConfigModel::Init() {
    if (!remoteConfigService || !configChanged || !configRegistry)
        throw GeneralError("ConfigModel is used before it was injected");
    if (initialized_) {
        Log::Warning("[Config] The config model is already initialised.");
        return;
    }
    initialized_ = true;
    remoteChanged_ = remoteConfigService->OnChanged().AddListener([this] { OnRemoteChanged(); });
    // Listener and value check are in place before the service's Init, so a change it raises while
    // starting is not missed.
    remoteConfigService->SetValueCheck(
        [this](const std::string& key, const std::string& value) { return CheckRemoteValue(key, value); });
    remoteConfigService->Init();

    configs_.clear();
    configMap_.clear();
    // LoadAsset returns an object even on failure, so configs_ keeps the order and length of
    // Types(), which CheckRemoteValue relies on to pair them by index.
    for (const ConfigType& type : configRegistry->Types()) configs_.push_back(LoadAsset(type));

    for (const auto& config : configs_) {
        // Values activated in an earlier run apply here.
        if (config->IsRemote()) remoteConfigService->TryApplyRemote(config.get());
        ApplyOverride(*config);
        const AbstractConfig& loaded = *config;
        // Through a reference to the polymorphic base, typeid yields the concrete class, matching
        // the typeid(T) that GetConfig searches for.
        const std::type_index type = typeid(loaded);
        auto it = configMap_.begin();
        while (it != configMap_.end() && it->first != type) ++it;
        if (it == configMap_.end()) {
            // The first asset of a class stays in use; a later one takes its place only if the
            // first is a placeholder.
            configMap_.emplace_back(type, config.get());
        } else if (it->second->IsPlaceholder()) {
            it->second = config.get();
        }
    }
    // An override naming no config is an operator's typo: said once, loudly.
    for (const auto& [id, value] : overrides_.values) {
        bool known = false;
        for (const auto& config : configs_) known = known || config->ConfigID() == id;
        if (!known) Log::Error("[Config] The override names no config: '" + id + "'.");
    }
    configChanged->Dispatch();
}

void ConfigModel::ApplyOverride(AbstractConfig& config) const {
    const auto found = overrides_.values.find(config.ConfigID());
    if (found == overrides_.values.end()) return;
    try {
        config.ApplyJson(found->second);
    } catch (const ArgumentError& e) {
        // ApplyJson has put the old values back before throwing, so the config keeps its asset and
        // remote values and start-up goes on.
        Log::Error("[Config] The override of '" + config.ConfigID() + "' does not fit " + config.ClassName() +
                   " and was not applied: " + e.what());
    }
}

std::unique_ptr<AbstractConfig> ConfigModel::LoadAsset(const ConfigType& type) const {
    const std::string name = std::string(kAssetFolder) + "/" + type.name + ".json";
    if (!resources_.Exists(name)) {
        Log::Warning("[Config] No config asset " + name + "; " + type.name + " uses its defaults.");
        return ConfigRegistry::MakePlaceholder(type);
    }
    Loaded<Json> json = resources_.LoadJson(name);
    if (!json) {
        Log::Error("[Config] Config asset " + name + " could not be read: " + json.error + ".");
        return ConfigRegistry::MakePlaceholder(type);
    }
    std::unique_ptr<AbstractConfig> config = type.create();
    try {
        config->ReadJson(*json);
    } catch (const Json::exception& e) {
        Log::Error("[Config] Config asset " + name + " does not fit " + type.name + ": " + e.what());
        return ConfigRegistry::MakePlaceholder(type);
    }
    // Must precede any remote or override lookup, as both go by ConfigID, which may still be empty
    // here.
    config->OnLoaded();
    return config;
}

std::string ConfigModel::CheckRemoteValue(const std::string& key, const std::string& value) const {
    const auto& types = configRegistry->Types();
    for (size_t i = 0; i < configs_.size() && i < types.size(); ++i) {
        const AbstractConfig& config = *configs_[i];
        if (!config.IsRemote() || config.ConfigID() != key) continue;
        // Tried on a copy of the asset, so the asset in use changes only when the answer is kept.
        std::unique_ptr<AbstractConfig> trial = types[i].create();
        try {
            // The trial starts from the current values, so text naming only some fields is judged
            // together with the fields it leaves out.
            trial->ReadJson(config.WriteJson());
            trial->ApplyJson(value);
        } catch (const std::exception& e) {
            return "The value of '" + key + "' does not fit " + config.ClassName() + ": " + e.what();
        }
    }
    return {};
}

AbstractConfig* ConfigModel::Find(std::type_index type) const {
    for (const auto& [stored, config] : configMap_)
        if (stored == type) return config;
    return nullptr;
}

std::vector<AbstractConfig*> ConfigModel::GetAllConfigs() const {
    std::vector<AbstractConfig*> all;
    all.reserve(configMap_.size());
    for (const auto& entry : configMap_) all.push_back(entry.second);
    return all;
}

void ConfigModel::OnRemoteChanged() {
    // A change during a walk starts it over, so every asset ends with the newest values
    // and one signal follows.
    reapplying_ = true;
    // With three configs and two already done, a new change resets the index from 2 to 0: the next
    // three frames apply all three, and the fourth dispatches the signal.
    nextToApply_ = 0;
}

void ConfigModel::Update(float deltaSeconds) {
    if (reapplying_) {
        if (nextToApply_ < configs_.size()) {
            AbstractConfig& config = *configs_[nextToApply_++];
            remoteConfigService->TryApplyRemote(&config);
            // The remote value may have just overwritten overridden fields, so the override goes
            // on again.
            ApplyOverride(config);
        } else {
            // Cleared before dispatching, so a change raised by a listener starts a new walk
            // instead of being wiped out.
            reapplying_ = false;
            configChanged->Dispatch();
        }
    }
    // Comes last, so a change raised in here is first applied on the next frame.
    if (remoteConfigService) remoteConfigService->Update(deltaSeconds);
}

}  // namespace vora

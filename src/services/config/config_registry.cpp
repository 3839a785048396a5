/*
 * Finds config classes by exact type with a linear scan and builds placeholder assets through each
 * class's own factory.
 */
#include "services/config/config_registry.hpp"

namespace vora {

const ConfigType* ConfigRegistry::Find(std::type_index type) const {
    for (const ConfigType& entry : types_)
        if (entry.type == type) return &entry;
    return nullptr;
}

std::unique_ptr<AbstractConfig> ConfigRegistry::MakePlaceholder(const ConfigType& type) {
    std::unique_ptr<AbstractConfig> config = type.create();
    // Set before OnLoaded, so that hook can already tell a placeholder from a loaded asset.
    config->isPlaceholder = true;
    config->OnLoaded();
    return config;
}

}  // namespace vora

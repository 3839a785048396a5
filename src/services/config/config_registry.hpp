#pragma once
// The config classes of the game. Each feature registers its config class in its
// module's MapBindings, one line, before the config model loads the assets:
//
//   GetInstance<ConfigRegistry>().Register<EconomyConfig>();
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/injector.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

/// One registered config class.
struct ConfigType {
    /// The class name: the asset's file name and the default remote key.
    std::string name;
    std::type_index type;
    /// A new asset with the class's constructor defaults.
    std::function<std::unique_ptr<AbstractConfig>()> create;
    /// Binds an asset of this class into the container under its exact class.
    std::function<void(Injector&, AbstractConfig&)> bind;
};

/// The registered config classes, in registration order.
class ConfigRegistry {
public:
    /// Adds config class T; registering a class again changes nothing.
    template <class T>
    void Register();

    const std::vector<ConfigType>& Types() const { return types_; }
    /// The class registered for exactly this type, or nullptr.
    const ConfigType* Find(std::type_index type) const;

    /// A stand-in asset of the class with its constructor defaults.
    static std::unique_ptr<AbstractConfig> MakePlaceholder(const ConfigType& type);

private:
    std::vector<ConfigType> types_;
};

template <class T>
void ConfigRegistry::Register() {
    static_assert(std::is_base_of_v<AbstractConfig, T>, "a config class derives from AbstractConfig");
    static_assert(std::is_default_constructible_v<T>, "a config class needs a parameterless constructor");
    if (Find(typeid(T))) return;
    types_.push_back(ConfigType{
        T::kConfigClassName,
        typeid(T),
        [] { return std::unique_ptr<AbstractConfig>(std::make_unique<T>()); },
        [](Injector& injector, AbstractConfig& config) {
            injector.Bind<T>().ToValue(static_cast<T&>(config));
        },
    });
}

}  // namespace vora

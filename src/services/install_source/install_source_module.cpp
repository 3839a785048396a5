/*
 * Wires the install source and country services into the injector as singletons and sets the
 * install source decision going.
 */
#include "services/install_source/install_source_module.hpp"

#include "services/config/config_registry.hpp"
#include "services/geo/geo.hpp"
#include "services/geo/geo_config.hpp"
#include "services/install_source/install_source_model.hpp"
#include "services/install_source/install_source_signals.hpp"

namespace vora {

void InstallSourceModule::MapBindings() {
    // The registry is fetched here, not bound, so it has to be available before this module maps
    // its bindings.
    GetInstance<ConfigRegistry>().Register<GeoConfig>();
    injectionBinder->Bind<InstallSourceSetSignal>().ToSingleton();
    injectionBinder->Bind<InstallSourceModel>().ToSingleton();
    injectionBinder->Bind<Geo>().ToSingleton();
}

void InstallSourceModule::Initialize() {
    GetInstance<InstallSourceModel>().Initialize();
}

}  // namespace vora

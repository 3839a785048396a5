#include "app/stand_ins.hpp"

#include "economy/result/level_spin_offer.hpp"

namespace vora {

void StandInsModule::MapBindings() {
    // The daily spin: the result window offers no level spin.
    injectionBinder->Bind<ILevelSpinOffer>().To<NoLevelSpinOffer>().ToSingleton();
}

}  // namespace vora

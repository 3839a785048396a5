#include "app/stand_ins.hpp"

#include "economy/result/star_reward_rate.hpp"
#include "progression/packs/pack_unlock_policy.hpp"

namespace vora {

void StandInsModule::MapBindings() {
    // The pack economy: every pack unlocks with progression, a star pays a fixed amount.
    injectionBinder->Bind<IPackUnlockPolicy>().To<ProgressionUnlocksEveryPack>().ToSingleton();
    injectionBinder->Bind<IStarRewardRate>().To<FixedStarRewardRate>().ToSingleton();
}

}  // namespace vora

#include "app/stand_ins.hpp"

namespace vora {

void StandInsModule::MapBindings() {
    // Every seam has its feature now: the pack economy binds the unlock policy and the star rate,
    // the spin answers the result window's level spin itself.
}

}  // namespace vora

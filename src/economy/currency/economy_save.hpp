#pragma once
// The economy's cloud copy: the balance only.
#include "engine/core/json.hpp"

namespace vora {

/// The balance as uploaded to and fetched from a cloud store.
struct EconomySave {
    int coin = 0;

    VORA_JSON(EconomySave, coin)
};

}  // namespace vora

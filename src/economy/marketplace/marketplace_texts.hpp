#pragma once
#include <string_view>

namespace vora::marketplace_keys {

/// The free currency offer's title.
inline constexpr std::string_view kFreeReward = "shop.freeReward";
/// The daily spin offer's title.
inline constexpr std::string_view kDailySpin = "shop.dailySpin";
/// The daily spin button's label while the spin is ready.
inline constexpr std::string_view kSpin = "shop.spin";

}  // namespace vora::marketplace_keys

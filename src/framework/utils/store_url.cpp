/*
 * Appends the identifier unchanged to a fixed prefix; an empty one leaves the bare prefix.
 */
#include "framework/utils/store_url.hpp"

namespace vora {

std::string StoreURL::GetStoreURL(std::string_view bundleID) {
    return "market://details?id=" + std::string(bundleID);
}

}  // namespace vora

#pragma once
#include <string>
#include <string_view>

namespace vora {

struct StoreURL {
    /// The store page address of the application: "market://details?id=" + bundleID.
    static std::string GetStoreURL(std::string_view bundleID);
};

}  // namespace vora

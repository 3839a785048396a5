#pragma once
#include <string>
#include <string_view>

namespace vora {

struct GameName {
    /// The part of the application identifier after its last "."; "Unknown" when that part is empty.
    static std::string FromBundleID(std::string_view bundleID);
};

}  // namespace vora

/*
 * Reads the local UTC offset in force now, giving 0 when the local time cannot be obtained.
 */
#include "services/libring/libring_environment.hpp"

#include <ctime>

namespace vora {

int SystemUtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace vora

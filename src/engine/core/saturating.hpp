#pragma once
// Sums of counts read from files and saves: they stop at the type's limits instead of
// wrapping around.
#include <limits>
#include <type_traits>

namespace vora {

/// a + b, held at the limits of T.
template <typename T>
constexpr T SaturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "for signed integers");
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace vora

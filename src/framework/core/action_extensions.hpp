#pragma once
// Null-safe calls of plain callbacks: a callback that is not set is skipped. Works on
// single callbacks (std::function, function pointers) and on callback lists that
// report Empty() (Signal and other lists).
#include <concepts>
#include <type_traits>
#include <utility>

namespace vora {

namespace detail {

template <class L>
concept EmptyReporting = requires(const L& list) {
    { list.Empty() } -> std::convertible_to<bool>;
};

}  // namespace detail

/// Tests whether a callback is set.
struct DelegateExtensions {
    template <class L>
    requires detail::EmptyReporting<L>
    static bool IsValid(const L& list) { return !list.Empty(); }
    template <class F>
    requires(!detail::EmptyReporting<F> &&
             std::constructible_from<bool, const F&>) static bool IsValid(const F& callback) {
        return static_cast<bool>(callback);
    }
};

/// Calls a callback of zero to three arguments if it is set.
struct ActionExtensions {
    /// True when the callback was set and has been called.
    template <class L, class... P>
    requires detail::EmptyReporting<std::remove_cvref_t<L>>
    static bool Dispatch(L&& list, P&&... args) {
        static_assert(sizeof...(P) <= 3, "callbacks take at most three arguments");
        const bool listened = DelegateExtensions::IsValid(list);
        // Sent even without listeners, so a dispatch recorder sees what nobody hears.
        list.Dispatch(std::forward<P>(args)...);
        return listened;
    }
    template <class F, class... P>
    requires(!detail::EmptyReporting<std::remove_cvref_t<F>> &&
             std::invocable<F&, P...>) static bool Dispatch(F&& callback, P&&... args) {
        static_assert(sizeof...(P) <= 3, "callbacks take at most three arguments");
        if (!DelegateExtensions::IsValid(callback)) return false;
        callback(std::forward<P>(args)...);
        return true;
    }
};

}  // namespace vora

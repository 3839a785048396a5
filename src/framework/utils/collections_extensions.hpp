#pragma once
// List helpers.
#include <concepts>
#include <optional>
#include <vector>

namespace vora {

/// A type whose DeepClone() gives an independent copy of it.
template <typename T>
concept IDeepCloneable = requires(const T& value) {
    { value.DeepClone() } -> std::convertible_to<T>;
};

struct CollectionsExtensions {
    /// A new list holding each element's own deep clone, in order.
    template <IDeepCloneable T>
    static std::vector<T> DeepClone(const std::vector<T>& list) {
        std::vector<T> clone;
        clone.reserve(list.size());
        for (const T& item : list) clone.push_back(item.DeepClone());
        return clone;
    }
    /// As above; none for none.
    template <IDeepCloneable T>
    static std::optional<std::vector<T>> DeepClone(const std::optional<std::vector<T>>& list) {
        if (!list) return std::nullopt;
        return DeepClone(*list);
    }
};

}  // namespace vora

#pragma once
// An ordered list edited by hand in configuration assets (the level list of a pack).
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/json.hpp"

namespace vora {

/// A list of T with the usual list operations; never read-only.
template <typename T>
class ReorderableArray {
public:
    std::vector<T> array;

    ReorderableArray() = default;
    explicit ReorderableArray(std::vector<T> items) : array(std::move(items)) {}

    /// Bounds-checked element access (std::out_of_range).
    T& operator[](std::size_t index) { return array.at(index); }
    const T& operator[](std::size_t index) const { return array.at(index); }
    std::size_t Count() const { return array.size(); }
    bool IsReadOnly() const { return false; }

    void Add(T item) { array.push_back(std::move(item)); }
    /// Inserts before `index`; index == Count() appends; beyond that is an ArgumentError.
    void Insert(std::size_t index, T item) {
        if (index > array.size()) throw ArgumentError("Insert index is out of range.");
        array.insert(array.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    /// Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        auto it = std::find(array.begin(), array.end(), item);
        if (it == array.end()) return false;
        array.erase(it);
        return true;
    }
    void RemoveAt(std::size_t index) {
        if (index >= array.size()) throw ArgumentError("Remove index is out of range.");
        array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { array.clear(); }
    bool Contains(const T& item) const { return std::find(array.begin(), array.end(), item) != array.end(); }
    /// Index of the first equal item, -1 when absent.
    int IndexOf(const T& item) const {
        auto it = std::find(array.begin(), array.end(), item);
        return it == array.end() ? -1 : static_cast<int>(it - array.begin());
    }
    /// Copies every item into `target` from `index` on, growing it as needed.
    void CopyTo(std::vector<T>& target, std::size_t index) const {
        if (index > target.size()) throw ArgumentError("Copy index is out of range.");
        if (target.size() < index + array.size()) target.resize(index + array.size());
        std::copy(array.begin(), array.end(), target.begin() + static_cast<std::ptrdiff_t>(index));
    }
    std::vector<T> ToArray() const { return array; }
    /// A new list with copies of the items.
    ReorderableArray Clone() const { return ReorderableArray(array); }
    /// Replaces the content with the items of `sequence`.
    template <typename Range>
    void CopyFrom(const Range& sequence) {
        array.assign(std::begin(sequence), std::end(sequence));
    }

    auto begin() { return array.begin(); }
    auto end() { return array.end(); }
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }

    bool operator==(const ReorderableArray&) const = default;

    VORA_JSON(ReorderableArray, array)
};

}  // namespace vora

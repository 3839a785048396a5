/*
 * Keeps sides in insertion order in a fixed array with a count, and converts them to and from a
 * JSON array. The operations that add sides throw when a fifth would be needed. Clearing and
 * shrinking only lower the count, so slots past it can hold old sides; iteration, search and
 * comparison stop at the count. Whether a side is a unit direction or a repeat is left to the
 * callers.
 */
#pragma once
// The open sides of one layer: at most four, kept inline so the energy walks
// touch no extra memory per layer.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/error.hpp"
#include "puzzle/point2d.hpp"

namespace vora {

/// An ordered list of up to four sides with the parts of the vector interface the model uses.
class SideList {
public:
    static constexpr size_t kCapacity = 4;

    SideList() = default;
    SideList(std::initializer_list<Point2D> sides) {
        for (const auto& s : sides) push_back(s);
    }
    SideList(const std::vector<Point2D>& sides) {  // NOLINT: implicit, like the vector it replaces
        for (const auto& s : sides) push_back(s);
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Unlike at(), this does not check the index; the caller keeps it below size().
    const Point2D& operator[](size_t i) const { return sides_[i]; }
    Point2D& operator[](size_t i) { return sides_[i]; }
    const Point2D& at(size_t i) const {
        if (i >= count_) throw GeneralError("Side index out of range");
        return sides_[i];
    }
    const Point2D* begin() const { return sides_.data(); }
    const Point2D* end() const { return sides_.data() + count_; }
    Point2D* begin() { return sides_.data(); }
    Point2D* end() { return sides_.data() + count_; }
    // Needs a non-empty list, since the index is the count minus one.
    const Point2D& back() const { return sides_[count_ - 1]; }

    void push_back(const Point2D& side) {
        if (count_ == kCapacity) throw GeneralError("Connection count per tile exceeded!");
        sides_[count_++] = side;
    }
    void clear() { count_ = 0; }
    /// Shrinks or grows (new sides are zero).
    void resize(size_t n) {
        if (n > kCapacity) throw GeneralError("Connection count per tile exceeded!");
        // Slots past the count may still hold sides from before a clear or shrink, so growing has
        // to overwrite them.
        for (size_t i = count_; i < n; ++i) sides_[i] = Point2D::zero;
        count_ = static_cast<uint8_t>(n);
    }
    bool contains(const Point2D& side) const {
        for (size_t i = 0; i < count_; ++i)
            if (sides_[i] == side) return true;
        return false;
    }

    friend bool operator==(const SideList& a, const SideList& b) {
        // Order matters: {N, E} and {E, N} are not equal.
        if (a.count_ != b.count_) return false;
        for (size_t i = 0; i < a.count_; ++i)
            if (a.sides_[i] != b.sides_[i]) return false;
        return true;
    }
    // The vector is converted first, so one with more than four sides throws and does not simply
    // compare unequal.
    friend bool operator==(const SideList& a, const std::vector<Point2D>& b) { return a == SideList(b); }

    template <typename BasicJsonType>
    friend void to_json(BasicJsonType& j, const SideList& list) {
        j = BasicJsonType::array();
        for (const auto& s : list) j.push_back(s);
    }
    template <typename BasicJsonType>
    friend void from_json(const BasicJsonType& j, SideList& list) {
        // Thrown as the JSON library's own exception types, so code that catches
        // nlohmann::json::exception handles them like other conversion failures.
        if (!j.is_array()) throw nlohmann::json::type_error::create(302, "connections must be an array", &j);
        if (j.size() > kCapacity)
            throw nlohmann::json::other_error::create(501, "a layer has more than four sides", &j);
        // Cleared after both checks, so a value they reject leaves the list as it was.
        list.clear();
        for (const auto& e : j) list.push_back(e.template get<Point2D>());
    }

private:
    std::array<Point2D, kCapacity> sides_{};
    uint8_t count_ = 0;
};

}  // namespace vora

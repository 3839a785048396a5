#pragma once
// An immutable pair with value equality. A level is a Tuple<int,int>:
// (pack index, level index), both from zero. An absent pair is
// std::optional<Tuple>: two absent pairs are equal, absent and present are not.
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace vora {

namespace detail {
template <typename T>
std::string TupleText(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
}  // namespace detail

// GCC 12 reports a false -Wrestrict inside "literal" + std::string (ToString) once optimised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
/// A pair whose parts are set once by the constructor.
template <typename T1, typename T2>
class Tuple {
public:
    Tuple(T1 first, T2 second) : first_(std::move(first)), second_(std::move(second)) {}

    const T1& first() const { return first_; }
    const T2& second() const { return second_; }

    bool Equals(const Tuple& other) const { return *this == other; }
    bool operator==(const Tuple& other) const { return first_ == other.first_ && second_ == other.second_; }
    /// "(first, second)".
    std::string ToString() const {
        return "(" + detail::TupleText(first_) + ", " + detail::TupleText(second_) + ")";
    }
    friend std::ostream& operator<<(std::ostream& out, const Tuple& t) { return out << t.ToString(); }

private:
    T1 first_;
    T2 second_;
};
#pragma GCC diagnostic pop

}  // namespace vora

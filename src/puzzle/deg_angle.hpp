#pragma once
// An angle in degrees, always trimmed into range when set.
#include "puzzle/point2d.hpp"

namespace vora {

/// Angle in degrees; negative angles trim to (0, 360], others to [0, 360).
class DegAngle {
public:
    explicit DegAngle(float angle) : val_(Trim(angle)) {}

    float val() const { return val_; }
    void set_val(float v) { val_ = Trim(v); }

    bool operator<(const DegAngle& o) const { return val_ < o.val_; }
    bool operator<=(const DegAngle& o) const { return val_ <= o.val_; }
    bool operator>(const DegAngle& o) const { return val_ > o.val_; }
    bool operator>=(const DegAngle& o) const { return val_ >= o.val_; }
    DegAngle operator+(const DegAngle& o) const { return DegAngle(val_ + o.val_); }
    DegAngle operator-(const DegAngle& o) const { return DegAngle(val_ - o.val_); }

    /// a < 0: 360 - fmod(|a|, 360); otherwise fmod(a, 360). Trim(-360) is 360.
    static float Trim(float a);
    /// Clockwise-positive sweep from `from` to `to`.
    static float GetSectionLength(float from, float to);
    /// The angle half-way along the clockwise sweep.
    static float FindCenterAngle(float from, float to);
    /// Angle of a vector clockwise from north: N 0, E 90, S 180, W 270.
    static float GetVectorAngle(Vector2 v);

private:
    float val_;
};

}  // namespace vora

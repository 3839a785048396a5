/*
 * Fixes the behaviour of the integer grid vector and of the angle and number helpers tested beside
 * it. North is +y and east is +x, and the conversions tie vectors to direction enumerators in both
 * directions. Exact conversions refuse a vector that has no enumerator, while quantifying picks a
 * direction for a vector of another length. Two angle conventions meet here, so the angle tests
 * are the place to look before mixing results of the two classes.
 */
#include "puzzle/point2d.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "puzzle/deg_angle.hpp"
#include "puzzle/math_int.hpp"

namespace vora {
namespace {

TEST(Point2D, TextAndArithmetic) {
    EXPECT_EQ(Point2D::zero.ToString(), "(0, 0)");
    EXPECT_EQ(Point2D::minusOne.ToString(), "(-1, -1)");
    EXPECT_EQ(Point2D(3, -1).ToString(), "(3, -1)");
    EXPECT_EQ(Point2D(1, 2) + Point2D(3, 4), Point2D(4, 6));
    EXPECT_EQ(2 * Point2D(1, -2), Point2D(2, -4));
    // Each component is reduced to its sign, so (5, -7) becomes (1, -1). The result is a grid step
    // and not a vector of length one.
    EXPECT_EQ(Point2D(5, -7).Normalize(), Point2D(1, -1));
    // The flag picks the component to negate: true flips y, false flips x.
    EXPECT_EQ(Point2D(2, 3).Symmetrical(true), Point2D(2, -3));
    EXPECT_EQ(Point2D(2, 3).Symmetrical(false), Point2D(-2, 3));
    EXPECT_EQ(std::hash<Point2D>{}(Point2D(4, 9)), std::hash<Point2D>{}(Point2D(4, 9)));
}

TEST(Point2D, SidesAndTheirOpposites) {
    const struct {
        Point2D side, opposite;
        DirectionTetra dir;
    } cases[] = {{Point2D::N, Point2D::S, DirectionTetra::N},
                 {Point2D::E, Point2D::W, DirectionTetra::E},
                 {Point2D::S, Point2D::N, DirectionTetra::S},
                 {Point2D::W, Point2D::E, DirectionTetra::W}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.side.Opposite(), c.opposite);
        EXPECT_EQ(c.side.ToDirection(), c.dir);
        EXPECT_EQ(Point2D::FromDirection(c.dir), c.side);
    }
    // A quarter turn clockwise from west is north.
    const auto turned = static_cast<DirectionTetra>((static_cast<int>(Point2D::W.ToDirection()) + 1) % 4);
    // Adding one and wrapping at four works as a turn because the enumerators are numbered
    // clockwise. Reordering them would break such arithmetic.
    EXPECT_EQ(Point2D::FromDirection(turned), Point2D::N);
}

TEST(Point2D, ConversionFailures) {
    // An unknown value of this enumeration gives the zero vector, whereas the hex enumeration
    // below throws. Callers have to handle both styles.
    EXPECT_EQ(Point2D::FromDirection(static_cast<DirectionTetra>(7)), Point2D::zero);
    try {
        (void)Point2D::NE.ToDirection();
        FAIL();
    } catch (const GeneralError& e) {
        EXPECT_STREQ(e.what(), "Cannot convert this vector to direction!");
    }
    try {
        (void)Point2D(2, 0).ToDirection<DirectionHex>();
        FAIL();
    } catch (const GeneralError& e) {
        EXPECT_STREQ(e.what(), "Cannot convert this vector (2, 0) to direction!");
    }
    EXPECT_THROW(Point2D::FromDirection(static_cast<DirectionHex>(6)), ArgumentError);
    EXPECT_THROW(Point2D::FromDirection(42), ArgumentError);
    // The vector (1, 1) is exactly diagonal and still throws: quantifying does not support this
    // enumeration, although exact conversion to it works in the next test.
    EXPECT_THROW((Point2D::QuantifyVector<DirectionCornerTetra>({0, 0}, {1, 1})), GeneralError);
}

TEST(Point2D, GenericConversions) {
    EXPECT_EQ(Point2D::FromDirection(DirectionCornerHex::SSW), Point2D::SSW);
    EXPECT_EQ(Point2D::NW.ToDirection<DirectionCornerTetra>(), DirectionCornerTetra::NW);
    EXPECT_EQ(Point2D::E.ToDirection<DirectionTetra>(), DirectionTetra::E);
}

TEST(Angles, VectorAnglesAndQuantifying) {
    EXPECT_FLOAT_EQ(DegAngle::GetVectorAngle({0, 0}), 0);
    // Vector angles run clockwise from north, so west is 270.
    EXPECT_FLOAT_EQ(DegAngle::GetVectorAngle({-1, 0}), 270);
    EXPECT_NEAR(DegAngle::GetVectorAngle({1, 1}), 45, 1e-4);
    EXPECT_EQ(Point2D::QuantifyVector<DirectionTetra>({0, 0}, {0, 5}), Point2D::N);
    EXPECT_EQ(Point2D::QuantifyVector<DirectionTetra>({1, 1}, {1, -3}), Point2D::S);
    EXPECT_EQ(Point2D::QuantifyVector<DirectionHex>({0, 0}, {1, 1}), Point2D::NE);
    // This angle runs counterclockwise from +x instead, so north is 90 here and would be 0 through
    // GetVectorAngle.
    EXPECT_NEAR(Point2D(0, 1).ToDegrees(), 90.0f, 1e-4);
}

TEST(Angles, TrimmingAndSweeps) {
    EXPECT_FLOAT_EQ(DegAngle(-90).val(), 270);
    // A negative full turn lands on 360 and a positive one on 0, so both ends of the range can
    // occur and equal directions may compare unequal.
    EXPECT_FLOAT_EQ(DegAngle(-360).val(), 360);
    EXPECT_FLOAT_EQ(DegAngle(720).val(), 0);
    // The sweep from 350 to 10 crosses zero: it is 20 long, half of it is 10, and 350 + 10 wraps
    // to 0.
    EXPECT_FLOAT_EQ(DegAngle::FindCenterAngle(350, 10), 0);
    EXPECT_FLOAT_EQ(DegAngle::GetSectionLength(350, 10), 20);
    EXPECT_FLOAT_EQ((DegAngle(350) + DegAngle(20)).val(), 10);
}

TEST(MathInt, Helpers) {
    EXPECT_TRUE(MathInt::Contains(1, 1, 2));
    // Both bounds belong to the range.
    EXPECT_TRUE(MathInt::Contains(2, 1, 2));
    EXPECT_FALSE(MathInt::Contains(2.5f, 1, 2));
    EXPECT_EQ(MathInt::Clamp(9, 0, 3), 3);
    EXPECT_EQ(MathInt::Sign(-4), -1);
    EXPECT_EQ(MathInt::Max(2.0, 3.0), 3.0);
}

}  // namespace
}  // namespace vora

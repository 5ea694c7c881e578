#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "DiagramFixture.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/Primitives.h"

namespace korvalen {
namespace {

using enum Direction;

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
// Its magnitude is one more than Max32, so negating it does not fit in 32 bits.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// --- SegmentAngle -------------------------------------------------------------------

struct AngleCase {
    LineSeg Seg;
    // Measured anticlockwise as seen on screen, where Y grows downwards: a line rising to the
    // right gives 45, one falling to the right 135. Swapping the ends does not change it.
    std::int32_t Degrees;
};

void PrintTo(const AngleCase& c, std::ostream* out) {
    *out << c.Seg << " inclined " << c.Degrees << " degrees";
}

class SegmentAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(SegmentAngleTest, GivesInclinationInWholeDegrees) {
    EXPECT_EQ(SegmentAngle(GetParam().Seg), GetParam().Degrees) << GetParam().Seg;
}

// Both 0 and 180 can occur for nearly level lines: a fall of 1 in 1000 is 179.94 degrees and
// rounds to 180, while a rise of 1 in 1000 rounds to 0. A single point gives 0.
INSTANTIATE_TEST_SUITE_P(
    Inclinations, SegmentAngleTest,
    ::testing::Values(AngleCase{{0, 0, 10, 0}, 0}, AngleCase{{0, 0, 0, 10}, 90},
                      AngleCase{{0, 0, 10, -10}, 45}, AngleCase{{0, 0, 10, 10}, 135},
                      AngleCase{{0, 0, -10, 10}, 45}, AngleCase{{0, 0, -10, -10}, 135},
                      AngleCase{{0, 0, 1000, 1}, 180}, AngleCase{{0, 0, 1000, -1}, 0},
                      AngleCase{{5, 5, 5, 5}, 0}, AngleCase{{50, 180, 550, 362}, 160},
                      // Ends at opposite 32-bit limits must not wrap around.
                      AngleCase{{Min32, Min32, Max32, Max32}, 135},
                      AngleCase{{Max32, Min32, Min32, Max32}, 45}));

// --- LineEquation -------------------------------------------------------------------

TEST(LineEquationTest, NudgesHorizontalStartDown) {
    // The start moves from (0, 0) to (0, 0.1), so M is (0 - 0.1) / 10 = -0.01 and C is 0.1. A
    // level line therefore never has a slope of exactly zero.
    const LineCoefficients line = LineEquation(0, 0, 10, 0);
    EXPECT_EQ(line.M, -0.01);
    EXPECT_EQ(line.C, 0.1);
}

TEST(LineEquationTest, ZeroLengthSegmentFallsAtFortyFiveDegrees) {
    // The result is Y = X, which still passes through (3, 3).
    const LineCoefficients line = LineEquation(3, 3, 3, 3);
    EXPECT_EQ(line.M, 1.0);
    EXPECT_EQ(line.C, 0.0);
}

// --- IntersectLines -----------------------------------------------------------------

struct IntersectCase {
    LineSeg A;
    LineSeg B;
    TPoint Expected;
};

void PrintTo(const IntersectCase& c, std::ostream* out) {
    *out << c.A << " meets " << c.B << " at " << c.Expected;
}

class IntersectLinesTest : public ::testing::TestWithParam<IntersectCase> {};

TEST_P(IntersectLinesTest, MeetsInWholePixels) {
    EXPECT_EQ(IntersectLines(GetParam().A, GetParam().B), GetParam().Expected)
        << GetParam().A << " with " << GetParam().B;
}

// X is the difference of the C values over the difference of the slopes. Y = X and Y = X + 5 have
// equal slopes, so X is 5 / 0.01 = 500. The two level lines at Y 180 have lengths 500 and 450, so
// the same nudge of 0.1 gives them slopes of -0.0002 and -0.00022, and they meet at X 760. The
// last pair also has equal slopes: X is -20000000000 / 0.01, far below Min32.
INSTANTIATE_TEST_SUITE_P(
    Lines, IntersectLinesTest,
    ::testing::Values(IntersectCase{{0, 0, 10, 10}, {0, 10, 10, 0}, {5, 5}},
                      IntersectCase{{0, 0, 10, 0}, {5, -5, 5, 5}, {5, 0}},
                      IntersectCase{{50, 180, 520, 351}, {550, 630, 550, 0}, {550, 362}},
                      // Exactly parallel: the substitute divisor 0.01.
                      IntersectCase{{0, 0, 10, 10}, {0, 5, 10, 15}, {500, 500}},
                      // Identical lines meet at X 0.
                      IntersectCase{{0, 5, 10, 15}, {0, 5, 10, 15}, {0, 5}},
                      // Two horizontal lines are nudged independently.
                      IntersectCase{{50, 180, 550, 180}, {121, 180, 571, 180}, {760, 180}},
                      // Nearly parallel steep lines meet beyond the 32-bit range: saturated.
                      IntersectCase{
                          {0, 0, 1, 2000000000}, {10, 0, 11, 2000000000}, {Min32, Min32}}));

// Where two segments reaching across the whole 32-bit range (and points at its corners) lie on
// lines that cross within the range, the lines meet at their crossing, to the pixel; the
// crossing is found independently from the segments' cross products. No pair overflows on
// the way: the sanitizer run traps on any overflow, the points' pairs included.
TEST(IntersectLinesTest, ExtremeCoordinatesMeetWhereTheLinesCross) {
    const LineSeg extremes[] = {
        {Min32, Min32, Max32, Max32}, {Max32, Max32, Max32, Max32}, {Min32, 0, Max32, 0},
        {0, Min32, 0, Max32},         {Min32, Max32, Max32, Min32}, {Min32, -5, Max32, -5},
        {1000, Min32, 1000, Max32},   {Min32, Max32, Min32, Max32}, {0, 0, 0, 0}};
    int crossings = 0;
    for (const LineSeg& a : extremes) {
        for (const LineSeg& b : extremes) {
            const TPoint p = IntersectLines(a, b);
            const long double ax = static_cast<long double>(a.X2) - a.X1;
            const long double ay = static_cast<long double>(a.Y2) - a.Y1;
            const long double bx = static_cast<long double>(b.X2) - b.X1;
            const long double by = static_cast<long double>(b.Y2) - b.Y1;
            const long double across = ax * by - ay * bx;
            // Points and parallel lines have no single crossing.
            if ((ax == 0 && ay == 0) || (bx == 0 && by == 0) || across == 0) {
                continue;
            }
            const long double t = ((static_cast<long double>(b.X1) - a.X1) * by -
                                   (static_cast<long double>(b.Y1) - a.Y1) * bx) /
                                  across;
            const long double x = a.X1 + t * ax;
            const long double y = a.Y1 + t * ay;
            ++crossings;
            EXPECT_NEAR(p.X, static_cast<double>(x), 1.0) << a << " with " << b;
            EXPECT_NEAR(p.Y, static_cast<double>(y), 1.0) << a << " with " << b;
        }
    }
    // Six lines, two pairs of them parallel: 26 ordered pairs that cross.
    EXPECT_EQ(crossings, 26);
}

// --- SetContactEnd ------------------------------------------------------------------

struct ContactCase {
    std::int32_t Angle;
    korvalen::Direction Direction;
    TPoint End;
};

void PrintTo(const ContactCase& c, std::ostream* out) {
    *out << c.Angle << " degrees towards " << DirectionLetter(c.Direction) << " ends at " << c.End;
}

class SetContactEndTest : public ::testing::TestWithParam<ContactCase> {
  protected:
    void SetUp() override {
        SetDiagramDefaults(d);
        // Set after the defaults, so that the direction of the case is the one that stands.
        d.DipDirection = GetParam().Direction;
    }
    DiagramState d;
};

TEST_P(SetContactEndTest, PlacesEndBlockHeightAway) {
    LineSeg seg{121, 180, 0, 0};
    SetContactEnd(d, GetParam().Angle, seg);
    EXPECT_EQ(seg, (LineSeg{121, 180, GetParam().End.X, GetParam().End.Y}));
}

INSTANTIATE_TEST_SUITE_P(
    Angles, SetContactEndTest,
    ::testing::Values(ContactCase{0, East, {571, 180}}, ContactCase{30, East, {511, 405}},
                      ContactCase{45, East, {439, 498}}, ContactCase{89, East, {129, 630}},
                      ContactCase{90, East, {121, 630}}, ContactCase{45, West, {-197, 498}}));

TEST(SetContactEndLimitsTest, SaturatesAtTheRangeLimits) {
    DiagramState d;
    SetDiagramDefaults(d);
    // Only 10 pixels remain before the limit, while both offsets are 318.
    LineSeg seg{Max32 - 10, Max32 - 10, 0, 0};
    SetContactEnd(d, 45, seg);
    EXPECT_EQ(seg, (LineSeg{Max32 - 10, Max32 - 10, Max32, Max32}));
}

// --- PolarToOffset ------------------------------------------------------------------

struct PolarCase {
    std::int32_t Angle;
    std::int32_t Length;
    TPoint Offset;
};

void PrintTo(const PolarCase& c, std::ostream* out) {
    *out << "length " << c.Length << " at " << c.Angle << " degrees is " << c.Offset;
}

class PolarToOffsetTest : public ::testing::TestWithParam<PolarCase> {};

TEST_P(PolarToOffsetTest, RoundsBothComponents) {
    EXPECT_EQ(PolarToOffset(GetParam().Angle, GetParam().Length), GetParam().Offset);
}

// Negative angles point up the screen, so Y is negative for a positive length. With length Min32
// at -90 degrees the sign flips to 2147483648, one above Max32, hence the saturation. At 0 degrees
// Min32 fits as it is.
INSTANTIATE_TEST_SUITE_P(Offsets, PolarToOffsetTest,
                         ::testing::Values(PolarCase{0, 50, {50, 0}}, PolarCase{-1, 50, {50, -1}},
                                           PolarCase{-30, 50, {43, -25}},
                                           PolarCase{-45, 50, {35, -35}},
                                           PolarCase{-90, 50, {0, -50}},
                                           // The most negative length saturates upwards.
                                           PolarCase{-90, Min32, {0, Max32}},
                                           PolarCase{0, Min32, {Min32, 0}}));

// --- MidPoint -----------------------------------------------------------------------

struct MidCase {
    TPoint P1;
    TPoint P2;
    TPoint Mid;
};

void PrintTo(const MidCase& c, std::ostream* out) {
    *out << "middle of " << c.P1 << " and " << c.P2 << " is " << c.Mid;
}

class MidPointTest : public ::testing::TestWithParam<MidCase> {};

TEST_P(MidPointTest, RoundsHalvesToEven) {
    EXPECT_EQ(MidPoint(GetParam().P1, GetParam().P2), GetParam().Mid);
}

// 1.5 and 2.5 both become 2, -1.5 becomes -2 and -0.5 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Points, MidPointTest,
    ::testing::Values(MidCase{{0, 0}, {3, 5}, {2, 2}}, MidCase{{1, 1}, {2, 2}, {2, 2}},
                      MidCase{{2, 2}, {3, 3}, {2, 2}}, MidCase{{-3, 0}, {0, 0}, {-2, 0}},
                      MidCase{{-1, -1}, {0, 0}, {0, 0}},
                      // Sums beyond 32 bits do not wrap.
                      MidCase{{Max32, Min32}, {Max32, Min32}, {Max32, Min32}}));

// --- Distance and DegToRad ----------------------------------------------------------

TEST(DistanceTest, MeasuresStraightLineLength) {
    EXPECT_EQ(Distance(121, 180, 171, 180), 50.0);
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(Distance(3, 4, 0, 0), 5.0);
    EXPECT_EQ(Distance(7, 7, 7, 7), 0.0);
}

TEST(DegToRadTest, StoresRadiansAsDouble) {
    // A value that had passed through float would differ after about seven digits and fail this
    // exact comparison.
    EXPECT_EQ(DegToRad(180.0), 3.141592653589793);
    EXPECT_EQ(DegToRad(0.0), 0.0);
}

// --- PointInFace --------------------------------------------------------------------

struct HitCase {
    float X;
    float Y;
    bool Inside;
};

void PrintTo(const HitCase& c, std::ostream* out) {
    *out << '(' << c.X << ", " << c.Y << (c.Inside ? ") inside" : ") outside");
}

class PointInFaceTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(PointInFaceTest, CountsCrossingsOverAllSixEntries) {
    // The closing corner and the unused (0, 0) add a line from (10, 10) to the origin and back. It
    // is crossed twice or not at all, so it cannot change whether the count is odd.
    const FacePolygon square{{{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 0}}};
    EXPECT_EQ(PointInFace(square, GetParam().X, GetParam().Y), GetParam().Inside)
        << GetParam().X << ", " << GetParam().Y;
}

// Points on the left and top edges count as inside, those on the right and bottom edges as
// outside, so two faces sharing such an edge do not both claim a point on it.
INSTANTIATE_TEST_SUITE_P(Square, PointInFaceTest,
                         ::testing::Values(HitCase{10, 15, true}, HitCase{15, 10, true},
                                           HitCase{10, 10, true}, HitCase{19, 19, true},
                                           HitCase{20, 15, false}, HitCase{15, 20, false},
                                           HitCase{10, 20, false}, HitCase{20, 10, false},
                                           HitCase{0, 0, false}, HitCase{5, 5, false},
                                           HitCase{9, 15, false}));

TEST(PointInFaceEmptyTest, AllZeroFaceContainsNothing) {
    // All its edges have zero length, so nothing is crossed, even at the origin where all the
    // corners lie.
    const FacePolygon empty{};
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            EXPECT_FALSE(PointInFace(empty, x, y));
        }
    }
}

TEST(PointInFaceExtremeTest, EdgesSpanningTheWholeRangeDoNotOverflow) {
    // The sides are 4294967295 long, which does not fit in 32 bits. The float test point can lie
    // beyond the integer range too: 3.0e9 is below the bottom edge at 2147483647.
    const FacePolygon huge{
        {{Min32, Min32}, {Max32, Min32}, {Max32, Max32}, {Min32, Max32}, {Min32, Min32}, {}}};
    EXPECT_TRUE(PointInFace(huge, 0.0f, 0.0f));
    EXPECT_FALSE(PointInFace(huge, 0.0f, 3.0e9f));
}

}  // namespace
}  // namespace korvalen

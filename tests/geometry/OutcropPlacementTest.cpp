#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>

#include "DiagramFixture.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/Primitives.h"

// The outcrop the diagram shows, against the relation the program teaches:
//   w = t / sin(dip - slope)  slope and dip the same way
//   w = t / sin(dip + slope)  opposite ways
//   w = t / sin(dip)          level ground
// wherever the whole outcrop fits on the ground surface's front edge, and the whole edge
// where it does not or where the bed is parallel to the ground.
namespace korvalen {
namespace {

using enum Direction;

// The relation's width, computed here on its own; none where the bed is parallel to the
// ground.
std::optional<double> RelationWidth(const Setting& s) {
    double angle = s.Dip;
    if (s.Slope != 0) {
        angle = s.SlopeDirection == s.DipDirection ? s.Dip - s.Slope : s.Dip + s.Slope;
    }
    const double sine = std::fabs(std::sin(angle * std::numbers::pi / 180.0));
    if (sine < 1e-12) {
        return std::nullopt;
    }
    return std::fabs(static_cast<double>(s.Thickness)) / sine;
}

double FrontEdgeLength(const DiagramState& d) {
    const TPoint a = d.SurfacePlane[0];
    const TPoint b = d.SurfacePlane[1];
    return Distance(a.X, a.Y, b.X, b.Y);
}

double Tolerance(double width) {
    return std::max(3.0, 0.03 * width);
}

std::string Describe(const Setting& s) {
    return "slope " + std::to_string(s.Slope) + DirectionLetter(s.SlopeDirection) + ", dip " +
           std::to_string(s.Dip) + DirectionLetter(s.DipDirection) + ", thickness " +
           std::to_string(s.Thickness);
}

// What the diagram must show for one setting, checked on the state it built.
void ExpectTextbookOutcrop(const DiagramState& d, const Setting& s) {
    const double edge = FrontEdgeLength(d);
    const std::optional<double> relation = RelationWidth(s);
    if (!relation) {
        EXPECT_EQ(d.Outcrop, OutcropExtent::AlongGround) << Describe(s);
        EXPECT_NEAR(d.OutcropWidth, edge, 0.5) << Describe(s);
        return;
    }
    if (std::fabs(*relation - edge) <= Tolerance(edge)) {
        return;  // fits or not by a rounding: either picture is right
    }
    if (*relation < edge) {
        EXPECT_EQ(d.Outcrop, OutcropExtent::Whole) << Describe(s);
        EXPECT_NEAR(d.OutcropWidth, *relation, Tolerance(*relation)) << Describe(s);
    } else {
        EXPECT_EQ(d.Outcrop, OutcropExtent::CoversEdge) << Describe(s);
        EXPECT_NEAR(d.OutcropWidth, edge, 0.5) << Describe(s);
    }
}

struct ClassicCase {
    const char* Name;
    Setting Settings;
};

void PrintTo(const ClassicCase& c, std::ostream* out) {
    *out << c.Name;
}

class ClassicOutcropTest : public ::testing::TestWithParam<ClassicCase> {};

TEST_P(ClassicOutcropTest, ShowsTheRelationsWidthOrTheWholeEdge) {
    DiagramState d;
    const Setting& s = GetParam().Settings;
    for (const auto& [width, height] : {std::pair{800, 640}, std::pair{1366, 700}}) {
        BuildDiagram(d, s, width, height);
        ExpectTextbookOutcrop(d, s);
    }
}

TEST_P(ClassicOutcropTest, MirrorImageGivesTheSameWidth) {
    DiagramState d;
    Setting s = GetParam().Settings;
    BuildDiagram(d, s);
    const double width = d.OutcropWidth;
    s.SlopeDirection = s.SlopeDirection == East ? West : East;
    s.DipDirection = s.DipDirection == East ? West : East;
    BuildDiagram(d, s);
    EXPECT_NEAR(d.OutcropWidth, width, 3.0);
}

constexpr Setting At(std::int32_t slope, Direction slopeDirection, std::int32_t dip,
                     Direction dipDirection, std::int32_t thickness = 50) {
    return {.Slope = slope,
            .SlopeDirection = slopeDirection,
            .Dip = dip,
            .DipDirection = dipDirection,
            .Thickness = thickness};
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, ClassicOutcropTest,
    ::testing::Values(ClassicCase{"HorizontalBedSlope10Right", At(10, East, 0, East)},
                      ClassicCase{"HorizontalBedSlope30Right", At(30, East, 0, East)},
                      ClassicCase{"HorizontalBedSlope60Right", At(60, East, 0, West)},
                      ClassicCase{"HorizontalBedSlope10Left", At(10, West, 0, West)},
                      ClassicCase{"HorizontalBedSlope30Left", At(30, West, 0, East)},
                      ClassicCase{"HorizontalBedSlope60Left", At(60, West, 0, West)},
                      ClassicCase{"HorizontalBedSlope42Thin", At(42, East, 0, East, 10)},
                      ClassicCase{"DipOneSteeperThanSlope", At(30, East, 31, East)},
                      ClassicCase{"DipThreeSteeperThanSlope", At(30, East, 33, East, 10)},
                      ClassicCase{"DipOneGentlerThanSlope", At(30, West, 29, West)},
                      ClassicCase{"DipThreeGentlerThanSlope", At(30, West, 27, West, 10)},
                      ClassicCase{"Slope45Dip50Right", At(45, East, 50, East)},
                      ClassicCase{"Slope32Dip36Right", At(32, East, 36, East)},
                      ClassicCase{"Slope20Dip23Right", At(20, East, 23, East, 10)},
                      ClassicCase{"Slope20RightDip2Left", At(20, East, 2, West)},
                      ClassicCase{"GentleDipAgainstSteepSlope", At(60, East, 10, West)},
                      ClassicCase{"Slope60Dip75Left", At(60, West, 75, West)},
                      ClassicCase{"SteepSlopeSteepOppositeDip", At(60, East, 75, West)},
                      ClassicCase{"DipEqualsSlopeRight", At(30, East, 30, East)},
                      ClassicCase{"DipEqualsSlopeLeft", At(45, West, 45, West)},
                      ClassicCase{"HorizontalBedOnLevelGround", At(0, East, 0, West)},
                      ClassicCase{"VerticalBedOnACliff", At(90, East, 90, West)},
                      ClassicCase{"NegativeThickness", At(20, East, 45, East, -50)}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

// A horizontal bed on sloping ground lies in the ground, not above it: both contacts cross
// the ground's front edge inside the block and run level into it, up the slope, to the front
// face's left edge.
TEST(HorizontalBedTest, LiesInTheGroundWithASection) {
    DiagramState d;
    BuildDiagram(d, At(30, East, 0, East));
    EXPECT_NEAR(d.OutcropWidth, 100.0, 3.0);
    const TPoint a = d.SurfacePlane[0];
    const TPoint b = d.SurfacePlane[1];
    for (const TPoint p : {d.BedTop[0], d.BedTop[3]}) {
        EXPECT_GT(p.X, a.X);
        EXPECT_LT(p.X, b.X);
    }
    EXPECT_EQ(d.BedFront[2], (TPoint{a.X, d.BedFront[1].Y}));
    EXPECT_EQ(d.BedFront[3], (TPoint{a.X, d.BedFront[0].Y}));
}

// A bed parallel to the ground underlies the whole surface: its section reaches the true
// thickness beneath the ground's front edge, at right angles.
TEST(BedAlongGroundTest, SectionIsTheThicknessBeneathTheGround) {
    DiagramState d;
    BuildDiagram(d, At(0, East, 0, East));
    EXPECT_EQ(d.Outcrop, OutcropExtent::AlongGround);
    EXPECT_DOUBLE_EQ(d.OutcropWidth, 500.0);
    std::int32_t deepest = d.SurfacePlane[0].Y;
    for (std::size_t i = 0; i < 5; ++i) {
        deepest = std::max(deepest, d.BedFront[i].Y);
    }
    EXPECT_EQ(deepest, d.SurfacePlane[0].Y + 50);
}

// Every whole-degree setting at one thickness and in two image sizes: the relation's width
// wherever the outcrop fits on the front edge, the whole edge where it does not; a setting
// and its mirror image within 3 pixels of each other (1.2 % for the widest).
class OutcropSweepTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(OutcropSweepTest, EveryWholeDegreeSettingShowsItsOutcrop) {
    DiagramState d;
    const auto [width, height] = GetParam();
    for (const Direction slopeDirection : {West, East}) {
        for (const Direction dipDirection : {West, East}) {
            for (std::int32_t slope = 0; slope <= 90; ++slope) {
                for (std::int32_t dip = 0; dip <= 90; ++dip) {
                    const Setting s = At(slope, slopeDirection, dip, dipDirection);
                    BuildDiagram(d, s, width, height);
                    ExpectTextbookOutcrop(d, s);
                    const double shown = d.OutcropWidth;
                    const Setting mirror = At(slope, slopeDirection == East ? West : East, dip,
                                              dipDirection == East ? West : East);
                    BuildDiagram(d, mirror, width, height);
                    // 3 pixels; where both outcrops fit from the construction's starting point
                    // on the top edge, its whole pixels may part them by a little more (slope
                    // 22 and dip 32 the same way: 3.16 pixels of 285).
                    EXPECT_NEAR(d.OutcropWidth, shown, std::max(3.0, 0.012 * shown)) << Describe(s);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ImageSizes, OutcropSweepTest,
                         ::testing::Values(std::pair{800, 640}, std::pair{1920, 1080}),
                         [](const auto& param_info) {
                             return std::to_string(param_info.param.first) + "x" +
                                    std::to_string(param_info.param.second);
                         });

}  // namespace
}  // namespace korvalen

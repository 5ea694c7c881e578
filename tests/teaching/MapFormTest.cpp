// The map form of the relation, t = h · sin δ ± Δz · cos δ, against arithmetic done here
// from the section across the strike: the outcrop width w = t / sin(angle) along the ground,
// its horizontal part h = w · cos α and its vertical part Δz = w · sin α.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TeachingPrinters.h"
#include "geometry/Direction.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

double Radians(int degrees) {
    return degrees * std::numbers::pi / 180.0;
}

struct MapCase {
    const char* name;
    Setting settings;
};

void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.name;
}

class MapForm : public testing::TestWithParam<MapCase> {};

TEST_P(MapForm, AgreesWithTheSlopeFormAndTheKindsAnswersFollowIt) {
    const Setting s = GetParam().settings;
    // The angle between bed and ground, from the directions alone.
    const bool same = s.SlopeDirection == s.DipDirection;
    const int between = s.Slope == 0 ? s.Dip : same ? std::abs(s.Dip - s.Slope) : s.Dip + s.Slope;
    const double w = s.Thickness / std::sin(Radians(between));
    const double h = w * std::cos(Radians(s.Slope));
    const double dz = w * std::sin(Radians(s.Slope));

    // Unrounded numbers give the thickness back.
    EXPECT_NEAR(ThicknessFromMapWidth(h, dz, s), s.Thickness, 1e-9);

    // The problems state h and Δz to two decimals, and their answers follow from those.
    const Explanation e = Explain(s);
    Problem fromMap;
    fromMap.Settings = s;
    fromMap.Find = ProblemKind::ThicknessFromMap;
    fromMap.Given = *StatedValue(s, Quantity::MapWidth);
    fromMap.AlsoGiven = *StatedValue(s, Quantity::ElevationDifference);
    EXPECT_NEAR(fromMap.Given, h, 0.005);
    EXPECT_NEAR(fromMap.AlsoGiven, dz, 0.005);
    const std::optional<double> thickness = KindAnswer(fromMap, e);
    ASSERT_TRUE(thickness.has_value());
    const double sign = s.Slope == 0 ? 0.0 : same ? -1.0 : 1.0;
    EXPECT_NEAR(*thickness,
                std::fabs(fromMap.Given * std::sin(Radians(s.Dip)) +
                          sign * fromMap.AlsoGiven * std::cos(Radians(s.Dip))),
                1e-9);
    EXPECT_NEAR(*thickness, s.Thickness, 0.01);

    Problem toMap;
    toMap.Settings = s;
    toMap.Find = ProblemKind::MapWidth;
    toMap.Given = *StatedValue(s, Quantity::TrueThickness);
    const std::optional<double> width = KindAnswer(toMap, e);
    ASSERT_TRUE(width.has_value());
    EXPECT_NEAR(*width, h, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Settings, MapForm,
                         testing::Values(MapCase{"OppositeWays", {20, West, 50, East, 50}},
                                         MapCase{"OppositeWaysSteep", {35, East, 80, West, 64}},
                                         MapCase{"SameWayDipSteeper", {20, East, 60, East, 50}},
                                         MapCase{"SameWayDipGentler", {40, West, 15, West, 30}},
                                         MapCase{"LevelGround", {0, East, 45, West, 70}},
                                         MapCase{"VerticalBed", {25, East, 90, East, 40}},
                                         MapCase{"HorizontalBed", {30, West, 0, East, 20}}),
                         [](const testing::TestParamInfo<MapCase>& param) {
                             return param.param.name;
                         });

// A bed parallel to the ground has no finite width, so neither a map width to ask for nor
// one to start from.
TEST(MapForm, ParallelBedHasNoMapWidth) {
    const Setting s{30, East, 30, East, 50};
    EXPECT_FALSE(StatedValue(s, Quantity::MapWidth).has_value());
    Problem p;
    p.Settings = s;
    p.Find = ProblemKind::MapWidth;
    p.Given = 50;
    EXPECT_FALSE(KindAnswer(p, Explain(s)).has_value());
    EXPECT_TRUE(KindRow(ProblemKind::ThicknessFromMap).NeedsFiniteWidth);
    EXPECT_FALSE(KindRow(ProblemKind::MapWidth).NeedsFiniteWidth);
}

}  // namespace
}  // namespace korvalen::teaching

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "TeachingPrinters.h"
#include "geometry/Direction.h"
#include "teaching/Explanation.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// One setting and what its explanation must hold, worked out from the formulas by hand.
struct ExplainCase {
    const char* name;
    // Written as slope, slope direction, dip, dip direction, thickness. {20, 'L', 45, 'R', 50} has
    // opposite directions, so its angle is 20 + 45 = 65.
    Setting setting;
    const char* relation;
    // The angle whose sine links t and w; none where the bed is parallel to the ground.
    std::optional<int> angle;
    // True where the dip is gentler than a slope the same way: 10 - 40 = -30, and the row's angle
    // is the positive 30.
    bool absoluteSine;
    // Compared as a list, so the order of the keys matters as well.
    std::vector<std::string> specialCases;
    // The whole bed lies above the ground: how the construction places it, and so whether
    // its outcrop reaches past the block, is a matter of the construction, not the relation.
    bool clearOfGround = false;
};

void PrintTo(const ExplainCase& c, std::ostream* os) {
    *os << c.name;
}

class ExplainTable : public testing::TestWithParam<ExplainCase> {};

// Turns the special cases into their text keys, in the order Explain lists them, so that a failed
// comparison is readable.
std::vector<std::string> Keys(const Explanation& e) {
    std::vector<std::string> keys;
    for (const SpecialCase c : e.SpecialCases) {
        keys.emplace_back(SpecialCaseKey(c));
    }
    return keys;
}

TEST_P(ExplainTable, NumbersFollowTheRelation) {
    const ExplainCase& c = GetParam();
    const Explanation e = Explain(c.setting);
    // The sign is dropped because widths follow the size of the thickness; -50 is expected to give
    // the same width as 50.
    const double t = std::fabs(static_cast<double>(c.setting.Thickness));

    EXPECT_EQ(RelationKey(e.Relation), c.relation);
    EXPECT_EQ(e.AbsoluteSine, c.absoluteSine);
    std::vector<std::string> keys = Keys(e);
    if (c.clearOfGround) {
        // Erasing works whether or not the key is there, so such a row neither demands nor forbids
        // it.
        std::erase(keys, "beyond-block");
    }
    EXPECT_EQ(keys, c.specialCases);
    if (c.angle) {
        EXPECT_EQ(e.Angle, *c.angle);
        // For the SameWay row the angle is 50 - 20 = 30 and the width 50 / sin 30 = 100.
        const double expected = t / std::sin(Radians(*c.angle));
        ASSERT_TRUE(e.TheoreticalWidth.has_value());
        // The tolerance grows with the width, since rounding errors do; the added 1 keeps it above
        // zero when the thickness is 0.
        EXPECT_NEAR(*e.TheoreticalWidth, expected, 1e-9 * (1.0 + expected));
        ASSERT_TRUE(e.FullWidth.has_value());
        EXPECT_EQ(*e.FullWidth, *e.TheoreticalWidth);
        ASSERT_TRUE(e.Difference.has_value());
        // Signed: negative where the construction measures less than the relation gives.
        EXPECT_DOUBLE_EQ(*e.Difference, e.MeasuredWidth - *e.TheoreticalWidth);
    } else {
        // At 0 degrees, and at 180 for a vertical bed in a cliff, the sine is zero and the
        // relation has no finite width.
        EXPECT_EQ(e.TheoreticalWidth, std::nullopt);
        EXPECT_EQ(e.FullWidth, std::nullopt);
        EXPECT_EQ(e.Difference, std::nullopt);
    }
    // A vertical bed has no vertical thickness, as cos 90 is zero. The whole degrees are compared
    // because the computed cosine comes out tiny rather than exactly zero.
    if (c.setting.Dip == 90) {
        EXPECT_EQ(e.VerticalThickness, std::nullopt);
    } else {
        ASSERT_TRUE(e.VerticalThickness.has_value());
        EXPECT_NEAR(*e.VerticalThickness, t / std::cos(Radians(c.setting.Dip)), 1e-9 * (1.0 + t));
    }
    // Taken from the measured width, so it holds for parallel beds too, which have no theoretical
    // one.
    EXPECT_NEAR(e.MapWidth, e.MeasuredWidth * std::cos(Radians(c.setting.Slope)), 1e-9);
    // On the block, the construction measures the relation's width to a pixel or two.
    if (e.TheoreticalWidth && e.SpecialCases.empty()) {
        // The condition looks at Explain's own list, not the filtered keys, so a clearOfGround row
        // skips this check if its outcrop reaches past the block.
        EXPECT_NEAR(e.MeasuredWidth, *e.TheoreticalWidth, 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ExplainTable,
    testing::Values(
        ExplainCase{"SameWay", {20, East, 50, East, 50}, "same", 30, false, {}},
        ExplainCase{"SameWayLeft", {20, West, 45, West, 50}, "same", 25, false, {}},
        ExplainCase{"Opposite", {20, West, 45, East, 50}, "opposite", 65, false, {}},
        ExplainCase{"Level", {0, West, 60, East, 50}, "level", 60, false, {}},
        ExplainCase{"DipGentlerThanSlope", {40, East, 10, East, 50}, "same", 30, true, {}, true},
        ExplainCase{
            "DipEqualToSlope", {30, East, 30, East, 50}, "same", std::nullopt, false, {"parallel"}},
        ExplainCase{"VerticalBed", {20, East, 90, East, 50}, "same", 70, false, {"vertical"}},
        ExplainCase{
            "VerticalBedOpposite", {20, West, 90, East, 50}, "opposite", 110, false, {"vertical"}},
        ExplainCase{"HorizontalBedOnASlope",
                    {20, East, 0, West, 50},
                    "opposite",
                    20,
                    false,
                    {"horizontal"}},
        ExplainCase{"HorizontalBedOnLevelGround",
                    {0, East, 0, East, 50},
                    "level",
                    std::nullopt,
                    false,
                    {"parallel", "horizontal"}},
        ExplainCase{"Cliff", {90, East, 30, West, 50}, "opposite", 120, false, {"cliff"}},
        ExplainCase{"VerticalBedInACliff",
                    {90, West, 90, East, 50},
                    "opposite",
                    std::nullopt,
                    false,
                    {"parallel", "vertical", "cliff"}},
        ExplainCase{"GentleDipReachesPastTheBlock",
                    {0, East, 3, East, 50},
                    "level",
                    3,
                    false,
                    {"beyond-block"}},
        ExplainCase{"ThicknessZero",
                    {20, East, 50, East, 0},
                    "same",
                    30,
                    false,
                    {"thickness-not-positive"}},
        ExplainCase{"ThicknessNegative",
                    {0, East, 45, East, -50},
                    "level",
                    45,
                    false,
                    {"thickness-not-positive"}}),
    [](const testing::TestParamInfo<ExplainCase>& param) { return param.param.name; });

// Widths the construction is known to measure in the renderer's 800 x 640 drawing.
TEST(Explain, MeasuredWidthIsTheDiagramsWholePixelWidth) {
    EXPECT_EQ(Explain({}).MeasuredWidth, 50.0);
    const Explanation same = Explain({20, East, 45, East, 50});
    EXPECT_NEAR(same.MeasuredWidth, 117.047, 0.001);
    EXPECT_NEAR(*same.TheoreticalWidth, 118.31, 0.005);
    EXPECT_NEAR(Explain({20, East, 45, West, 50}).MeasuredWidth, 55.03, 0.005);
    // Thickness 0: the contacts coincide.
    EXPECT_EQ(Explain({20, East, 50, East, 0}).MeasuredWidth, 0.0);
}

TEST(Explain, NegativeThicknessIsExplainedByItsSize) {
    const Explanation negative = Explain({0, East, 45, East, -50});
    const Explanation positive = Explain({0, East, 45, East, 50});
    EXPECT_EQ(negative.ThicknessUsed, 50);
    EXPECT_EQ(negative.TheoreticalWidth, positive.TheoreticalWidth);
    EXPECT_EQ(negative.VerticalThickness, positive.VerticalThickness);
    EXPECT_EQ(negative.MeasuredWidth, 70.0);
    // The most negative thickness has a size too.
    EXPECT_EQ(Explain({0, East, 45, East, INT32_MIN}).ThicknessUsed, 2147483648);
}

}  // namespace
}  // namespace korvalen::teaching

#include <gtest/gtest.h>

#include <string>

#include "TeachingPrinters.h"
#include "geometry/BedConstruction.h"
#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "teaching/Explanation.h"
#include "teaching/Measurement.h"
#include "teaching/WidthPlot.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

// The diagram a full paint of the setting builds from the start-up state.
DiagramState Painted(const Setting& s, ImageSize image) {
    DiagramState d;
    ConstructDiagram(d, s, image.Width, image.Height);
    return d;
}

struct SweepCase {
    const char* name;
    Setting setting;  // its dip is swept from 0 to 90
    ImageSize image;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.name;
}

class MeasureOverDipsTable : public testing::TestWithParam<SweepCase> {};

TEST_P(MeasureOverDipsTable, EveryDipMeasuresWhatItsFullPaintMeasures) {
    const SweepCase& c = GetParam();
    const auto measured = MeasureOverDips(c.setting, c.image);
    Setting atDip = c.setting;
    for (int dip = 0; dip < kDipCount; ++dip) {
        atDip.Dip = dip;
        const Measurement& m = measured[static_cast<std::size_t>(dip)];
        EXPECT_EQ(m.Width, Painted(atDip, c.image).OutcropWidth) << "dip " << dip;
        EXPECT_EQ(m.Width, MeasureOutcrop(atDip, c.image).Width) << "dip " << dip;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MeasureOverDipsTable,
    testing::Values(SweepCase{"LevelRight", {0, East, 0, East, 50}, {800, 640}},
                    SweepCase{"SameWayLeft", {20, West, 0, West, 50}, {800, 640}},
                    SweepCase{"OppositeThick", {35, East, 0, West, 120}, {1024, 768}},
                    SweepCase{"CliffNarrowImage", {90, East, 0, East, 50}, {300, 200}}),
    [](const testing::TestParamInfo<SweepCase>& param) { return param.param.name; });

// The block shows only part of an outcrop wider than the ground surface's front edge (the
// whole edge), and of a bed parallel to the ground.
TEST(Measurement, ReachesPastTheBlockWhereTheOutcropIsWiderThanTheEdge) {
    EXPECT_FALSE(MeasureOutcrop({0, East, 90, East, 50}, {}).ReachesPastBlock);
    EXPECT_FALSE(MeasureOutcrop({20, East, 45, East, 50}, {}).ReachesPastBlock);
    // Slope and dip opposite ways, the dip gentle: 134 pixels, placed again on the block.
    EXPECT_FALSE(MeasureOutcrop({20, West, 2, East, 50}, {}).ReachesPastBlock);
    // Dip 1 on level ground: 2865 pixels by the relation, the whole edge on the block.
    const Measurement gentle = MeasureOutcrop({0, East, 1, East, 50}, {});
    EXPECT_TRUE(gentle.ReachesPastBlock);
    EXPECT_FALSE(gentle.AlongGround);
    EXPECT_EQ(gentle.Width, 500.0);
    const Measurement parallel = MeasureOutcrop({30, West, 30, West, 50}, {});
    EXPECT_FALSE(parallel.ReachesPastBlock);
    EXPECT_TRUE(parallel.AlongGround);
}

}  // namespace
}  // namespace korvalen::teaching

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TeachingPrinters.h"
#include "geometry/Direction.h"
#include "teaching/Measurement.h"
#include "teaching/WidthPlot.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

double RelationWidth(double thickness, double angleDegrees) {
    return std::fabs(thickness / std::sin(angleDegrees * std::numbers::pi / 180.0));
}

// Every whole degree is measured once: as a whole outcrop, or as one the block shows only
// part of (wider than the block, or a bed along the ground), which the plot marks apart.
TEST(WidthPlot, MeasuredPointsAreTheConstructionsWidthsAtEveryWholeDegree) {
    const Setting s{20, East, 45, East, 50};
    const WidthPlot plot = PlotWidthAgainstDip(s, {});
    const auto measured = MeasureOverDips(s, {});
    ASSERT_EQ(plot.Measured.size() + plot.MeasuredCut.size(), 91u);
    for (const auto* points : {&plot.Measured, &plot.MeasuredCut}) {
        for (const PlotPoint& p : *points) {
            const Measurement& m = measured[static_cast<std::size_t>(p.Dip)];
            EXPECT_EQ(p.Width, m.Width) << p.Dip;
            EXPECT_EQ(points == &plot.MeasuredCut, m.ReachesPastBlock || m.AlongGround) << p.Dip;
        }
    }
    // Dip 20 is parallel to the ground; the dips next to it give outcrops wider than the block.
    const auto cutAt = [&plot](double dip) {
        return std::any_of(plot.MeasuredCut.begin(), plot.MeasuredCut.end(),
                           [dip](const PlotPoint& p) { return p.Dip == dip; });
    };
    EXPECT_TRUE(cutAt(20.0));
    EXPECT_TRUE(cutAt(19.0));
    EXPECT_TRUE(cutAt(21.0));
    EXPECT_FALSE(cutAt(45.0));
    EXPECT_NEAR(plot.Current.Width, 117.047, 0.001);
}

// Same way, slope 30: the width grows without bound at dip 30 from both sides.
TEST(WidthPlot, CurveIsSplitWhereTheBedIsParallelAndCutAtTheAxisTop) {
    const Setting s{30, West, 60, West, 50};
    const WidthPlot plot = PlotWidthAgainstDip(s, {});
    ASSERT_EQ(plot.Curve.size(), 2u);
    EXPECT_EQ(plot.Curve[0].front().Dip, 0.0);
    EXPECT_LT(plot.Curve[0].back().Dip, 30.0);
    EXPECT_GT(plot.Curve[1].front().Dip, 30.0);
    EXPECT_EQ(plot.Curve[1].back().Dip, 90.0);
    for (const auto& branch : plot.Curve) {
        for (std::size_t i = 0; i < branch.size(); ++i) {
            const PlotPoint& p = branch[i];
            EXPECT_NEAR(p.Width, RelationWidth(50, p.Dip - 30), 1e-9 * p.Width) << p.Dip;
            if (i > 0) {
                EXPECT_EQ(p.Dip - branch[i - 1].Dip, kCurveStep);
            }
        }
        // Only the points where the curve leaves the axis lie above its top.
        EXPECT_GT(branch.front().Width + branch.back().Width, plot.WidthLimit);
        for (std::size_t i = 1; i + 1 < branch.size(); ++i) {
            EXPECT_LE(branch[i].Width, plot.WidthLimit) << branch[i].Dip;
        }
    }
    // The axis reaches above every measured width past dip 0, to a round number.
    double largest = 0;
    for (const PlotPoint& p : plot.Measured) {
        largest = std::max(largest, p.Dip > 0 ? p.Width : 0.0);
    }
    EXPECT_GE(plot.WidthLimit, 1.2 * largest);
    EXPECT_EQ(plot.WidthLimit, RoundUpForAxis(plot.WidthLimit));
}

TEST(WidthPlot, OppositeWaysHaveOneBranchOverAllDips) {
    const WidthPlot plot = PlotWidthAgainstDip({20, East, 45, West, 50}, {});
    ASSERT_EQ(plot.Curve.size(), 1u);
    EXPECT_EQ(plot.Curve[0].size(), 361u);
    EXPECT_NEAR(plot.Curve[0].back().Width, RelationWidth(50, 110), 1e-9);
}

TEST(WidthPlot, LevelGroundStartsAfterTheHorizontalBed) {
    const WidthPlot plot = PlotWidthAgainstDip({0, East, 90, East, 50}, {});
    ASSERT_EQ(plot.Curve.size(), 1u);
    EXPECT_GT(plot.Curve[0].front().Dip, 0.0);
    EXPECT_EQ(plot.Curve[0].back(), (PlotPoint{90.0, 50.0}));
    EXPECT_EQ(plot.Current, (PlotPoint{90.0, 50.0}));
    // The horizontal bed on level ground forms the ground surface: the block shows 500 pixels
    // of it, marked apart.
    ASSERT_FALSE(plot.MeasuredCut.empty());
    EXPECT_EQ(plot.MeasuredCut.front(), (PlotPoint{0.0, 500.0}));
}

// The current point stays on the plot also where the block shows only part of the outcrop.
TEST(WidthPlot, CutCurrentWidthIsOnTheAxis) {
    const WidthPlot parallel = PlotWidthAgainstDip({30, East, 30, East, 50}, {});
    EXPECT_GE(parallel.WidthLimit, 1.2 * parallel.Current.Width);
}

TEST(WidthPlot, AxisTopIsARoundNumber) {
    EXPECT_EQ(RoundUpForAxis(1.0), 1.0);
    EXPECT_EQ(RoundUpForAxis(1.2), 1.5);
    EXPECT_EQ(RoundUpForAxis(2.1), 2.5);
    EXPECT_EQ(RoundUpForAxis(7.0), 8.0);
    EXPECT_EQ(RoundUpForAxis(8.5), 10.0);
    EXPECT_EQ(RoundUpForAxis(601.0), 800.0);
    EXPECT_EQ(RoundUpForAxis(3000.0), 3000.0);
}

}  // namespace
}  // namespace korvalen::teaching

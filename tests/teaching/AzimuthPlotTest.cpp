#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "IndependentPlanes.h"
#include "teaching/AzimuthPlot.h"

namespace korvalen::teaching {
namespace {

using namespace independent;
using enum Direction;

// u . n along the front edge, worked with planes, whose sign the curve's branches keep.
double IndependentFactor(double slope, Direction side, double dip, double azimuth) {
    return DotOf(FrontEdgeOf(slope, side == East), BedNormal(dip, azimuth));
}

void ExpectWellFormed(const AzimuthPlot& plot, const ObliqueSetting& s) {
    for (const auto& branch : plot.Curve) {
        ASSERT_GT(branch.size(), 1u);
        const double sign = IndependentFactor(s.Slope, s.SlopeSide, s.Dip, branch.front().Azimuth);
        for (std::size_t i = 0; i < branch.size(); ++i) {
            const AzimuthPoint& p = branch[i];
            ObliqueSetting at = s;
            at.DipAzimuth = p.Azimuth;
            EXPECT_EQ(p.Width, FrontEdgeWidth(at).value()) << p.Azimuth;
            EXPECT_GT(sign * IndependentFactor(s.Slope, s.SlopeSide, s.Dip, p.Azimuth), 0.0)
                << p.Azimuth;
            if (i > 0) {
                EXPECT_EQ(p.Azimuth - branch[i - 1].Azimuth, 1.0);
            }
            // Only the points where the curve leaves the axis lie above its top.
            if (i > 0 && i + 1 < branch.size()) {
                EXPECT_LE(p.Width, plot.WidthLimit) << p.Azimuth;
            }
        }
    }
}

// On level ground the front edge runs along the strike at 0 and 180: no width there, and the
// curve runs off the top on both sides of each.
TEST(AzimuthPlot, LevelGroundHasGapsWhereTheStrikeRunsEastWest) {
    const ObliqueSetting s{0, East, 40, 120, 50};
    const AzimuthPlot plot = PlotWidthAgainstAzimuth(s);
    ExpectWellFormed(plot, s);
    ASSERT_EQ(plot.Curve.size(), 2u);
    EXPECT_GT(plot.Curve[0].front().Azimuth, 0.0);
    EXPECT_LT(plot.Curve[0].back().Azimuth, 180.0);
    EXPECT_GT(plot.Curve[1].front().Azimuth, 180.0);
    for (const auto& branch : plot.Curve) {
        EXPECT_GT(branch.front().Width, plot.WidthLimit);
        EXPECT_GT(branch.back().Width, plot.WidthLimit);
    }
    // Least at the dip section: t / sin(40) at 90 and 270.
    EXPECT_NEAR(plot.Curve[0][static_cast<std::size_t>(90 - plot.Curve[0].front().Azimuth)].Width,
                50 / std::sin(Rad(40)), 1e-9);
    ASSERT_TRUE(plot.CurrentWidth);
    EXPECT_EQ(plot.CurrentAzimuth, 120.0);
    EXPECT_NEAR(*plot.CurrentWidth, 50 / (std::sin(Rad(40)) * std::sin(Rad(120))), 1e-9);
    EXPECT_GE(plot.WidthLimit, 1.2 * *plot.CurrentWidth);
}

// On ground falling east by 20 a bed of dip 40 lies along the front edge where tan 40 sin A =
// tan 20, A = 25.7 and 154.3: the curve breaks between 25 and 26 and between 154 and 155,
// though no whole degree has no width.
TEST(AzimuthPlot, BreaksWhereTheFrontEdgeTurnsThroughTheBedBetweenTwoDegrees) {
    const ObliqueSetting s{20, East, 40, 120, 50};
    const AzimuthPlot plot = PlotWidthAgainstAzimuth(s);
    ExpectWellFormed(plot, s);
    std::set<std::pair<double, double>> neighbours;
    for (const auto& branch : plot.Curve) {
        for (std::size_t i = 1; i < branch.size(); ++i) {
            neighbours.insert({branch[i - 1].Azimuth, branch[i].Azimuth});
        }
    }
    EXPECT_FALSE(neighbours.count({25.0, 26.0}));
    EXPECT_FALSE(neighbours.count({154.0, 155.0}));
    EXPECT_TRUE(neighbours.count({90.0, 91.0}));
    EXPECT_TRUE(neighbours.count({270.0, 271.0}));
}

// A bed parallel to the ground at its own azimuth has no current width; the rest of the curve
// is there.
TEST(AzimuthPlot, ParallelBedHasNoCurrentWidth) {
    const ObliqueSetting s{30, East, 30, 90, 50};
    const AzimuthPlot plot = PlotWidthAgainstAzimuth(s);
    ExpectWellFormed(plot, s);
    EXPECT_FALSE(plot.CurrentWidth);
    EXPECT_FALSE(plot.Curve.empty());
    EXPECT_GE(plot.WidthLimit, 100.0);
}

}  // namespace
}  // namespace korvalen::teaching

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "IndependentPlanes.h"
#include "teaching/ObliqueAnswers.h"
#include "teaching/ObliqueRelations.h"
#include "teaching/Relations.h"

namespace korvalen::teaching {

void PrintTo(const ObliqueSetting& s, std::ostream* os) {
    *os << "slope " << s.Slope << DirectionLetter(s.SlopeSide) << " dip " << s.Dip << "/"
        << s.DipAzimuth << " t " << s.Thickness;
}

namespace {

using namespace independent;
using enum Direction;

// The width along the front edge: the front edge from the origin meets the bed's far contact,
// the plane at distance t from the near one.
double IndependentFrontEdgeWidth(const ObliqueSetting& s) {
    return DistanceToPlane(FrontEdgeOf(s.Slope, s.SlopeSide == East),
                           BedNormal(s.Dip, s.DipAzimuth), s.Thickness);
}

struct WidthCase {
    ObliqueSetting Setting;
    std::optional<double> Expected;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    PrintTo(c.Setting, os);
}

class FrontEdgeWidthCase : public ::testing::TestWithParam<WidthCase> {};

// Worked by hand, |u . n| = |cos(alpha) sin(delta) sin(A) -+ sin(alpha) cos(delta)|:
// 30E, 60/030: 0.866 * 0.866 * 0.5 - 0.5 * 0.5 = 0.125, t 50 -> 400.
// 20E, 40/120: 0.9397 * 0.6428 * 0.8660 - 0.3420 * 0.7660 = 0.2611, t 50 -> 191.50.
// 20W, 40/120: 0.5231 + 0.2620 = 0.7851 -> 63.686.
// 35W, 25/200: 0.8192 * 0.4226 * -0.3420 + 0.5736 * 0.9063 = 0.4014, t 80 -> 199.29.
// Level ground, 40/000 and 40/180: the front edge runs along the strike.
INSTANTIATE_TEST_SUITE_P(HandChecked, FrontEdgeWidthCase,
                         ::testing::Values(WidthCase{{30, East, 60, 30, 50}, 400.0},
                                           WidthCase{{20, East, 40, 120, 50}, 191.5001},
                                           WidthCase{{20, West, 40, 120, 50}, 63.6860},
                                           WidthCase{{35, West, 25, 200, 80}, 199.2859},
                                           WidthCase{{0, East, 30, 90, 50}, 100.0},
                                           WidthCase{{30, East, 0, 0, 50}, 100.0},
                                           WidthCase{{0, East, 40, 0, 50}, std::nullopt},
                                           WidthCase{{0, West, 40, 180, 50}, std::nullopt},
                                           WidthCase{{25, East, 25, 90, 50}, std::nullopt},
                                           WidthCase{{90, East, 90, 0, 50}, std::nullopt}));

TEST_P(FrontEdgeWidthCase, IsTheRelationsWidth) {
    const WidthCase& c = GetParam();
    const std::optional<double> width = FrontEdgeWidth(c.Setting);
    ASSERT_EQ(width.has_value(), c.Expected.has_value());
    if (c.Expected) {
        EXPECT_NEAR(*width, *c.Expected, 1e-4);
        // And back: the width measured gives the thickness.
        const std::optional<double> t = ThicknessAnswer(*width, c.Setting);
        ASSERT_TRUE(t);
        EXPECT_NEAR(*t, c.Setting.Thickness, 1e-9);
    } else {
        EXPECT_FALSE(ThicknessAnswer(100.0, c.Setting));
    }
}

// Over a grid of slopes, sides, dips and azimuths the width is where the front edge meets the
// far contact, worked with planes and lines.
TEST(FrontEdgeWidth, MeetsTheFarContactOverAGrid) {
    for (const double slope : {0.0, 10.0, 30.0, 55.0, 80.0, 90.0}) {
        for (const Direction side : {West, East}) {
            for (const double dip : {0.0, 15.0, 40.0, 65.0, 85.0, 90.0}) {
                for (double azimuth = 0; azimuth < 360; azimuth += 10) {
                    const ObliqueSetting s{slope, side, dip, azimuth, 60.0};
                    const double expected = IndependentFrontEdgeWidth(s);
                    const std::optional<double> width = FrontEdgeWidth(s);
                    if (!width) {
                        EXPECT_GT(expected, 1e12) << ::testing::PrintToString(s);
                    } else if (expected < 1e6) {
                        EXPECT_NEAR(*width, expected, 1e-9 * expected)
                            << ::testing::PrintToString(s);
                    }
                }
            }
        }
    }
}

// At azimuths 90 and 270 the width is today's |t| / |sin(delta -+ alpha)|, and has no finite
// value exactly where today's has none.
TEST(FrontEdgeWidth, IsTodaysRelationForABedDippingEastOrWest) {
    for (std::int32_t slope = 0; slope <= 90; ++slope) {
        for (const Direction side : {West, East}) {
            for (std::int32_t dip = 0; dip <= 90; ++dip) {
                for (const Direction dipSide : {West, East}) {
                    const Setting today{slope, side, dip, dipSide, 50};
                    const ObliqueSetting s{static_cast<double>(slope), side,
                                           static_cast<double>(dip), dipSide == East ? 90.0 : 270.0,
                                           50.0};
                    const std::optional<double> expected = TheoreticalWidth(today);
                    const std::optional<double> width = FrontEdgeWidth(s);
                    ASSERT_EQ(width.has_value(), expected.has_value())
                        << ::testing::PrintToString(s);
                    if (expected) {
                        EXPECT_NEAR(*width, *expected, 1e-12 * *expected)
                            << ::testing::PrintToString(s);
                    }
                }
            }
        }
    }
}

// t = L |sin(delta) cos(sigma) sin(beta) - cos(delta) sin(sigma)| is L |u . n| for a traverse
// heading strike + beta and plunging sigma, u and n worked apart.
TEST(TraverseThickness, IsTheWidthTimesTheCosineBetweenTraverseAndPole) {
    const double strike = 30.0;
    for (double dip = 0; dip <= 90; dip += 15) {
        const Vec n = BedNormal(dip, strike + 90.0);
        for (double beta = 0; beta < 360; beta += 20) {
            for (double plunge = -80; plunge <= 80; plunge += 20) {
                const Vec horizontal = Bearing(strike + beta);
                const Vec u{horizontal[0] * std::cos(Rad(plunge)),
                            horizontal[1] * std::cos(Rad(plunge)), -std::sin(Rad(plunge))};
                EXPECT_NEAR(TraverseThickness(100.0, dip, beta, plunge),
                            100.0 * std::fabs(DotOf(u, n)), 1e-9)
                    << dip << " " << beta << " " << plunge;
            }
        }
    }
}

// Along the front edge the traverse formula is the front-edge width's: beta = 180 - A heading
// east, plunging alpha where the ground falls east, rising where it falls west.
TEST(TraverseThickness, AlongTheFrontEdgeAgreesWithTheFrontEdgeWidth) {
    for (double azimuth = 0; azimuth < 360; azimuth += 15) {
        for (const Direction side : {West, East}) {
            const ObliqueSetting s{25.0, side, 50.0, azimuth, 40.0};
            const std::optional<double> width = FrontEdgeWidth(s);
            ASSERT_TRUE(width);
            EXPECT_NEAR(
                TraverseThickness(*width, 50.0, 180.0 - azimuth, side == East ? 25.0 : -25.0), 40.0,
                1e-9)
                << ::testing::PrintToString(s);
        }
    }
}

// The width at right angles to the contacts is the least width of any traverse on the ground:
// never longer than one, and the shortest of a fine fan of them.
TEST(PerpendicularWidth, IsTheLeastWidthOfAnyTraverseOnTheGround) {
    for (const double slope : {0.0, 20.0, 45.0, 70.0}) {
        for (const Direction side : {West, East}) {
            const Vec edge = FrontEdgeOf(slope, side == East);
            const Vec north{0, 1, 0};  // level along the ground, which slopes east or west
            for (const double dip : {0.0, 10.0, 35.0, 60.0, 90.0}) {
                for (double azimuth = 0; azimuth < 360; azimuth += 30) {
                    const ObliqueSetting s{slope, side, dip, azimuth, 50.0};
                    const std::optional<double> w = PerpendicularWidth(s);
                    if (!w) {
                        continue;  // parallel to the ground: see the special cases
                    }
                    const Vec n = BedNormal(dip, azimuth);
                    double least = std::numeric_limits<double>::infinity();
                    for (double turn = 0; turn < 180; turn += 0.25) {
                        const Vec u{std::cos(Rad(turn)) * edge[0] + std::sin(Rad(turn)) * north[0],
                                    std::cos(Rad(turn)) * edge[1] + std::sin(Rad(turn)) * north[1],
                                    std::cos(Rad(turn)) * edge[2] + std::sin(Rad(turn)) * north[2]};
                        const double along = DistanceToPlane(u, n, 50.0);
                        EXPECT_LE(*w, along * (1 + 1e-12)) << ::testing::PrintToString(s);
                        least = std::min(least, along);
                    }
                    EXPECT_NEAR(*w, least, 1e-4 * *w) << ::testing::PrintToString(s);
                    const std::optional<double> front = FrontEdgeWidth(s);
                    if (front) {
                        EXPECT_LE(*w, *front * (1 + 1e-12)) << ::testing::PrintToString(s);
                    }
                }
            }
        }
    }
}

struct CaseRow {
    ObliqueSetting Setting;
    std::vector<ObliqueCase> Expected;
};

void PrintTo(const CaseRow& row, std::ostream* os) {
    PrintTo(row.Setting, os);
}

class SpecialCases : public ::testing::TestWithParam<CaseRow> {};

INSTANTIATE_TEST_SUITE_P(
    Table, SpecialCases,
    ::testing::Values(
        CaseRow{{20, East, 40, 120, 50}, {}},
        // A bed striking along the front face on sloping ground is still crossed by the edge.
        CaseRow{{20, East, 40, 0, 50}, {}},
        CaseRow{{0, East, 40, 0, 50}, {ObliqueCase::AlongStrike}},
        CaseRow{{0, West, 40, 180, 50}, {ObliqueCase::AlongStrike}},
        CaseRow{{20, East, 20, 90, 50}, {ObliqueCase::ParallelToGround}},
        CaseRow{{30, East, 0, 0, 50}, {ObliqueCase::Horizontal}},
        CaseRow{{0, East, 0, 37, 50}, {ObliqueCase::ParallelToGround, ObliqueCase::Horizontal}},
        CaseRow{{30, West, 90, 90, 50}, {ObliqueCase::Vertical}},
        CaseRow{{90, East, 90, 270, 50}, {ObliqueCase::Vertical, ObliqueCase::ParallelToGround}},
        CaseRow{{90, East, 90, 0, 50}, {ObliqueCase::AlongStrike, ObliqueCase::Vertical}}));

TEST_P(SpecialCases, AreNamedAndHaveNoFiniteWidthWhereTheyShould) {
    const CaseRow& row = GetParam();
    const auto cases = ObliqueCases(row.Setting);
    EXPECT_EQ(cases, row.Expected);
    const auto has = [&cases](ObliqueCase c) {
        return std::find(cases.begin(), cases.end(), c) != cases.end();
    };
    const bool parallel = has(ObliqueCase::ParallelToGround);
    EXPECT_EQ(FrontEdgeWidth(row.Setting).has_value(), !parallel && !has(ObliqueCase::AlongStrike));
    EXPECT_EQ(PerpendicularWidth(row.Setting).has_value(), !parallel);
}

}  // namespace
}  // namespace korvalen::teaching

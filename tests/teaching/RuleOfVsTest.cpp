// The rule of Vs: the cases over a table of dips, dip azimuths and floor gradients, both ways
// the floor falls, with the apparent dips worked by hand; and the way the outcrop's V points
// on the model's valley, read from the contact's trace alone, against the case.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/ObliqueView.h"
#include "model/ValleyGround.h"
#include "model/ValleyOutcrop.h"
#include "teaching/RuleOfVs.h"

namespace korvalen::teaching {
namespace {

using enum VsCase;

struct VsRow {
    double dip;
    double azimuth;
    double gradient;
    Compass falls;
    std::optional<double> side;
    VsCase expected;
    double apparentDownstream;  // worked by hand: atan(tan dip · cos(azimuth − downstream))
};

void PrintTo(const VsRow& r, std::ostream* os) {
    *os << r.dip << "/" << r.azimuth << " floor " << r.gradient
        << (r.falls == Compass::North ? " N" : " S");
}

class RuleOfVsTable : public ::testing::TestWithParam<VsRow> {};

TEST_P(RuleOfVsTable, GivesTheCaseAndItsNumbers) {
    const VsRow& r = GetParam();
    const VsVerdict v = RuleOfVs({r.dip, r.azimuth, r.gradient, r.falls, r.side});
    EXPECT_EQ(v.Case, r.expected) << VsCaseKey(v.Case);
    EXPECT_NEAR(v.ApparentDipDownstream, r.apparentDownstream, 1e-9);
    EXPECT_EQ(v.FloorGradient, r.gradient);
}

// atan(0.5) = 26.56505117707799°, atan(tan 40° · cos 30°) = 36.005214818786534°.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleOfVsTable,
    ::testing::Values(
        // Level and vertical beds, whichever way the floor falls.
        VsRow{0, 0, 10, Compass::North, {}, FollowsContours, 0},
        VsRow{0, 0, 10, Compass::South, {}, FollowsContours, 0},
        VsRow{90, 0, 10, Compass::North, {}, Straight, 90},
        VsRow{90, 0, 10, Compass::South, {}, Straight, -90},
        VsRow{90, 90, 10, Compass::North, {}, Straight, 0},
        // Dipping down the valley (north) with a floor falling north.
        VsRow{30, 0, 10, Compass::North, {}, VsDownstream, 30},
        VsRow{5, 0, 10, Compass::North, {}, VsUpstream, 5},
        VsRow{10, 0, 10, Compass::North, {}, AlongValley, 10},
        VsRow{30, 0, 0, Compass::North, {}, VsDownstream, 30},
        // Dipping up the valley.
        VsRow{30, 180, 10, Compass::North, {}, VsUpstream, -30},
        VsRow{30, 0, 10, Compass::South, {}, VsUpstream, -30},
        // The same beds with the floor falling south.
        VsRow{30, 180, 10, Compass::South, {}, VsDownstream, 30},
        VsRow{10, 180, 10, Compass::South, {}, AlongValley, 10},
        VsRow{5, 180, 10, Compass::South, {}, VsUpstream, 5},
        // Oblique to the valley: the apparent dip along it decides.
        VsRow{45, 60, 20, Compass::North, {}, VsDownstream, 26.56505117707799},
        VsRow{45, 60, 30, Compass::North, {}, VsUpstream, 26.56505117707799},
        VsRow{45, 300, 20, Compass::North, {}, VsDownstream, 26.56505117707799},
        VsRow{45, 120, 20, Compass::South, {}, VsDownstream, 26.56505117707799},
        VsRow{45, 120, 20, Compass::North, {}, VsUpstream, -26.56505117707799},
        VsRow{40, 330, 36, Compass::North, {}, VsDownstream, 36.005214818786534},
        VsRow{40, 150, 37, Compass::South, {}, VsUpstream, 36.005214818786534},
        // Dipping across the valley: level along the floor.
        VsRow{40, 90, 10, Compass::North, {}, VsUpstream, 0},
        VsRow{40, 270, 10, Compass::South, {}, VsUpstream, 0},
        VsRow{40, 90, 0, Compass::North, {}, AlongValley, 0},
        // Across the valley more steeply than its sides rise: no V; gentler, the V.
        VsRow{40, 90, 10, Compass::North, 30.0, NoV, 0},
        VsRow{40, 90, 10, Compass::North, 50.0, VsUpstream, 0},
        VsRow{45, 60, 20, Compass::North, 30.0, NoV, 26.56505117707799},
        VsRow{45, 60, 20, Compass::North, 45.0, VsDownstream, 26.56505117707799},
        VsRow{30, 0, 10, Compass::North, 5.0, VsDownstream, 30}));

TEST(RuleOfVsKeys, NameEachCaseOnce) {
    for (const VsCase c : {FollowsContours, VsUpstream, VsDownstream, AlongValley, Straight, NoV}) {
        EXPECT_EQ(VsCaseFromKey(VsCaseKey(c)), c) << VsCaseKey(c);
    }
    EXPECT_EQ(VsCaseKey(AlongValley), "along-valley");
    EXPECT_FALSE(VsCaseFromKey("upstream").has_value());
}

// On the model's valley: a bed whose lower contact crosses the floor halfway into the block.
// Read along the valley (downstream positive), the apex of the contact's trace on the floor
// lies downstream of both arms' far ends where the V points downstream, upstream of both where
// it points upstream, between them where there is no V; a bed parallel to the floor runs
// along it, a level one keeps one height, a vertical one is straight on the map.
using ValleyBedCase = std::tuple<double, double, double, bool, double>;  // dip, az, g, N, side

class VsOnTheModel : public ::testing::TestWithParam<ValleyBedCase> {};

TEST_P(VsOnTheModel, TheOutcropPointsTheWayTheRuleSays) {
    const auto [dip, azimuth, gradient, north, side] = GetParam();
    const model::Box box = model::BoxOf(model::BlockPixels{});
    const model::Valley valley = model::ValleyIn(
        box, side, gradient, north ? model::FloorFalls::North : model::FloorFalls::South);
    const model::FloorLine floor = model::FloorLineOf(valley);
    const model::Vec3 n = model::UpwardNormal(dip, azimuth);
    const model::Plane contact{n, Dot(n, floor.atFront + box.depth / 2.0 * floor.along)};
    const model::ContactOnValley on =
        model::ContactOn(box, valley, model::ValleyGround(valley), contact);
    const VsVerdict verdict =
        RuleOfVs({dip, azimuth, gradient, north ? Compass::North : Compass::South, side});
    SCOPED_TRACE(std::string(VsCaseKey(verdict.Case)));

    std::vector<model::Vec3> ends;
    for (const auto& arm : on.arms) {
        ASSERT_TRUE(arm.has_value());
        ends.push_back(arm->far);
    }
    ASSERT_EQ(ends.size(), 2U);
    const double down = north ? 1.0 : -1.0;
    switch (verdict.Case) {
        case VsUpstream:
        case VsDownstream: {
            ASSERT_TRUE(on.onFloor.has_value());
            const double sign = verdict.Case == VsDownstream ? 1.0 : -1.0;
            for (const model::Vec3& end : ends) {
                EXPECT_GT(sign * down * (on.onFloor->y - end.y), 1e-6);
            }
            break;
        }
        case NoV: {
            ASSERT_TRUE(on.onFloor.has_value());
            EXPECT_LE((ends[0].y - on.onFloor->y) * (ends[1].y - on.onFloor->y), 1e-9);
            break;
        }
        case AlongValley:
            EXPECT_FALSE(on.onFloor.has_value());
            for (const model::Vec3& end : ends) {
                EXPECT_NEAR(end.x, valley.floorX, 1e-9);
            }
            break;
        case FollowsContours:
            for (const model::Vec3& end : ends) {
                EXPECT_NEAR(end.z, contact.offset, 1e-9);
                if (gradient > 0.0) {
                    EXPECT_GT(down * (end.y - on.onFloor->y), 1e-6);
                }
            }
            break;
        case Straight: {
            // Both far ends and a point of the contact on the floor's vertical plane lie on
            // one line of the map.
            const model::Vec3 a = ends[0];
            const model::Vec3 b = ends[1];
            const model::Vec3 c = on.onFloor.value_or(on.arms[0]->nearFloor);
            EXPECT_NEAR((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0, 1e-6);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, VsOnTheModel,
                         ::testing::Combine(::testing::Values(0.0, 10.0, 20.0, 45.0, 70.0, 90.0),
                                            ::testing::Values(0.0, 45.0, 90.0, 135.0, 180.0, 225.0,
                                                              270.0, 315.0),
                                            ::testing::Values(0.0, 10.0, 20.0), ::testing::Bool(),
                                            ::testing::Values(15.0, 35.0)));

}  // namespace
}  // namespace korvalen::teaching

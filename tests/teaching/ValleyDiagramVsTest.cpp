// The valley a diagram draws: the outcrop's V of the construction's bed, read from its lower
// contact's trace on the valley's two sides, points the way the rule of Vs says, over a table
// of dips, dip azimuths, side slopes and floor gradients falling either way; a bed falling
// across the valley more steeply than its sides makes no V, one arm up and one down.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "geometry/DipAzimuth.h"
#include "model/TurnedDiagram.h"
#include "model/ValleyDiagram.h"
#include "model/ValleyOutcrop.h"
#include "teaching/RuleOfVs.h"

namespace korvalen::teaching {
namespace {

using enum VsCase;

struct ValleyRow {
    std::int32_t side;
    std::int32_t gradient;
    ValleyFalls falls;
    std::int32_t dip;
    std::int32_t azimuth;
    VsCase expected;  // the textbook's case
};

void PrintTo(const ValleyRow& r, std::ostream* os) {
    *os << "dip " << r.dip << "/" << r.azimuth << " sides " << r.side << " floor " << r.gradient
        << (r.falls == ValleyFalls::North ? " N" : " S");
}

// Which way the trace's arms leave the floor, seen along the floor towards downstream.
// Oblique: one arm up the valley and one down, no V.
enum class Shape { ApexUpstream, ApexDownstream, Straight, AlongFloor, Oblique };

Shape ShapeOfCase(VsCase c) {
    switch (c) {
        case FollowsContours:
        case VsUpstream:
            return Shape::ApexUpstream;
        case VsDownstream:
            return Shape::ApexDownstream;
        case Straight:
            return Shape::Straight;
        case NoV:
            return Shape::Oblique;
        case AlongValley:
            break;
    }
    return Shape::AlongFloor;
}

DiagramSettings SettingOf(const ValleyRow& r) {
    DiagramSettings s;
    s.Dip = r.dip;
    s.Thickness = 10;
    s = WithDipAzimuth(s, r.azimuth);
    return WithValley(s, GroundValley{r.side, r.gradient, r.falls});
}

class ValleyDiagramVs : public ::testing::TestWithParam<ValleyRow> {};

TEST_P(ValleyDiagramVs, TheDrawnVPointsAsTheRuleSays) {
    const ValleyRow& r = GetParam();
    const DiagramSettings setting = SettingOf(r);
    ASSERT_EQ(model::FitOfValley(model::BoxOf(model::BlockPixels{}), model::BlockPixels{},
                                 *setting.Valley),
              model::ValleyFit::Fits);
    const model::ValleyDiagramModel placed = model::ValleyModelOf(setting, 800, 640);
    const model::Bed& bed = placed.model.beds.front();
    const model::ContactOnValley contact =
        model::ContactOn(placed.model.box, placed.valley, placed.model.ground, bed.LowerContact());

    const ValleyBed asked{static_cast<double>(r.dip), static_cast<double>(r.azimuth),
                          static_cast<double>(r.gradient),
                          r.falls == ValleyFalls::North ? Compass::North : Compass::South,
                          static_cast<double>(r.side)};
    EXPECT_EQ(RuleOfVs(asked).Case, r.expected);

    // The shape, from the trace alone: where the arms' far ends lie along the floor from the
    // point where the contact crosses it, downstream positive.
    Shape shape = Shape::AlongFloor;
    if (contact.onFloor) {
        ASSERT_EQ(contact.arms.size(), 2u);
        ASSERT_TRUE(contact.arms[0] && contact.arms[1]);
        const double downstream = r.falls == ValleyFalls::North ? 1.0 : -1.0;
        const double west = (contact.arms[0]->far.y - contact.onFloor->y) * downstream;
        const double east = (contact.arms[1]->far.y - contact.onFloor->y) * downstream;
        constexpr double kFlat = 1e-6;
        if (west > kFlat && east > kFlat) {
            shape = Shape::ApexUpstream;
        } else if (west < -kFlat && east < -kFlat) {
            shape = Shape::ApexDownstream;
        } else if (std::fabs(west) <= kFlat && std::fabs(east) <= kFlat) {
            shape = Shape::Straight;
        } else {
            shape = Shape::Oblique;
        }
    }
    EXPECT_EQ(shape, ShapeOfCase(r.expected));

    // And the construction draws that outcrop on both sides.
    DiagramState d;
    model::ConstructAnyDiagram(d, setting, 800, 640);
    ASSERT_TRUE(d.Turned && d.ValleyFaces);
    EXPECT_EQ(d.ValleyFaces->GroundPieces.size(), 2u);
    EXPECT_GE(d.Turned->OnGround.Corners.size(), 3u);
    ASSERT_EQ(d.Turned->MoreFaces.size(), 3u);
    EXPECT_GE(d.Turned->MoreFaces.front().Corners.size(), 3u);
}

constexpr auto N = ValleyFalls::North;
constexpr auto S = ValleyFalls::South;

INSTANTIATE_TEST_SUITE_P(
    Cases, ValleyDiagramVs,
    ::testing::Values(
        // A level bed: a contour, its V upstream, whichever way the floor falls.
        ValleyRow{20, 5, N, 0, 90, FollowsContours}, ValleyRow{15, 8, S, 0, 90, FollowsContours},
        // Dipping upstream.
        ValleyRow{20, 5, N, 30, 180, VsUpstream}, ValleyRow{20, 5, S, 30, 0, VsUpstream},
        ValleyRow{20, 5, N, 60, 190, VsUpstream},
        // Dipping downstream more steeply than the floor falls.
        ValleyRow{20, 5, N, 30, 0, VsDownstream}, ValleyRow{20, 5, S, 30, 180, VsDownstream},
        ValleyRow{20, 5, N, 40, 20, VsDownstream}, ValleyRow{20, 5, S, 70, 175, VsDownstream},
        // Dipping downstream more gently than the floor falls.
        ValleyRow{15, 10, N, 3, 0, VsUpstream}, ValleyRow{15, 10, S, 4, 180, VsUpstream},
        // Dipping downstream as steeply as the floor falls: along the valley.
        ValleyRow{15, 10, N, 10, 0, AlongValley}, ValleyRow{15, 10, S, 10, 180, AlongValley},
        // Falling across the valley more steeply than the sides rise: no V.
        ValleyRow{10, 10, N, 60, 200, NoV}, ValleyRow{10, 10, S, 70, 170, NoV},
        // Vertical, striking across the valley: straight.
        ValleyRow{20, 5, N, 90, 0, Straight}, ValleyRow{20, 5, S, 90, 180, Straight}));

}  // namespace
}  // namespace korvalen::teaching

// The front edge of a valley's map: each contact's crossings worked out on the two sides'
// heights along the front face (z = floor height + |x - floor| tan(side slope)) agree with the
// ends of the contact's traces on the map; where each contact crosses once the map gives the
// crossings' h and dz, where one crosses on both sides every crossing and no single value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "model/GroundMap.h"
#include "model/ValleyDiagram.h"

namespace korvalen::model {
namespace {

struct EdgeRow {
    std::int32_t dip;
    std::int32_t azimuth;
    std::int32_t thickness;
    GroundValley valley;
    enum { Single, Varies, None } expected;
};

void PrintTo(const EdgeRow& r, std::ostream* os) {
    *os << "dip " << r.dip << "/" << r.azimuth << " t " << r.thickness << " sides "
        << r.valley.SideSlope << " floor " << r.valley.FloorGradient;
}

DiagramSettings SettingOf(const EdgeRow& r) {
    DiagramSettings s;
    s.Dip = r.dip;
    s.Thickness = r.thickness;
    return WithValley(WithDipAzimuth(s, r.azimuth), r.valley);
}

struct Crossing {
    double x;
    double z;
};

// Where the plane n . p = offset meets the front edge (y = 0) on each side of the floor.
std::vector<Crossing> CrossingsOf(const Vec3& n, double offset, const Valley& v, double width) {
    const double rise = std::tan(v.sideSlopeDegrees * std::numbers::pi / 180.0);
    std::vector<Crossing> found;
    for (const double side : {-1.0, 1.0}) {
        // z = h0 + side (x - floorX) rise on that side.
        const double rate = n.x + n.z * side * rise;
        if (std::abs(rate) < 1e-12) {
            continue;
        }
        const double x = (offset - n.z * (v.floorHeightAtFront - side * v.floorX * rise)) / rate;
        const bool onSide = side < 0.0 ? (x >= 0.0 && x <= v.floorX) : (x > v.floorX && x <= width);
        if (onSide) {
            found.push_back({x, v.floorHeightAtFront + std::fabs(x - v.floorX) * rise});
        }
    }
    return found;
}

// The ends of one contact's traces on the map that lie on the front edge.
std::vector<double> TraceEndsOnEdge(const GroundMap& map, Contact contact) {
    std::vector<double> ends;
    for (const MapPiece& piece : map.pieces) {
        for (const ContactTrace& trace : piece.traces) {
            if (trace.contact != contact) {
                continue;
            }
            for (const PlanPoint& end : {trace.line.from, trace.line.to}) {
                if (std::abs(end.y) < 1e-6) {
                    ends.push_back(end.x);
                }
            }
        }
    }
    return ends;
}

bool Near(const std::vector<double>& xs, double x) {
    return std::any_of(xs.begin(), xs.end(), [&](double e) { return std::abs(e - x) < 1e-6; });
}

class ValleyFrontEdge : public ::testing::TestWithParam<EdgeRow> {};

TEST_P(ValleyFrontEdge, CrossingsAndValuesFollowTheContactsTraces) {
    const EdgeRow& r = GetParam();
    const DiagramSettings s = SettingOf(r);
    const ValleyDiagramModel placed = ValleyModelOf(s, 800, 640);
    const Bed& bed = placed.model.beds.front();
    const double width = placed.model.box.width;
    const std::vector<Crossing> lower =
        CrossingsOf(bed.normal, bed.lowerOffset, placed.valley, width);
    const std::vector<Crossing> upper =
        CrossingsOf(bed.normal, bed.UpperOffset(), placed.valley, width);
    const GroundMap map = MapOf(s, 400, 400);
    const MapTraverse& edge = map.frontEdge;
    ASSERT_TRUE(edge.exists);
    ASSERT_TRUE(edge.bend);
    EXPECT_NEAR(edge.bend->x, placed.valley.floorX, 1e-9);
    EXPECT_NEAR(edge.west.x, 0.0, 1e-9);
    EXPECT_NEAR(edge.east.x, width, 1e-9);
    // Each crossing is where the contact's trace on the map meets the front edge.
    for (const auto& [crossings, contact] :
         {std::pair{&lower, Contact::Lower}, std::pair{&upper, Contact::Upper}}) {
        const std::vector<double> ends = TraceEndsOnEdge(map, contact);
        for (const Crossing& c : *crossings) {
            EXPECT_TRUE(Near(ends, c.x)) << c.x;
        }
    }
    switch (r.expected) {
        case EdgeRow::Single:
            ASSERT_EQ(lower.size(), 1u);
            ASSERT_EQ(upper.size(), 1u);
            ASSERT_TRUE(edge.crossings);
            EXPECT_TRUE(edge.scattered.empty());
            EXPECT_NEAR(edge.crossings->lower.x, lower[0].x, 1e-6);
            EXPECT_NEAR(edge.crossings->upper.x, upper[0].x, 1e-6);
            EXPECT_NEAR(edge.crossings->mapLength, std::abs(upper[0].x - lower[0].x), 1e-6);
            EXPECT_NEAR(edge.crossings->heightDifference, std::abs(upper[0].z - lower[0].z), 1e-6);
            break;
        case EdgeRow::Varies: {
            EXPECT_FALSE(edge.crossings);
            ASSERT_EQ(edge.scattered.size(), lower.size() + upper.size());
            std::vector<double> xs;
            for (const std::vector<Crossing>* contact : {&lower, &upper}) {
                for (const Crossing& c : *contact) {
                    xs.push_back(c.x);
                }
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i < xs.size(); ++i) {
                EXPECT_NEAR(edge.scattered[i].x, xs[i], 1e-6);
            }
            break;
        }
        case EdgeRow::None:
            EXPECT_TRUE(lower.empty() || upper.empty());
            EXPECT_FALSE(edge.crossings);
            EXPECT_TRUE(edge.scattered.empty());
            break;
    }
}

constexpr GroundValley kSouth{20, 10, ValleyFalls::South};
constexpr GroundValley kNorth{15, 5, ValleyFalls::North};

INSTANTIATE_TEST_SUITE_P(
    Cases, ValleyFrontEdge,
    ::testing::Values(
        // The whole outcrop on one side, and across the floor: one crossing each.
        EdgeRow{40, 100, 50, kSouth, EdgeRow::Single}, EdgeRow{40, 80, 20, kSouth, EdgeRow::Single},
        EdgeRow{60, 260, 30, kNorth, EdgeRow::Single}, EdgeRow{50, 45, 20, kSouth, EdgeRow::Single},
        EdgeRow{30, 120, 15, kSouth, EdgeRow::Single},
        // A V whose arms both reach the front edge: four crossings.
        EdgeRow{5, 180, 10, kSouth, EdgeRow::Varies},
        // One contact's V across the edge, the other off it: the outcrop meets the edge in a
        // stretch from each crossing to an end of the edge, h and Δz vary.
        EdgeRow{30, 0, 50, kSouth, EdgeRow::Varies}, EdgeRow{0, 90, 50, kSouth, EdgeRow::Varies}));

}  // namespace
}  // namespace korvalen::model

// The map of the ground surface against the textbook geometry in doubles: each contact's trace
// is the plan of the line where the contact's plane meets the ground's plane, clipped to the
// block; the contours lie where the ground has their height; and along the front edge the map
// length and the elevation difference between the contacts are h = w cos a and dz = w sin a
// of the width w the block diagram measures there (by vectors at a turned strike).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/DipAzimuth.h"
#include "model/DiagramModel.h"
#include "model/GroundMap.h"

namespace korvalen::model {
namespace {

using enum Direction;

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kW = 500.0;
constexpr double kH = 450.0;
const double kD = std::sqrt(200.0 * 200.0 + 100.0 * 100.0);

struct Case {
    std::int32_t slope;
    Direction falls;
    std::int32_t dip;
    std::int32_t azimuth;
    std::int32_t thickness;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "slope " << c.slope << (c.falls == East ? "E" : "W") << " dip " << c.dip << " az "
        << c.azimuth << " t " << c.thickness;
}

DiagramSettings SettingsOf(const Case& c) {
    return WithDipAzimuth({c.slope, c.falls, c.dip, East, c.thickness}, c.azimuth);
}

// The ground as z = a + b x: through the front face's top edge on the up-slope side.
std::pair<double, double> GroundLine(const Case& c) {
    const double t = std::tan(c.slope * kRad);
    return c.falls == East ? std::pair{kH, -t} : std::pair{kH - kW * t, t};
}

// The plan line n.x x + n.y y + n.z (a + b x) = offset clipped (Liang and Barsky) to the
// block's plan and to the ground's heights 0 to H: its two ends, or none.
std::optional<std::pair<PlanPoint, PlanPoint>> ExpectedTrace(const Case& c, double offset) {
    const auto [a, b] = GroundLine(c);
    const double nx = std::sin(c.dip * kRad) * std::sin(c.azimuth * kRad);
    const double ny = std::sin(c.dip * kRad) * std::cos(c.azimuth * kRad);
    const double nz = std::cos(c.dip * kRad);
    const double px = nx + nz * b;  // px x + ny y = q
    const double q = offset - nz * a;
    const double length2 = px * px + ny * ny;
    if (length2 < 1e-18) {
        return std::nullopt;
    }
    const PlanPoint start{px * q / length2, ny * q / length2};
    const PlanPoint dir{-ny, px};
    double low = -1e12;
    double high = 1e12;
    // Each bound as  k0 + k1 * s >= 0.
    const auto keep = [&](double k0, double k1) {
        if (std::abs(k1) < 1e-15) {
            if (k0 < 0.0) {
                high = -1e12;
            }
        } else if (k1 > 0.0) {
            low = std::max(low, -k0 / k1);
        } else {
            high = std::min(high, -k0 / k1);
        }
    };
    keep(start.x, dir.x);
    keep(kW - start.x, -dir.x);
    keep(start.y, dir.y);
    keep(kD - start.y, -dir.y);
    keep(a + b * start.x, b * dir.x);
    keep(kH - a - b * start.x, -b * dir.x);
    if (high - low < 1e-9) {
        return std::nullopt;
    }
    return std::pair{PlanPoint{start.x + low * dir.x, start.y + low * dir.y},
                     PlanPoint{start.x + high * dir.x, start.y + high * dir.y}};
}

bool Near(PlanPoint p, PlanPoint q) {
    return std::hypot(p.x - q.x, p.y - q.y) < 1e-6;
}

Bed BlocksBed(const DiagramSettings& s) {
    DiagramState today;
    ConstructDiagram(today, s, 800, 640);
    return ModelOfDiagram(today, s, 800, 640).model.beds.front();
}

class MapOfSetting : public ::testing::TestWithParam<Case> {};

TEST_P(MapOfSetting, ContactTracesArePlansOfTheContactsOnTheGround) {
    const Case c = GetParam();
    const DiagramSettings s = SettingsOf(c);
    const Bed bed = BlocksBed(s);
    const GroundMap map = MapOf(s, 400, 400);
    ASSERT_EQ(map.pieces.size(), 1u);
    for (const auto& [contact, offset] : {std::pair{Contact::Lower, bed.lowerOffset},
                                          std::pair{Contact::Upper, bed.UpperOffset()}}) {
        const auto expected = ExpectedTrace(c, offset);
        const auto found =
            std::find_if(map.pieces[0].traces.begin(), map.pieces[0].traces.end(),
                         [&](const ContactTrace& t) { return t.contact == contact; });
        ASSERT_EQ(expected.has_value(), found != map.pieces[0].traces.end())
            << (contact == Contact::Lower ? "lower" : "upper");
        if (expected) {
            const PlanSegment& got = found->line;
            EXPECT_TRUE((Near(got.from, expected->first) && Near(got.to, expected->second)) ||
                        (Near(got.from, expected->second) && Near(got.to, expected->first)))
                << "(" << got.from.x << ", " << got.from.y << ")-(" << got.to.x << ", " << got.to.y
                << ") expected (" << expected->first.x << ", " << expected->first.y << ")-("
                << expected->second.x << ", " << expected->second.y << ")";
        }
    }
}

TEST_P(MapOfSetting, ContoursLieWhereTheGroundHasTheirHeight) {
    const Case c = GetParam();
    const GroundMap map = MapOf(SettingsOf(c), 400, 400);
    const auto [a, b] = GroundLine(c);
    // The ground's heights over the block: from H down to H - W tan(slope), not below the base.
    const double lowest = std::max(0.0, kH - kW * std::abs(b));
    const auto multiples = static_cast<std::size_t>(std::floor(kH / 25.0 + 1e-9) -
                                                    std::ceil(lowest / 25.0 - 1e-9) + 1.0);
    const std::vector<Contour>& contours = map.pieces.at(0).contours;
    if (c.slope == 0) {
        EXPECT_TRUE(contours.empty());
        return;
    }
    ASSERT_EQ(contours.size(), multiples);
    for (const Contour& contour : contours) {
        EXPECT_NEAR(std::remainder(contour.elevation, 25.0), 0.0, 1e-9);
        // Level along y: a line from the front face to the back at x = (z - a) / b.
        const double x = (contour.elevation - a) / b;
        for (const PlanPoint& end : {contour.line.from, contour.line.to}) {
            EXPECT_NEAR(end.x, x, 1e-6) << contour.elevation;
        }
        EXPECT_NEAR(std::abs(contour.line.to.y - contour.line.from.y), kD, 1e-6);
    }
}

TEST_P(MapOfSetting, FrontEdgeGivesMapLengthAndHeightDifferenceOfTheWidth) {
    const Case c = GetParam();
    const DiagramSettings s = SettingsOf(c);
    const GroundMap map = MapOf(s, 400, 400);
    DiagramState block;
    ConstructDiagram(block, s, 800, 640);
    double width = block.OutcropWidth;
    if (!StrikeIntoBlock(s)) {
        // The width along the front edge by vectors: u the edge's direction, n the bed's pole.
        const double fall = c.falls == East ? -1.0 : 1.0;
        const double u[3] = {std::cos(c.slope * kRad), 0.0, fall * std::sin(c.slope * kRad)};
        const double n[3] = {std::sin(c.dip * kRad) * std::sin(c.azimuth * kRad),
                             std::sin(c.dip * kRad) * std::cos(c.azimuth * kRad),
                             std::cos(c.dip * kRad)};
        width = std::abs(c.thickness) / std::abs(u[0] * n[0] + u[1] * n[1] + u[2] * n[2]);
    } else {
        ASSERT_EQ(block.Outcrop, OutcropExtent::Whole);
    }
    // The edge runs from the top edge down to the base or the block's other side.
    const double t = std::tan(c.slope * kRad);
    const double edge = std::min(kW, t > 0.0 ? kH / t : kW) / std::cos(c.slope * kRad);
    if (width > edge) {
        EXPECT_FALSE(map.frontEdge.crossings.has_value()) << width;
        return;
    }
    ASSERT_TRUE(map.frontEdge.crossings.has_value()) << width;
    EXPECT_NEAR(map.frontEdge.crossings->mapLength, width * std::cos(c.slope * kRad), 1e-6);
    EXPECT_NEAR(map.frontEdge.crossings->heightDifference, width * std::sin(c.slope * kRad), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Settings, MapOfSetting,
                         ::testing::Values(Case{0, East, 45, 90, 50}, Case{20, East, 45, 90, 50},
                                           Case{30, West, 60, 90, 40}, Case{45, East, 30, 270, 30},
                                           Case{60, West, 75, 270, 20}, Case{25, East, 50, 30, 50},
                                           Case{40, West, 50, 60, 30}, Case{35, West, 40, 150, 40},
                                           Case{15, East, 70, 200, 60}, Case{40, East, 55, 330, 30},
                                           Case{30, West, 80, 0, 50}, Case{20, East, 60, 180, 40}));

// At today's strike the map's crossings of the front edge are the block diagram's own: the
// drawn crossings of its whole-pixel construction, within its rounding of half a pixel each
// and the width tolerance it holds the outcrop to.
TEST(GroundMap, CrossingsAtTodaysStrikeAreTheBlocksOwn) {
    for (const Direction side : {East, West}) {
        for (const std::int32_t dip : {50, 70, 85}) {
            const DiagramSettings s{25, East, dip, side, 50};
            DiagramState block;
            ConstructDiagram(block, s, 800, 640);
            ASSERT_EQ(block.Outcrop, OutcropExtent::Whole);
            const GroundMap map = MapOf(s, 400, 400);
            ASSERT_TRUE(map.frontEdge.crossings.has_value());
            // The drawn crossings on the front edge, as plan x (the edge runs at y = 0).
            const double left = block.SurfacePlane[0].X;
            const double a = std::min(block.BedTop[0].X, block.BedTop[3].X) - left;
            const double b = std::max(block.BedTop[0].X, block.BedTop[3].X) - left;
            const double lowX =
                std::min(map.frontEdge.crossings->lower.x, map.frontEdge.crossings->upper.x);
            const double highX =
                std::max(map.frontEdge.crossings->lower.x, map.frontEdge.crossings->upper.x);
            EXPECT_NEAR(lowX, a, 1.5) << dip;
            EXPECT_NEAR(highX, b, 1.5) << dip;
        }
    }
}

// A bed parallel to the ground crosses no part of it: no traces, the band the whole ground.
TEST(GroundMap, BedAlongTheGroundCoversTheGround) {
    const GroundMap map = MapOf({30, East, 30, East, 50}, 400, 400);
    ASSERT_EQ(map.pieces.size(), 1u);
    EXPECT_TRUE(map.pieces[0].traces.empty());
    EXPECT_EQ(map.pieces[0].outcrop.size(), map.pieces[0].outline.size());
    EXPECT_FALSE(map.frontEdge.crossings.has_value());
}

// The whole plan fits the map, the same frame for every setting of one map size.
TEST(GroundMap, FrameFitsTheBlockAtEverySetting) {
    for (const auto& [w, h] : {std::pair{400, 400}, std::pair{800, 300}, std::pair{120, 90}}) {
        const GroundMap a = MapOf({0, East, 90, East, 50}, w, h);
        const GroundMap b = MapOf(WithDipAzimuth({60, West, 30, East, 20}, 140), w, h);
        EXPECT_EQ(a.frame.scale, b.frame.scale);
        EXPECT_EQ(a.frame.left, b.frame.left);
        const MapPixel low = ToMap(a.frame, {0.0, 0.0});
        const MapPixel high = ToMap(a.frame, {kW, kD});
        EXPECT_GE(low.x, 0.0);
        EXPECT_LE(high.x, w);
        EXPECT_GE(high.y, 0.0);
        EXPECT_LE(low.y, h);
        EXPECT_NEAR(a.scaleBar.pixels, a.scaleBar.length * a.frame.scale, 1e-9);
    }
}

}  // namespace
}  // namespace korvalen::model

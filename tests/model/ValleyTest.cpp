// The valley ground: its two pieces against planes made from the textbook heights, its
// sections against the enumeration of corners, a valley of no depth against the plane
// ground, where a contact crosses the floor, and the way the outcrop's V points against the
// shape of the outcrop there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "model/BlockModel.h"
#include "model/ObliqueView.h"
#include "model/Sections.h"
#include "model/ValleyGround.h"
#include "model/ValleyOutcrop.h"
#include "model/VertexEnumeration.h"

namespace korvalen::model {
namespace {

using testing::CornersOf;
using testing::CornersOn;
using testing::Enumerate;
using testing::SetDistance;

const Box kBox = BoxOf(BlockPixels{});

double TanDegrees(double degrees) {
    return std::tan(degrees * 3.14159265358979323846 / 180.0);
}

// The valley's height at (x, y) as the textbook gives it: the floor's height there plus the
// rise of the side across the floor.
double HeightOf(const Valley& v, double x, double y) {
    const double fall = v.floorFalls == FloorFalls::North ? 1.0 : -1.0;
    return v.floorHeightAtFront - fall * y * TanDegrees(v.floorGradientDegrees) +
           std::fabs(x - v.floorX) * TanDegrees(v.sideSlopeDegrees);
}

// A piece made from three points of the textbook heights on its side, its normal turned up,
// over its side of the floor.
GroundPiece PieceFromHeights(const Valley& v, double side /* -1 west, +1 east */) {
    const auto at = [&v](double x, double y) { return Vec3{x, y, HeightOf(v, x, y)}; };
    const Vec3 a = at(v.floorX, 0.0);
    const Vec3 b = at(v.floorX, 100.0);
    const Vec3 c = at(v.floorX + side * 100.0, 0.0);
    Vec3 n = Cross(b - a, c - a);
    n = Normalized(n.z < 0.0 ? -n : n);
    return {{n, Dot(n, a)}, {Plane{{side < 0.0 ? 1.0 : -1.0, 0.0, 0.0}, -side * v.floorX}}};
}

// A bed whose lower contact crosses the floor the fraction `along` of the way into the block.
Bed BedThroughFloor(const Valley& v, double dip, double azimuth, double thickness,
                    double along = 0.5) {
    const double y = along * kBox.depth;
    const Vec3 n = UpwardNormal(dip, azimuth);
    return {dip, azimuth, thickness, n, Dot(n, Vec3{v.floorX, y, HeightOf(v, v.floorX, y)})};
}

// side slope, floor gradient, falls north, floor x, dip, azimuth, thickness
using ValleyCase = std::tuple<double, double, bool, double, double, double, double>;

Valley ValleyOfCase(const ValleyCase& c) {
    return ValleyIn(kBox, std::get<0>(c), std::get<1>(c),
                    std::get<2>(c) ? FloorFalls::North : FloorFalls::South, std::get<3>(c));
}

class ValleyPieces : public ::testing::TestWithParam<ValleyCase> {};

TEST_P(ValleyPieces, PlanesAndSectionsAreThoseOfTheTextbookHeights) {
    const Valley valley = ValleyOfCase(GetParam());
    const Ground ground = ValleyGround(valley);
    ASSERT_EQ(ground.pieces.size(), 2U);
    const Bed bed = BedThroughFloor(valley, std::get<4>(GetParam()), std::get<5>(GetParam()),
                                    std::get<6>(GetParam()));
    double highest = -INFINITY;
    for (const Direction side : {Direction::East, Direction::West}) {
        const std::vector<BedSections> clipped = SectionsOfGround(kBox, ground, bed, side);
        ASSERT_EQ(clipped.size(), 2U);
        for (std::size_t i = 0; i < 2; ++i) {
            const GroundPiece expected = PieceFromHeights(valley, i == 0 ? -1.0 : 1.0);
            const GroundPiece& piece = ground.pieces[i];
            EXPECT_LT(Norm(piece.surface.normal - expected.surface.normal), 1e-12) << i;
            EXPECT_NEAR(piece.surface.offset, expected.surface.offset, 1e-9) << i;
            const testing::EnumeratedSections e = Enumerate(kBox, expected, bed, side);
            EXPECT_LT(SetDistance(CornersOf(clipped[i].ground), e.ground), 1e-6) << i;
            EXPECT_LT(SetDistance(CornersOf(clipped[i].bedOnGround), e.bedOnGround), 1e-6) << i;
            EXPECT_LT(SetDistance(CornersOf(clipped[i].bedOnFront), e.bedOnFront), 1e-6) << i;
            EXPECT_LT(SetDistance(CornersOf(clipped[i].bedOnSide), e.bedOnSide), 1e-6) << i;
            for (const Vec3& p : clipped[i].ground) {
                EXPECT_NEAR(p.z, HeightOf(valley, p.x, p.y), 1e-9);
                highest = std::max(highest, p.z);
            }
        }
    }
    // By default the floor lies as high as the block allows.
    EXPECT_NEAR(highest, kBox.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Grid, ValleyPieces,
                         ::testing::Combine(::testing::Values(10.0, 35.0),
                                            ::testing::Values(0.0, 12.0, 40.0), ::testing::Bool(),
                                            ::testing::Values(250.0, 140.0),
                                            ::testing::Values(0.0, 30.0, 70.0, 90.0),
                                            ::testing::Values(0.0, 45.0, 90.0, 200.0, 270.0),
                                            ::testing::Values(40.0, -25.0)));

// A valley with level sides and a level floor is today's level ground, number for number:
// the same plane as one piece, the same placed bed and the same corners of every section.
using FlatCase = std::tuple<bool, double, int, double, double>;  // falls north, x, dip, az, t

class ValleyOfNoDepth : public ::testing::TestWithParam<FlatCase> {};

TEST_P(ValleyOfNoDepth, IsThePlaneGround) {
    const auto [north, x, dip, azimuth, thickness] = GetParam();
    const Ground valley =
        ValleyGround(kBox, 0.0, 0.0, north ? FloorFalls::North : FloorFalls::South, x);
    const BlockModel plane =
        ModelOf(kBox, {0.0, Direction::East, static_cast<double>(dip), azimuth, thickness});
    ASSERT_EQ(valley.pieces.size(), 1U);
    const GroundPiece& flat = plane.ground.pieces.front();
    EXPECT_EQ(valley.pieces[0].surface.normal, flat.surface.normal);
    EXPECT_EQ(valley.pieces[0].surface.offset, flat.surface.offset);
    EXPECT_TRUE(valley.pieces[0].region.empty());
    const PlacedBed placed =
        PlaceBed(kBox, valley.pieces[0], static_cast<double>(dip), azimuth, thickness);
    const Bed& bed = plane.beds.front();
    EXPECT_EQ(placed.bed.normal, bed.normal);
    EXPECT_EQ(placed.bed.lowerOffset, bed.lowerOffset);
    for (const Direction side : {Direction::East, Direction::West}) {
        const BedSections expected = SectionsOf(kBox, flat, bed, side);
        const std::vector<BedSections> got = SectionsOfGround(kBox, valley, placed.bed, side);
        ASSERT_EQ(got.size(), 1U);
        EXPECT_EQ(CornersOf(got[0].ground), CornersOf(expected.ground));
        EXPECT_EQ(CornersOf(got[0].bedOnGround), CornersOf(expected.bedOnGround));
        EXPECT_EQ(CornersOf(got[0].bedOnFront), CornersOf(expected.bedOnFront));
        EXPECT_EQ(CornersOf(got[0].bedOnSide), CornersOf(expected.bedOnSide));
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, ValleyOfNoDepth,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(250.0, 90.0),
                                            ::testing::Values(0, 25, 60, 90),
                                            ::testing::Values(0.0, 90.0, 135.0, 270.0),
                                            ::testing::Values(50.0, -30.0)));

// Where a contact crosses the floor: the point where the contact, the vertical plane of the
// floor and a side made from the textbook heights meet (Cramer's rule), which is where both
// arms start; and no crossing where the contact runs parallel to the floor.
class FloorCrossings : public ::testing::TestWithParam<ValleyCase> {};

TEST_P(FloorCrossings, AreWhereTheContactMeetsBothSidesAtTheFloor) {
    const Valley valley = ValleyOfCase(GetParam());
    const Ground ground = ValleyGround(valley);
    // The lower contact crosses at a third of the way in, the upper one somewhere else.
    const Bed bed = BedThroughFloor(valley, std::get<4>(GetParam()), std::get<5>(GetParam()),
                                    std::get<6>(GetParam()), 1.0 / 3.0);
    const BedOnValley on = BedOn(kBox, valley, ground, bed);
    for (const auto& [contact, plane] :
         {std::pair{on.lower, bed.LowerContact()}, std::pair{on.upper, bed.UpperContact()}}) {
        const Plane floorPlane{{1.0, 0.0, 0.0}, valley.floorX};
        const std::vector<Vec3> expected =
            CornersOn(plane, {floorPlane, PieceFromHeights(valley, -1.0).surface});
        const FloorLine floor = FloorLineOf(valley);
        const bool parallel = std::fabs(Dot(plane.normal, floor.along)) < 1e-12;
        if (parallel) {
            EXPECT_FALSE(contact.onFloor.has_value());
            continue;
        }
        ASSERT_EQ(expected.size(), 1U);
        const Vec3 p = expected.front();
        const bool inside =
            p.y >= -1e-9 && p.y <= kBox.depth + 1e-9 && p.z >= -1e-9 && p.z <= kBox.height + 1e-9;
        ASSERT_EQ(contact.onFloor.has_value(), inside) << p.y << " " << p.z;
        if (!inside) {
            continue;
        }
        EXPECT_LT(Norm(*contact.onFloor - p), 1e-9);
        ASSERT_EQ(contact.arms.size(), 2U);
        for (const auto& arm : contact.arms) {
            ASSERT_TRUE(arm.has_value());
            EXPECT_LT(Norm(arm->nearFloor - p), 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, FloorCrossings,
                         ::testing::Combine(::testing::Values(20.0), ::testing::Values(0.0, 15.0),
                                            ::testing::Bool(), ::testing::Values(250.0, 320.0),
                                            ::testing::Values(0.0, 25.0, 60.0, 90.0),
                                            ::testing::Values(0.0, 60.0, 90.0, 180.0, 300.0),
                                            ::testing::Values(30.0)));

}  // namespace
}  // namespace korvalen::model

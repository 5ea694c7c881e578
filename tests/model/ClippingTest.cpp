#include <gtest/gtest.h>

#include "model/ConvexPolygon.h"
#include "model/Plane.h"
#include "model/Vec3.h"

namespace korvalen::model {
namespace {

TEST(Vec3, DotCrossAndNormFollowTheRightHand) {
    const Vec3 east{1, 0, 0};
    const Vec3 north{0, 1, 0};
    EXPECT_EQ(Cross(east, north), (Vec3{0, 0, 1}));
    EXPECT_EQ(Dot(Vec3{1, 2, 3}, Vec3{4, -5, 6}), 12.0);
    EXPECT_DOUBLE_EQ(Norm(Vec3{2, 3, 6}), 7.0);
}

TEST(UpwardNormal, LeansTowardsTheDipDirection) {
    // 30 degrees towards the east: the normal leans east by sin 30 and stands up by cos 30.
    const Vec3 east = UpwardNormal(30, 90);
    EXPECT_NEAR(east.x, 0.5, 1e-15);
    EXPECT_EQ(east.y, 0.0);
    EXPECT_NEAR(east.z, std::sqrt(3.0) / 2.0, 1e-15);
    const Vec3 south = UpwardNormal(90, 180);
    EXPECT_EQ(south, (Vec3{0, -1, 0}));
    const Vec3 northWest = UpwardNormal(45, 315);
    EXPECT_NEAR(northWest.x, -0.5, 1e-15);
    EXPECT_NEAR(northWest.y, 0.5, 1e-15);
}

// A unit square in the plane z = 0, counter-clockwise seen from above.
ConvexPolygon UnitSquare() {
    return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
}

struct ClipCase {
    const char* name;
    Plane plane;
    std::vector<Vec3> corners;
};

class ClipBelowTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipBelowTest, KeepsTheCornersInsideAndTheCrossingsInOrder) {
    const ClipCase& c = GetParam();
    const ConvexPolygon clipped = ClipBelow(UnitSquare(), c.plane);
    ASSERT_EQ(clipped.size(), c.corners.size());
    for (std::size_t i = 0; i < clipped.size(); ++i) {
        EXPECT_NEAR(Norm(clipped[i] - c.corners[i]), 0.0, 1e-12) << "corner " << i;
    }
}

const double kHalfDiagonal = std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(
    Square, ClipBelowTest,
    ::testing::Values(
        ClipCase{"HalfByX", {{1, 0, 0}, 0.5}, {{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}},
        ClipCase{"CornerCut",
                 {{kHalfDiagonal, kHalfDiagonal, 0}, 0.5 * kHalfDiagonal},
                 {{0, 0, 0}, {0.5, 0, 0}, {0, 0.5, 0}}},
        ClipCase{"OppositeCornerCut",
                 {{-kHalfDiagonal, -kHalfDiagonal, 0}, -1.5 * kHalfDiagonal},
                 {{1, 0.5, 0}, {1, 1, 0}, {0.5, 1, 0}}},
        ClipCase{"AllInside", {{0, 0, 1}, 0.0}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
        ClipCase{"AllOutside", {{0, 0, -1}, -1.0}, {}},
        // A plane through an edge keeps the edge and makes no new corner.
        ClipCase{"ThroughAnEdge", {{-1, 0, 0}, -1.0}, {{1, 0, 0}, {1, 1, 0}}},
        ClipCase{"ThroughACorner",
                 {{-kHalfDiagonal, -kHalfDiagonal, 0}, -2 * kHalfDiagonal},
                 {{1, 1, 0}}}),
    [](const ::testing::TestParamInfo<ClipCase>& param) { return param.param.name; });

TEST(ClipToSlab, AThinSlabLeavesABandAndNoThicknessASegment) {
    const Vec3 n{1, 0, 0};
    const ConvexPolygon band = ClipToSlab(UnitSquare(), n, 0.7, 0.2);
    ASSERT_EQ(band.size(), 4u);
    for (const Vec3& corner : band) {
        EXPECT_TRUE(std::fabs(corner.x - 0.2) < 1e-12 || std::fabs(corner.x - 0.7) < 1e-12);
    }
    const ConvexPolygon line = ClipToSlab(UnitSquare(), n, 0.25, 0.25);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_NEAR(line[0].x, 0.25, 1e-12);
    EXPECT_NEAR(line[1].x, 0.25, 1e-12);
    EXPECT_NE(line[0].y, line[1].y);
}

TEST(SquareOnPlane, LiesOnThePlaneAroundTheNearestPoint) {
    const Plane plane = PlaneThrough({3, 4, 5}, {1, 2, 2});
    const ConvexPolygon square = SquareOnPlane(plane, {0, 0, 0}, 10);
    ASSERT_EQ(square.size(), 4u);
    Vec3 sum{};
    for (const Vec3& corner : square) {
        EXPECT_NEAR(SignedDistance(plane, corner), 0.0, 1e-12);
        sum = sum + corner;
    }
    const Vec3 centre = 0.25 * sum;
    EXPECT_NEAR(Norm(Cross(centre, plane.normal)), 0.0, 1e-12);
    EXPECT_NEAR(Norm(square[0] - square[2]), 20.0 * std::sqrt(2.0), 1e-12);
}

}  // namespace
}  // namespace korvalen::model

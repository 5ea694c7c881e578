#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "DiagramFixture.h"
#include "geometry/BlockFrame.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/ViewSide.h"

namespace korvalen {
namespace {

using enum Direction;

// --- Frame step ---------------------------------------------------------------------

struct FrameCase {
    std::int32_t Width;
    std::int32_t Height;
    // X is half the width less 350, with a half pixel dropped, and Y is the height less 460: 801 x
    // 641 gives 400 - 350 = 50 and 641 - 460 = 181.
    TPoint TopLeft;
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.Width << 'x' << c.Height;
}

class FrameStepTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameStepTest, CentresTheBlockAndBuildsTheBase) {
    DiagramState d;
    const FrameCase& c = GetParam();
    for (const Direction direction : {East, West}) {
        BuildDiagram(d, {.SlopeDirection = direction}, c.Width, c.Height);
        const TPoint tl = c.TopLeft;
        EXPECT_EQ(d.FrontTopLeft, tl);
        EXPECT_EQ(d.FrontTopRight, (TPoint{tl.X + 500, tl.Y}));
        const FacePolygon base{{{tl.X, tl.Y + 450},
                                {tl.X + 500, tl.Y + 450},
                                {tl.X + 700, tl.Y + 350},
                                {tl.X + 200, tl.Y + 350},
                                {tl.X, tl.Y + 450},
                                {0, 0}}};
        EXPECT_EQ(d.BasePlane, base) << DirectionLetter(direction);
    }
}

INSTANTIATE_TEST_SUITE_P(ImageSizes, FrameStepTest,
                         ::testing::Values(FrameCase{800, 640, {50, 180}},
                                           FrameCase{801, 641, {50, 181}},
                                           FrameCase{1024, 700, {162, 240}}));

// The position is not clamped to the image, so negative corners are a valid result.
TEST(FrameStepZeroSizeTest, TinyImagesPutTheBlockOffTheSurface) {
    DiagramState d;
    BuildDiagram(d, {}, 0, 0);
    EXPECT_EQ(d.FrontTopLeft, (TPoint{-350, -460}));
    BuildDiagram(d, {}, 1, 1);
    EXPECT_EQ(d.FrontTopLeft, (TPoint{-350, -459}));
}

// --- Ground surface -----------------------------------------------------------------

struct SurfaceCase {
    std::int32_t Slope;
    korvalen::Direction Direction;
    // Front left, front right, back right, back left, then front left again.
    std::array<TPoint, 5> Corners;
};

void PrintTo(const SurfaceCase& c, std::ostream* out) {
    *out << "Slope" << c.Slope << (c.Direction == West ? "Left" : "Right");
}

class SurfacePlaneTest : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfacePlaneTest, ClipsTheFrontEdgeToTheFrontFace) {
    DiagramState d;
    const SurfaceCase& c = GetParam();
    const FacePolygon expected{
        {c.Corners[0], c.Corners[1], c.Corners[2], c.Corners[3], c.Corners[4], {0, 0}}};

    BuildDiagram(d, {.Slope = c.Slope, .SlopeDirection = c.Direction});
    if (SeenFromWest(c.Slope, c.Direction)) {
        // Seen from the west, the frame step builds the mirrored setting's ground surface,
        // which the picture shows in a mirror.
        DiagramState mirrored;
        BuildDiagram(mirrored, {.Slope = c.Slope, .SlopeDirection = East});
        EXPECT_EQ(d.SurfacePlane, mirrored.SurfacePlane) << "frame step seen from the west";
    } else {
        EXPECT_EQ(d.SurfacePlane, expected) << "frame step";
    }

    // A change of slope after a full paint rebuilds only the ground surface.
    BuildDiagram(d, {.Slope = 0, .SlopeDirection = c.Direction});
    d.SlopeAngle = c.Slope;
    BuildPlane(d, 0, d.SurfacePlane, c.Direction, static_cast<double>(c.Slope));
    EXPECT_EQ(d.SurfacePlane, expected) << "slope change";
}

INSTANTIATE_TEST_SUITE_P(
    Slopes800x640, SurfacePlaneTest,
    ::testing::Values(
        SurfaceCase{0, East, {{{50, 180}, {550, 180}, {750, 80}, {250, 80}, {50, 180}}}},
        SurfaceCase{0, West, {{{50, 180}, {550, 180}, {750, 80}, {250, 80}, {50, 180}}}},
        SurfaceCase{1, East, {{{50, 180}, {550, 189}, {750, 89}, {250, 80}, {50, 180}}}},
        SurfaceCase{1, West, {{{50, 189}, {550, 180}, {750, 80}, {250, 89}, {50, 189}}}},
        SurfaceCase{20, East, {{{50, 180}, {550, 362}, {750, 262}, {250, 80}, {50, 180}}}},
        SurfaceCase{20, West, {{{50, 362}, {550, 180}, {750, 80}, {250, 262}, {50, 362}}}},
        SurfaceCase{41, East, {{{50, 180}, {550, 615}, {750, 515}, {250, 80}, {50, 180}}}},
        SurfaceCase{41, West, {{{50, 615}, {550, 180}, {750, 80}, {250, 515}, {50, 615}}}},
        SurfaceCase{42, East, {{{50, 180}, {550, 630}, {750, 530}, {250, 80}, {50, 180}}}},
        SurfaceCase{42, West, {{{50, 630}, {550, 180}, {750, 80}, {250, 530}, {50, 630}}}},
        SurfaceCase{45, East, {{{50, 180}, {500, 630}, {700, 530}, {250, 80}, {50, 180}}}},
        SurfaceCase{45, West, {{{100, 630}, {550, 180}, {750, 80}, {300, 530}, {100, 630}}}},
        SurfaceCase{60, East, {{{50, 180}, {310, 630}, {510, 530}, {250, 80}, {50, 180}}}},
        SurfaceCase{60, West, {{{290, 630}, {550, 180}, {750, 80}, {490, 530}, {290, 630}}}},
        SurfaceCase{89, East, {{{50, 180}, {58, 630}, {258, 530}, {250, 80}, {50, 180}}}},
        SurfaceCase{89, West, {{{542, 630}, {550, 180}, {750, 80}, {742, 530}, {542, 630}}}},
        // A vertical slope: the front edge runs straight down the up-slope side.
        SurfaceCase{90, East, {{{50, 180}, {50, 630}, {250, 530}, {250, 80}, {50, 180}}}},
        SurfaceCase{90, West, {{{550, 630}, {550, 180}, {750, 80}, {750, 530}, {550, 630}}}}));

TEST(SurfacePlaneVerticalTest, VerticalFrontEdgeLiesOnTheBlockEdge) {
    DiagramState d;
    for (const std::int32_t width : {800, 1024, 3840}) {
        BuildDiagram(d, {.Slope = 90, .SlopeDirection = East}, width, 2160);
        EXPECT_EQ(d.SurfacePlane[0], d.FrontTopLeft);
        EXPECT_EQ(d.SurfacePlane[1], d.BasePlane[0]);
        // Ground falling west is seen from the west, as the mirrored setting.
        const FacePolygon east = d.SurfacePlane;
        BuildDiagram(d, {.Slope = 90, .SlopeDirection = West}, width, 2160);
        EXPECT_EQ(d.SurfacePlane, east);
        BuildPlane(d, 0, d.SurfacePlane, West, 90.0);
        EXPECT_EQ(d.SurfacePlane[1], d.FrontTopRight);
        EXPECT_EQ(d.SurfacePlane[0], d.BasePlane[1]);
    }
}

}  // namespace
}  // namespace korvalen

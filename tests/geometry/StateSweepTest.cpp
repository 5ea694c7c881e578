#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "DiagramFixture.h"
#include "geometry/BedConstruction.h"
#include "geometry/BlockFrame.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"

// Every setting the program can reach (slope and dip 0 to 90 in both directions), with
// thicknesses from the 32-bit limits to the default and images from empty to 4K, must give
// well-formed faces: closing repeats in place, spare entries (0, 0), back corners moved back
// from front corners, and a finite, non-negative outcrop width.
namespace korvalen {
namespace {

using enum Direction;

constexpr std::int32_t Thicknesses[] = {-2147483647 - 1, -1, 0, 1, 50, 2147483647};

struct ImageSize {
    std::int32_t Width;
    std::int32_t Height;
};

void PrintTo(const ImageSize& size, std::ostream* out) {
    *out << size.Width << 'x' << size.Height;
}

bool IsZero(TPoint p) {
    return p.X == 0 && p.Y == 0;
}

bool OnClosedRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return low <= value && value <= high;
}

// A four-cornered face built from its front edge: entries 2 and 3 are entries 1 and 0 moved
// back, entry 4 repeats entry 0 and entry 5 is spare.
const char* CheckParallelogram(const DiagramState& d, const FacePolygon& face) {
    if (!IsZero(face[5])) {
        return "spare entry 5 is not (0, 0)";
    }
    if (face[4] != face[0]) {
        return "entry 4 does not repeat entry 0";
    }
    if (face[2] != MovedBack(d, face[1]) || face[3] != MovedBack(d, face[0])) {
        return "back corners are not the front corners moved back";
    }
    return nullptr;
}

const char* CheckFrame(const DiagramState& d) {
    if (const char* fault = CheckParallelogram(d, d.BasePlane)) {
        return fault;
    }
    if (const char* fault = CheckParallelogram(d, d.SurfacePlane)) {
        return fault;
    }
    const TPoint bottomLeft{d.FrontTopLeft.X, d.FrontTopLeft.Y + d.BlockHeight};
    const TPoint bottomRight{d.FrontTopRight.X, bottomLeft.Y};
    if (d.BasePlane[0] != bottomLeft || d.BasePlane[1] != bottomRight) {
        return "base is not the bottom edge of the front face";
    }
    // The up-slope end of the ground surface is the front face's top corner.
    const bool right = DrawnSlopeDirection(d) == East;
    if ((right ? d.SurfacePlane[0] : d.SurfacePlane[1]) !=
        (right ? d.FrontTopLeft : d.FrontTopRight)) {
        return "ground surface does not start at the top corner";
    }
    return nullptr;
}

// The down-slope end lies on the front face's opposite vertical edge or on its bottom edge.
// (Only checked for images that hold the whole block: above the image's top the nudged
// vertical of the clipping leans by more than a pixel.)
const char* CheckFrontEdgeEnd(const DiagramState& d) {
    const bool right = DrawnSlopeDirection(d) == East;
    const TPoint end = right ? d.SurfacePlane[1] : d.SurfacePlane[0];
    const std::int32_t sideX = right ? d.FrontTopRight.X : d.FrontTopLeft.X;
    const std::int32_t bottomY = d.BasePlane[0].Y;
    const bool onSide = end.X == sideX && OnClosedRange(end.Y, d.FrontTopLeft.Y, bottomY);
    const bool onBottom =
        end.Y == bottomY && OnClosedRange(end.X, d.FrontTopLeft.X, d.FrontTopRight.X);
    const bool onUpSlopeSide = d.SlopeAngle == 90 &&
                               end.X == (right ? d.FrontTopLeft.X : d.FrontTopRight.X) &&
                               end.Y == bottomY;
    if (!onSide && !onBottom && !onUpSlopeSide) {
        return "ground surface ends off the front face's edges";
    }
    return nullptr;
}

const char* CheckBed(const DiagramState& d) {
    const FacePolygon& top = d.BedTop;
    const FacePolygon& front = d.BedFront;
    const FacePolygon& side = d.BedSide;
    const FacePolygon& surface = d.SurfacePlane;
    const FacePolygon& base = d.BasePlane;

    // The outcrop runs straight back from the front edge: entry 1 is entry 0 moved back,
    // entry 2 is entry 3 moved back.
    if (!IsZero(top[5]) || top[4] != top[0]) {
        return "outcrop's closing repeat or spare entry is wrong";
    }
    if (top[1] != MovedBack(d, top[0]) || top[2] != MovedBack(d, top[3])) {
        return "outcrop's back corners are not its front corners moved back";
    }
    if (!OnClosedRange(top[0].X, surface[0].X, surface[1].X) ||
        !OnClosedRange(top[3].X, surface[0].X, surface[1].X)) {
        return "outcrop reaches beyond the ground surface's front edge";
    }

    const bool sideEmpty = IsZero(side[0]) && IsZero(side[1]) && IsZero(side[2]) &&
                           IsZero(side[3]) && IsZero(side[4]) && IsZero(side[5]);
    if (!sideEmpty && (side[1] != MovedBack(d, side[0]) || side[2] != MovedBack(d, side[3]) ||
                       side[4] != side[0])) {
        return "side section's back corners are not its front corners moved back";
    }

    if (d.Outcrop != OutcropExtent::Whole) {
        // Wider than the front edge, or parallel to the ground: the outcrop is the whole ground
        // surface, and the section lies on the front face below the ground.
        const FacePolygon wholeGround{
            {surface[0], surface[3], surface[2], surface[1], surface[0], {0, 0}}};
        if (top != wholeGround) {
            return "outcrop wider than the block is not the whole ground surface";
        }
        const bool parallel =
            d.DipAngle == d.SlopeAngle &&
            (DrawnDipDirection(d) == DrawnSlopeDirection(d) || d.DipAngle == 90 || d.DipAngle == 0);
        if (parallel != (d.Outcrop == OutcropExtent::AlongGround)) {
            return "bed parallel to the ground is not told apart";
        }
        const std::int32_t faceLeft = std::min(base[0].X, surface[0].X);
        const std::int32_t faceRight = std::max(base[1].X, surface[1].X);
        const std::int32_t faceTop = std::min(surface[0].Y, surface[1].Y);
        const std::int32_t faceBottom = std::max(base[0].Y, base[1].Y);
        for (std::size_t i = 0; i < 5; ++i) {
            if (!OnClosedRange(front[i].X, faceLeft, faceRight) ||
                !OnClosedRange(front[i].Y, faceTop, faceBottom)) {
                return "section under the ground leaves the front face";
            }
        }
        if (!sideEmpty && (side[0] != surface[1] || side[3].X != base[1].X)) {
            return "side section under the ground does not run down the right edge";
        }
    } else {
        if (front[0] != top[0] || front[1] != top[3]) {
            return "front section does not start at the outcrop";
        }
        const bool fourCorners = IsZero(front[5]) && front[4] == front[0];
        const bool fiveCorners =
            front[5] == front[0] && (front[3] == base[0] || front[3] == base[1]);
        if (!fourCorners && !fiveCorners) {
            return "front section is neither four corners nor five with a bottom corner";
        }
        if (!sideEmpty) {
            // A bed dipping left reaches the right side face only where it runs up its dip out
            // of the block through the right edge.
            if (DrawnDipDirection(d) != East &&
                (front[2].X != d.FrontTopRight.X || front[3].X != d.FrontTopRight.X)) {
                return "a bed dipping left reaches the right side face off the right edge";
            }
            if (side[0] != front[2] || side[3] != front[3]) {
                return "side section does not continue the front section";
            }
        }
        // Every bed that is not parallel to the ground crosses it on the block.
        if (std::abs(static_cast<std::int64_t>(d.TrueThickness)) >= 5 && top[0] == top[3]) {
            return "bed that crops out shows no outcrop";
        }
    }

    if (!std::isfinite(d.OutcropWidth) || d.OutcropWidth < 0.0 ||
        d.OutcropWidth != Distance(top[0].X, top[0].Y, top[3].X, top[3].Y)) {
        return "outcrop width is not the distance between the contacts' outcrops";
    }
    return nullptr;
}

std::string Describe(const DiagramState& d, const ImageSize& size, const char* fault) {
    std::ostringstream text;
    text << fault << " at " << size.Width << "x" << size.Height << ", slope " << d.SlopeAngle
         << DirectionLetter(d.SlopeDirection) << ", dip " << d.DipAngle
         << DirectionLetter(d.DipDirection) << ", thickness " << d.TrueThickness << "; BedTop "
         << ::testing::PrintToString(d.BedTop) << " BedFront "
         << ::testing::PrintToString(d.BedFront) << " BedSide "
         << ::testing::PrintToString(d.BedSide);
    return text.str();
}

std::string SizeName(const ::testing::TestParamInfo<ImageSize>& param) {
    return std::to_string(param.param.Width) + "x" + std::to_string(param.param.Height);
}

class StateSweepTest : public ::testing::TestWithParam<ImageSize> {
  protected:
    void Report(const DiagramState& d, const char* fault) {
        if (++faults_ <= 5) {
            ADD_FAILURE() << Describe(d, GetParam(), fault);
        }
    }
    int faults_ = 0;
};

TEST_P(StateSweepTest, EveryReachableSettingGivesWellFormedFaces) {
    DiagramState d;
    const ImageSize size = GetParam();
    const bool blockInsideImage = size.Width >= 700 && size.Height >= 460;
    for (const Direction slopeDirection : {West, East}) {
        for (std::int32_t slope = 0; slope <= 90; ++slope) {
            // The full paint builds the frame at this slope.
            BuildDiagram(d, {.Slope = slope, .SlopeDirection = slopeDirection}, size.Width,
                         size.Height);
            const FacePolygon framedSurface = d.SurfacePlane;
            // A slope change after a full paint at another slope rebuilds the same surface.
            BuildDiagram(d, {.Slope = (slope + 45) % 91, .SlopeDirection = slopeDirection},
                         size.Width, size.Height);
            d.SlopeAngle = slope;
            BuildPlane(d, 0, d.SurfacePlane, DrawnSlopeDirection(d), static_cast<double>(slope));
            if (d.SurfacePlane != framedSurface) {
                Report(d, "slope change and full paint build different ground surfaces");
            }
            if (const char* fault = CheckFrame(d)) {
                Report(d, fault);
            }
            if (blockInsideImage) {
                if (const char* fault = CheckFrontEdgeEnd(d)) {
                    Report(d, fault);
                }
            }
            for (const Direction dipDirection : {West, East}) {
                for (std::int32_t dip = 0; dip <= 90; ++dip) {
                    for (const std::int32_t thickness : Thicknesses) {
                        d.DipDirection = dipDirection;
                        d.DipAngle = dip;
                        d.TrueThickness = thickness;
                        ComputeBed(d);
                        if (const char* fault = CheckBed(d)) {
                            Report(d, fault);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(faults_, 0);
}

INSTANTIATE_TEST_SUITE_P(ImageSizes, StateSweepTest,
                         ::testing::Values(ImageSize{0, 0}, ImageSize{1, 1}, ImageSize{800, 640},
                                           ImageSize{3840, 2160}),
                         SizeName);

}  // namespace
}  // namespace korvalen

#include "geometry/BlockFrame.h"

#include <cmath>

#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"

namespace korvalen {

namespace {

// The ground surface descends to the right: its front edge starts at the front face's
// top-left corner and is cut off at the right edge of the front face, or at the bottom
// edge when it reaches that first.
void BuildDescendingRight(const DiagramState& d, FacePolygon& Plane, TPoint start, TPoint extent,
                          double Slope) {
    Plane[0] = start;
    Plane[1] = {SatAdd(start.X, extent.X), SatAdd(start.Y, extent.Y)};
    Plane[2] = MovedBack(d, Plane[1]);
    Plane[3] = MovedBack(d, Plane[0]);
    Plane[4] = Plane[0];
    if (!(Slope > 0.0)) {
        return;
    }
    const TPoint bottomLeft = d.BasePlane[0];
    const TPoint bottomRight = d.BasePlane[1];
    if (Slope == 90.0) {
        // A vertical front edge cannot be cut by the block's vertical edge (the two lines
        // would meet millions of pixels away). Take the limit of steep slopes instead: the
        // edge runs straight down the up-slope side of the front face to its bottom.
        Plane[1] = {Plane[0].X, bottomRight.Y};
        Plane[2] = MovedBack(d, Plane[1]);
        return;
    }
    const LineSeg frontEdge = SegmentOf(Plane[0], Plane[1]);
    const LineSeg sideEdge{bottomRight.X, bottomRight.Y, bottomRight.X, 0};
    Plane[1] = IntersectLines(frontEdge, sideEdge);
    Plane[2] = MovedBack(d, Plane[1]);
    if (Plane[1].Y > bottomRight.Y) {
        const LineSeg clippedEdge = SegmentOf(Plane[0], Plane[1]);
        const LineSeg bottomEdge = SegmentOf(bottomLeft, bottomRight);
        Plane[1] = IntersectLines(clippedEdge, bottomEdge);
        Plane[2] = MovedBack(d, Plane[1]);
    }
}

// The mirror image: the front edge starts at the top-right corner and descends to the
// left, cut off at the left edge or the bottom edge of the front face.
void BuildDescendingLeft(const DiagramState& d, FacePolygon& Plane, TPoint start, TPoint extent,
                         double Slope) {
    Plane[1] = start;
    Plane[0] = {SatSub(start.X, extent.X), SatAdd(start.Y, extent.Y)};
    Plane[2] = MovedBack(d, Plane[1]);
    Plane[3] = MovedBack(d, Plane[0]);
    Plane[4] = Plane[0];
    if (!(Slope > 0.0)) {
        return;
    }
    const TPoint bottomLeft = d.BasePlane[0];
    const TPoint bottomRight = d.BasePlane[1];
    if (Slope == 90.0) {
        // The limit of steep slopes, as for the right-hand descent.
        Plane[0] = {Plane[1].X, bottomLeft.Y};
        Plane[3] = MovedBack(d, Plane[0]);
        Plane[4] = Plane[0];
        return;
    }
    const LineSeg frontEdge = SegmentOf(Plane[0], Plane[1]);
    const LineSeg sideEdge{bottomLeft.X, bottomLeft.Y, bottomLeft.X, 0};
    Plane[0] = IntersectLines(frontEdge, sideEdge);
    Plane[3] = MovedBack(d, Plane[0]);
    Plane[4] = Plane[0];
    if (Plane[0].Y > bottomLeft.Y) {
        const LineSeg clippedEdge = SegmentOf(Plane[0], Plane[1]);
        const LineSeg bottomEdge = SegmentOf(bottomLeft, bottomRight);
        Plane[0] = IntersectLines(clippedEdge, bottomEdge);
        Plane[3] = MovedBack(d, Plane[0]);
        Plane[4] = Plane[0];
    }
}

}  // namespace

void PlaceBlockFrame(DiagramState& d, std::int32_t ImageWidth, std::int32_t ImageHeight) {
    d.FrontTopLeft.X = SatSub(Div2(ImageWidth), Div2(d.BlockWidth));
    d.FrontTopLeft.Y = SatSub(ImageHeight, SatAdd(d.BlockHeight, 10));
    // Shifting left by half the depth centres the front face and the receding faces
    // together.
    d.FrontTopLeft.X = SatSub(d.FrontTopLeft.X, Div2(d.BlockDepth));
    d.FrontTopRight = {SatAdd(d.FrontTopLeft.X, d.BlockWidth), d.FrontTopLeft.Y};
    // The base first: the ground surface is clipped against its corners.
    BuildPlane(d, d.BlockHeight, d.BasePlane, DrawnSlopeDirection(d), 0.0);
    BuildPlane(d, 0, d.SurfacePlane, DrawnSlopeDirection(d), static_cast<double>(d.SlopeAngle));
}

void BuildPlane(const DiagramState& d, std::int32_t Offset, FacePolygon& Plane, Direction Towards,
                double Slope) {
    // Extent of the front edge before clipping: BlockWidth long at Slope below the
    // horizontal.
    TPoint extent{d.BlockWidth, 0};
    if (Slope != 0.0) {
        const double radians = DegToRad(Slope);
        extent = {RoundToInt(cosl(radians) * d.BlockWidth),
                  RoundToInt(sinl(radians) * d.BlockWidth)};
    }
    if (Towards == Direction::East) {
        const TPoint start{d.FrontTopLeft.X, SatAdd(d.FrontTopLeft.Y, Offset)};
        BuildDescendingRight(d, Plane, start, extent, Slope);
    } else {
        const TPoint start{d.FrontTopRight.X, SatAdd(d.FrontTopRight.Y, Offset)};
        BuildDescendingLeft(d, Plane, start, extent, Slope);
    }
    // Entry 5 is spare and never written.
}

}  // namespace korvalen

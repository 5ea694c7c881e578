#include "geometry/BlockFrame.h"

#include <cmath>

#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/Primitives.h"

namespace korvalen {

namespace {

// The ground surface descends to the right: its front edge starts at the front face's
// top-left corner and is cut off at the right edge of the front face, or at the bottom
// edge when it reaches that first.
void BuildDescendingRight(FacePolygon& Plane, TPoint start, TPoint extent, double Slope) {
    Plane[0] = start;
    Plane[1] = {SatAdd(start.X, extent.X), SatAdd(start.Y, extent.Y)};
    Plane[2] = MovedBack(Plane[1]);
    Plane[3] = MovedBack(Plane[0]);
    Plane[4] = Plane[0];
    if (!(Slope > 0.0)) {
        return;
    }
    const TPoint bottomLeft = Diagram.BasePlane[0];
    const TPoint bottomRight = Diagram.BasePlane[1];
    if (Slope == 90.0) {
        // A vertical front edge cannot be cut by the block's vertical edge (the two lines
        // would meet millions of pixels away). Take the limit of steep slopes instead: the
        // edge runs straight down the up-slope side of the front face to its bottom.
        Plane[1] = {Plane[0].X, bottomRight.Y};
        Plane[2] = MovedBack(Plane[1]);
        return;
    }
    Diagram.WorkLineA = SegmentOf(Plane[0], Plane[1]);
    Diagram.WorkLineB = {bottomRight.X, bottomRight.Y, bottomRight.X, 0};
    Plane[1] = IntersectLines(Diagram.WorkLineA, Diagram.WorkLineB);
    Plane[2] = MovedBack(Plane[1]);
    if (Plane[1].Y > bottomRight.Y) {
        Diagram.WorkLineA = SegmentOf(Plane[0], Plane[1]);
        Diagram.WorkLineB = SegmentOf(bottomLeft, bottomRight);
        Plane[1] = IntersectLines(Diagram.WorkLineA, Diagram.WorkLineB);
        Plane[2] = MovedBack(Plane[1]);
    }
}

// The mirror image: the front edge starts at the top-right corner and descends to the
// left, cut off at the left edge or the bottom edge of the front face.
void BuildDescendingLeft(FacePolygon& Plane, TPoint start, TPoint extent, double Slope) {
    Plane[1] = start;
    Plane[0] = {SatSub(start.X, extent.X), SatAdd(start.Y, extent.Y)};
    Plane[2] = MovedBack(Plane[1]);
    Plane[3] = MovedBack(Plane[0]);
    Plane[4] = Plane[0];
    if (!(Slope > 0.0)) {
        return;
    }
    const TPoint bottomLeft = Diagram.BasePlane[0];
    const TPoint bottomRight = Diagram.BasePlane[1];
    if (Slope == 90.0) {
        // The limit of steep slopes, as for the right-hand descent.
        Plane[0] = {Plane[1].X, bottomLeft.Y};
        Plane[3] = MovedBack(Plane[0]);
        Plane[4] = Plane[0];
        return;
    }
    Diagram.WorkLineA = SegmentOf(Plane[0], Plane[1]);
    Diagram.WorkLineB = {bottomLeft.X, bottomLeft.Y, bottomLeft.X, 0};
    Plane[0] = IntersectLines(Diagram.WorkLineA, Diagram.WorkLineB);
    Plane[3] = MovedBack(Plane[0]);
    Plane[4] = Plane[0];
    if (Plane[0].Y > bottomLeft.Y) {
        Diagram.WorkLineA = SegmentOf(Plane[0], Plane[1]);
        Diagram.WorkLineB = SegmentOf(bottomLeft, bottomRight);
        Plane[0] = IntersectLines(Diagram.WorkLineA, Diagram.WorkLineB);
        Plane[3] = MovedBack(Plane[0]);
        Plane[4] = Plane[0];
    }
}

}  // namespace

void PlaceBlockFrame(std::int32_t ImageWidth, std::int32_t ImageHeight) {
    DiagramState& d = Diagram;
    d.FrontTopLeft.X = SatSub(Div2(ImageWidth), Div2(d.BlockWidth));
    d.FrontTopLeft.Y = SatSub(ImageHeight, SatAdd(d.BlockHeight, 10));
    // Shifting left by half the depth centres the front face and the receding faces
    // together.
    d.FrontTopLeft.X = SatSub(d.FrontTopLeft.X, Div2(d.BlockDepth));
    d.FrontTopRight = {SatAdd(d.FrontTopLeft.X, d.BlockWidth), d.FrontTopLeft.Y};
    // The base first: the ground surface is clipped against its corners.
    BuildPlane(d.BlockHeight, d.BasePlane, d.SlopeDirection, 0.0);
    BuildPlane(0, d.SurfacePlane, d.SlopeDirection, static_cast<double>(d.SlopeAngle));
}

void BuildPlane(std::int32_t Offset, FacePolygon& Plane, char Direction, double Slope) {
    // Extent of the front edge before clipping: BlockWidth long at Slope below the
    // horizontal.
    TPoint extent{Diagram.BlockWidth, 0};
    if (Slope != 0.0) {
        const double radians = DegToRad(Slope);
        extent = {RoundToInt(cosl(radians) * Diagram.BlockWidth),
                  RoundToInt(sinl(radians) * Diagram.BlockWidth)};
    }
    if (Direction == 'R') {
        const TPoint start{Diagram.FrontTopLeft.X, SatAdd(Diagram.FrontTopLeft.Y, Offset)};
        BuildDescendingRight(Plane, start, extent, Slope);
    } else if (Direction == 'L') {
        const TPoint start{Diagram.FrontTopRight.X, SatAdd(Diagram.FrontTopRight.Y, Offset)};
        BuildDescendingLeft(Plane, start, extent, Slope);
    }
    // Entry 5 is spare and never written.
}

}  // namespace korvalen

#pragma once

#include <cstdint>

#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/Types.h"

namespace korvalen {

// The frame step of a full paint: places the front face's top corners for an image of
// ImageWidth x ImageHeight pixels and builds BasePlane, then SurfacePlane.
void PlaceBlockFrame(DiagramState& d, std::int32_t ImageWidth, std::int32_t ImageHeight);

// Builds entries 0 to 4 of Plane (which may be one of d's faces) at height
// FrontTopLeft.Y + Offset, its front edge sloping at Slope degrees down towards the side
// Towards and clipped to the front face.
void BuildPlane(const DiagramState& d, std::int32_t Offset, FacePolygon& Plane, Direction Towards,
                double Slope);

}  // namespace korvalen

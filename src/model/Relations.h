#pragma once

#include <optional>

#include "model/BlockModel.h"
#include "model/Vec3.h"

namespace korvalen::model {

// The bed's apparent dip in degrees (0 to 90) on a vertical face whose horizontal normal is
// faceNormal: the dip of the line where the bed's plane meets the face, which the relation
// tan(apparent) = tan(dip) * sin(beta) gives, beta the angle between the strike and the face.
// A face along the strike shows the bed level; a level bed is level on every face.
double ApparentDip(const Bed& bed, Vec3 faceNormal);

// The horizontal normals of the front face (south) and of the east side face.
inline constexpr Vec3 kFrontFaceNormal{0.0, -1.0, 0.0};
inline constexpr Vec3 kEastFaceNormal{1.0, 0.0, 0.0};

// The true thickness from a width measured along a traverse: t = L * |u . n|, u the unit
// direction of the traverse, n the bed's unit normal.
double ThicknessFromTraverse(const Bed& bed, double widthAlong, Vec3 traverse);

// The width of the bed's outcrop along a traverse of direction `traverse` (any length): the
// distance between the two contacts along it, |t| / |u . n|; none for a traverse along the
// strike of the contacts (u . n == 0).
std::optional<double> WidthAlongTraverse(const Bed& bed, Vec3 traverse);

// The outcrop width proper, on the ground at right angles to the contacts: w = |t| / sin(theta),
// theta the angle between the bed and the ground plane; none for a bed parallel to the ground.
// Never longer than the width along any traverse on the ground.
std::optional<double> PerpendicularWidth(const Bed& bed, const Plane& ground);

// The direction of the ground's front edge, from west to east, of unit length: the traverse
// along which the diagram measures its outcrop width.
Vec3 FrontEdgeDirection(const Plane& ground);

}  // namespace korvalen::model

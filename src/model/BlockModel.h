#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Direction.h"
#include "model/ConvexPolygon.h"
#include "model/Plane.h"
#include "model/Vec3.h"

namespace korvalen::model {

// The block as a box: x from 0 (west) to width, y from 0 (the front face, looking south) to
// depth, z from 0 (the base) to height.
struct Box {
    double width = 500.0;
    double depth = 0.0;
    double height = 450.0;
};

// The front face (y = 0) and the side faces (x = width, the east face, and x = 0, the west
// face) as polygons, and the box as the six half-spaces whose intersection it is.
ConvexPolygon FrontFace(const Box& box);
ConvexPolygon SideFace(const Box& box, Direction side);
std::array<Plane, 6> BoxFaces(const Box& box);

// One plane piece of the ground: its surface (the normal pointing up, the rock below it, on
// the half-space's side) over the part of the map that the vertical planes of `region` bound
// (their half-spaces; none for a ground that is one plane). A ground of two planes meeting in
// a valley is two pieces, each over its side of the valley's line; the rock of the whole
// ground is the union of the pieces' prisms, so each section is one polygon for each piece.
struct GroundPiece {
    Plane surface;
    std::vector<Plane> region;
};

struct Ground {
    std::vector<GroundPiece> pieces;
};

// The ground of one plane sloping slopeDegrees (0 to 90) down towards the side `falls`,
// level along y, through the front face's top edge on the side up the slope (the top-left
// corner for a ground falling east).
Ground SlopingGround(const Box& box, double slopeDegrees, Direction falls);

// A bed: the slab between two parallel planes. Its lower contact is the plane
// Dot(normal, p) == lowerOffset; the upper contact lies the true thickness from it along the
// upward normal, Dot(normal, p) == lowerOffset + thickness. A negative thickness puts that
// "upper" contact below the lower one, and a thickness of 0 makes the bed one plane; the slab
// is whatever lies between the two.
struct Bed {
    double dipDegrees = 90.0;      // 0 level to 90 vertical
    double azimuthDegrees = 90.0;  // the dip direction, clockwise from north
    double thickness = 50.0;       // true thickness in world units
    Vec3 normal{1.0, 0.0, 0.0};    // UpwardNormal(dip, azimuth)
    double lowerOffset = 0.0;

    double UpperOffset() const { return lowerOffset + thickness; }
    Plane LowerContact() const { return {normal, lowerOffset}; }
    Plane UpperContact() const { return {normal, UpperOffset()}; }
};

// How a bed was placed in the block (PlaceBed).
enum class Placement : std::uint8_t {
    FromTopEdge,  // its lower contact through the front face's top edge, as placed first
    Centred,      // its middle plane through the middle of the ground's front edge
    AlongGround   // parallel to the ground: one contact is the ground, the slab beneath it
};

struct PlacedBed {
    Bed bed;
    Placement placement = Placement::FromTopEdge;
};

// Places a bed of the given dip, dip azimuth and true thickness in the block under the ground
// piece. The lower contact first goes through the front face's top edge at
//     x = width / 2 - (width / 2 - round(width / 7)) * sin(azimuth),
// a seventh of the width in from the corner opposite the dip for a dip to the east or west
// (where the diagram of today places it) and moving smoothly to the middle as the dip turns
// north or south. That placement is kept where both contacts then cross the ground's front
// edge (its section with the front face) strictly between its ends, the bed is not level and
// the edge is not vertical. Otherwise the bed's middle plane goes through the middle of the
// front edge, so that an outcrop that fits on the edge shows whole there and a wider one
// covers all of it; a bed parallel to the ground has the ground as one contact and lies
// beneath it. These are the rules of today's construction, in the plain geometry.
PlacedBed PlaceBed(const Box& box, const GroundPiece& ground, double dipDegrees,
                   double azimuthDegrees, double thickness);

// A bed placed with its middle plane through the point a fraction `middle` of the way along
// the ground's front edge from its west end: where the whole outcrop fits on the edge, the
// middle of the outcrop lies there. PlaceBed's second placement is the one at 0.5; a
// construction that has placed a bed of the same setting its own way (today's, at a dip
// east or west) can hand its outcrop's middle on, so that the model follows it at the
// azimuths beside. Marked Centred.
PlacedBed PlaceBedAt(const Box& box, const GroundPiece& ground, double dipDegrees,
                     double azimuthDegrees, double thickness, double middle);

// The block, its ground and its beds, the oldest first. Today's diagram has one ground piece
// and one bed; a stack of beds is a longer list, each bed a value of its own.
struct BlockModel {
    Box box;
    Ground ground;
    std::vector<Bed> beds;
};

// The settings of today's diagram, with the dip direction as an azimuth, in a block of the
// given size in pixels (see ObliqueView.h for the depth).
struct ModelSettings {
    double slopeDegrees = 0.0;
    Direction slopeFalls = Direction::East;
    double dipDegrees = 90.0;
    double azimuthDegrees = 90.0;
    double thickness = 50.0;
};

// The model of one setting: the box, the ground of one plane and the bed placed in it.
BlockModel ModelOf(const Box& box, const ModelSettings& settings);
// The same, with how the bed was placed.
BlockModel ModelOf(const Box& box, const ModelSettings& settings, Placement& placement);

}  // namespace korvalen::model

#pragma once

#include <cstdint>
#include <optional>

#include "geometry/Direction.h"
#include "geometry/GroundValley.h"
#include "geometry/TurnedBed.h"
#include "geometry/Types.h"
#include "geometry/ValleyDrawing.h"

namespace korvalen {

// How much of the bed's outcrop the block shows.
enum class OutcropExtent : std::uint8_t {
    Whole,       // both contacts cross the ground surface's front edge between its ends
    CoversEdge,  // the outcrop is wider than the edge: the block shows only part of it
    AlongGround  // the bed is parallel to the ground and forms its surface
};

// A block diagram as its construction builds it: the setting it was built from (angles,
// directions, thickness), the block's size, frame and faces, the bed's contacts and faces and
// the measured outcrop width. The construction writes it (ConstructDiagram); the painting,
// the annotation and every front end only read it. What the user is doing (what the slider
// sets, the entry dialog's target, the pointer) is the scene's, not the diagram's.
struct DiagramState {
    // Block size in pixels; fixed after the main window is created.
    std::int32_t BlockHeight = 0;
    std::int32_t BlockWidth = 0;
    std::int32_t BlockDepth = 0;

    // Settings.
    std::int32_t SlopeAngle = 0;  // degrees 0..90
    Direction SlopeDirection = Direction::East;
    std::int32_t DipAngle = 0;  // degrees 0..90
    Direction DipDirection = Direction::East;
    std::optional<std::int32_t> DipAzimuth;  // the setting's, where the strike is turned
    std::optional<GroundValley> Valley;      // the setting's, where the ground is a valley
    std::int32_t TrueThickness = 0;
    double OutcropWidth = 0.0;
    OutcropExtent Outcrop = OutcropExtent::Whole;

    // Block frame and faces.
    TPoint FrontTopLeft;
    TPoint FrontTopRight;
    FacePolygon SurfacePlane{};
    FacePolygon BasePlane{};

    // The bed.
    LineSeg LowerContact;
    LineSeg UpperContact;
    FacePolygon BedTop{};
    FacePolygon BedFront{};
    FacePolygon BedSide{};
    // Where the strike is turned (a dip azimuth other than 90 and 270, the bed not level), the
    // bed's faces from the model in three dimensions; the faces above then stay empty.
    std::optional<TurnedBed> Turned;
    // Where the ground is a valley, its pieces and the block's faces below them; the bed is
    // then always in Turned (one face of each kind for each ground piece), and SurfacePlane
    // and the faces above are not drawn.
    std::optional<ValleyDrawing> ValleyFaces;

    friend bool operator==(const DiagramState&, const DiagramState&) = default;
};

// Sets the defaults of the main window's creation: slope 0, dip 90, both directions east,
// thickness 50, block 500 x 450 with depth 200, slider setting the slope, diagram stale.
void SetDiagramDefaults(DiagramState& d);

// A point moved back by the block's oblique depth: (X + BlockDepth, Y - BlockDepth div 2).
TPoint MovedBack(const DiagramState& d, TPoint point);

}  // namespace korvalen

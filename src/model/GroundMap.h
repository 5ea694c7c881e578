#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "model/BlockModel.h"

// The map of the block's ground surface in plan: the block's top seen from above, x east to
// the right, y north up. Every position is held in world units of the plan (x east, y north,
// one unit one pixel of the block's front face); the map's frame scales them to fit the map's
// pixels, the same for every setting of the block (so that a slider step never rescales the
// map), and the painter rounds them once.
namespace korvalen::model {

// A point of the plan: x east, y north, in world units.
struct PlanPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PlanPoint&, const PlanPoint&) = default;
};

struct PlanSegment {
    PlanPoint from;
    PlanPoint to;
};

// A line of equal height of the ground: its elevation above the block's base and where it
// runs across one ground piece.
struct Contour {
    double elevation = 0.0;
    PlanSegment line;
};

// Which contact of the bed a trace belongs to.
enum class Contact : std::uint8_t { Lower, Upper };

// The plan of one contact's intersection with one ground piece, clipped to the piece.
struct ContactTrace {
    Contact contact = Contact::Lower;
    PlanSegment line;
};

// What the map shows of one plane piece of the ground: its outline (the piece's surface in the
// block, seen from above, corners in order), its contours, the contacts' traces on it and the
// outcrop band between them (empty where the bed misses the piece; every piece when the bed
// lies along the ground). A ground of several pieces has one of these each.
struct MapPiece {
    std::vector<PlanPoint> outline;
    std::vector<Contour> contours;
    std::vector<ContactTrace> traces;
    std::vector<PlanPoint> outcrop;
};

// The ground's front edge as the traverse: its ends from west to east, and where both contacts
// cross it, their crossings, the map length h between them and the elevation difference dz.
// Across a valley of two sloping sides the edge bends at the floor (it is one straight line in
// plan, two segments in elevation): where each contact crosses it once, h and dz are those of
// the two crossings, on one side or on either; where a contact crosses it on both sides, the
// outcrop meets the edge in more than one stretch and h and dz have no single value.
struct MapTraverse {
    PlanPoint west;
    PlanPoint east;
    bool exists = false;
    struct Crossings {
        PlanPoint lower;
        PlanPoint upper;
        double mapLength = 0.0;         // h: the crossings' distance in plan
        double heightDifference = 0.0;  // dz: their difference in elevation, never negative
    };
    std::optional<Crossings> crossings;
    // Across a valley's two sides: the edge's point on the floor, where it bends.
    std::optional<PlanPoint> bend;
    // Where both contacts cross the edge and one of them more than once, or across a valley
    // where only one contact crosses it: every crossing, west to east (crossings is then none,
    // and h and dz vary).
    std::vector<PlanPoint> scattered;
};

// The strike-and-dip symbol at the middle of the outcrop (of the ground where the bed misses
// it): the strike line runs at right angles to the dip azimuth, the tick points down the dip.
struct StrikeSymbol {
    PlanPoint at;
    double dipAzimuth = 90.0;
    std::int32_t dip = 0;  // whole degrees as set; 0 draws the symbol of a level bed
};

// The map's frame: where the plan's point (0, 0), the front face's west end, lands in map
// pixels, and how many map pixels one world unit takes.
struct MapFrame {
    double left = 0.0;    // map column of x = 0
    double bottom = 0.0;  // map row of y = 0 (y grows north, up the map)
    double scale = 1.0;
};

// A map pixel's position, in doubles (the painter rounds).
struct MapPixel {
    double x = 0.0;
    double y = 0.0;
};
MapPixel ToMap(const MapFrame& frame, PlanPoint p);

// The scale bar: its left end in map pixels and its length in world units and in map pixels.
struct ScaleBar {
    MapPixel start;
    double length = 0.0;
    double pixels = 0.0;
};

// The north arrow, from its tail to its tip in map pixels.
struct NorthArrow {
    MapPixel tail;
    MapPixel tip;
};

// A valley's floor in plan, from its upstream end to its downstream end inside the block, and
// where the strike-and-dip symbol goes on a map that draws the floor: the middle of the band on
// the east side (of that side's ground where the bed misses it), clear of the floor on which
// the whole band's middle lies.
struct FloorOnMap {
    PlanPoint upstream;
    PlanPoint downstream;
    PlanPoint symbolAside;
};

struct GroundMap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    MapFrame frame;
    double contourInterval = 25.0;
    std::vector<MapPiece> pieces;
    MapTraverse frontEdge;
    std::optional<StrikeSymbol> symbol;
    std::optional<FloorOnMap> floor;  // a valley's; none on a plane
    NorthArrow north;
    ScaleBar scaleBar;
    // Each pixel of the map's texts drawn as a square this many map pixels wide, for a map
    // shown with as many device pixels a logical one; the bands that hold the texts above and
    // below the plan grow with them, the lines and symbols keep their pixels.
    std::int32_t textMagnification = 1;
};

// The texts' magnification of a map shown at `devicePixelRatio` device pixels a logical pixel:
// the nearest whole number, from 1 to 4, so that a glyph pixel covers about one logical pixel.
std::int32_t MapTextMagnification(double devicePixelRatio);

// The interval of the map's contours, in world units of height.
inline constexpr double kContourInterval = 25.0;

// The least height of a map `width` pixels wide whose frame fits the plan of today's block to
// the map's width, its texts at magnification 1 (a lower map narrows the plan to fit its
// height).
std::int32_t MapHeightForWidth(std::int32_t width);

// The map of a block with its ground and its first bed, dipping `dip` whole degrees towards
// `azimuth`, at width x height map pixels. The plan of the whole box fits inside the map with
// room for the texts: above it the north arrow, below it the front edge's values and the scale
// bar.
GroundMap MapOfModel(const BlockModel& model, std::int32_t dip, double azimuth, std::int32_t width,
                     std::int32_t height, double contourInterval = kContourInterval,
                     std::int32_t textMagnification = 1);

// The map of the setting's block: the bed exactly the one the block diagram draws (see
// DiagramModel.h), today's at dips due east and west; on a valley the valley's two sides, each
// a piece, the bed placed in it (ValleyDiagram.h) and the floor's line.
GroundMap MapOf(const DiagramSettings& settings, std::int32_t width, std::int32_t height,
                double contourInterval = kContourInterval, std::int32_t textMagnification = 1);

// The same map, taken from the diagram `drawn` of the setting that the scene has just
// constructed (ConstructAnyDiagram at drawingWidth x drawingHeight) where that is today's
// construction (the strike into the block or a level bed, on a plane), instead of
// constructing today's diagram again; the map is MapOf's, exactly, at every drawing size.
GroundMap MapOfDrawn(const DiagramState& drawn, const DiagramSettings& settings,
                     std::int32_t drawingWidth, std::int32_t drawingHeight, std::int32_t width,
                     std::int32_t height, double contourInterval = kContourInterval,
                     std::int32_t textMagnification = 1);

}  // namespace korvalen::model

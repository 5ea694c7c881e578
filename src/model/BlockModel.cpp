#include "model/BlockModel.h"

#include <cmath>

#include "model/Sections.h"

namespace korvalen::model {

ConvexPolygon FrontFace(const Box& box) {
    return {{0.0, 0.0, 0.0},
            {box.width, 0.0, 0.0},
            {box.width, 0.0, box.height},
            {0.0, 0.0, box.height}};
}

ConvexPolygon SideFace(const Box& box, Direction side) {
    const double x = side == Direction::East ? box.width : 0.0;
    return {{x, 0.0, 0.0}, {x, box.depth, 0.0}, {x, box.depth, box.height}, {x, 0.0, box.height}};
}

std::array<Plane, 6> BoxFaces(const Box& box) {
    return {{{{-1.0, 0.0, 0.0}, 0.0},
             {{1.0, 0.0, 0.0}, box.width},
             {{0.0, -1.0, 0.0}, 0.0},
             {{0.0, 1.0, 0.0}, box.depth},
             {{0.0, 0.0, -1.0}, 0.0},
             {{0.0, 0.0, 1.0}, box.height}}};
}

Ground SlopingGround(const Box& box, double slopeDegrees, Direction falls) {
    const bool east = falls == Direction::East;
    const Vec3 normal = UpwardNormal(slopeDegrees, east ? 90.0 : 270.0);
    const Vec3 top{east ? 0.0 : box.width, 0.0, box.height};
    return {{GroundPiece{PlaneThrough(top, normal), {}}}};
}

namespace {

// Planes whose normals agree this closely (the sine of the angle between them) are parallel.
constexpr double kParallel = 1e-12;

Bed BedWithOffset(double dip, double azimuth, double thickness, Vec3 normal, double offset) {
    return {dip, azimuth, thickness, normal, offset};
}

// The fraction of the way along the edge from its west end where the plane crosses it;
// none (a value outside 0 to 1) where the plane runs along it.
double CrossingAlong(const FrontEdge& edge, Vec3 normal, double offset) {
    const double along = Dot(normal, edge.east - edge.west);
    if (along == 0.0) {
        return -1.0;
    }
    return (offset - Dot(normal, edge.west)) / along;
}

}  // namespace

PlacedBed PlaceBed(const Box& box, const GroundPiece& ground, double dipDegrees,
                   double azimuthDegrees, double thickness) {
    const Vec3 n = UpwardNormal(dipDegrees, azimuthDegrees);
    const Vec3 g = ground.surface.normal;
    const double cosine = Dot(n, g);
    if (Norm(Cross(n, g)) <= kParallel) {
        // The slab lies on the rock's side of the ground, the ground its top: in terms of n,
        // from the ground's offset |t| into the rock.
        const double top = cosine > 0.0 ? ground.surface.offset : -ground.surface.offset;
        const double bottom =
            cosine > 0.0 ? top - std::fabs(thickness) : top + std::fabs(thickness);
        const double low = cosine > 0.0 ? bottom : top;
        const double high = cosine > 0.0 ? top : bottom;
        // The lower contact is the end of the slab that the thickness leads away from.
        const double lower = thickness >= 0.0 ? low : high;
        return {BedWithOffset(dipDegrees, azimuthDegrees, thickness, n, lower),
                Placement::AlongGround};
    }
    const FrontEdge edge = GroundFrontEdge(box, ground);
    const bool vertical = edge.exists && edge.west.x == edge.east.x;
    if (dipDegrees != 0.0 && edge.exists && !vertical) {
        const double sine = n.x == 0.0 && n.y == 0.0 ? 0.0 : std::sin(Radians(azimuthDegrees));
        const double inset = std::nearbyint(box.width / 7.0);
        const double x = box.width / 2.0 - (box.width / 2.0 - inset) * sine;
        const double lower = Dot(n, Vec3{x, 0.0, box.height});
        const double a = CrossingAlong(edge, n, lower);
        const double b = CrossingAlong(edge, n, lower + thickness);
        // Strictly between the ends: a crossing within the clipping tolerance of an end is
        // on it, whichever way the last bits of its rounding fall.
        const double margin = kClipTolerance / Norm(edge.east - edge.west);
        const auto within = [margin](double f) { return f > margin && f < 1.0 - margin; };
        if (within(a) && within(b)) {
            return {BedWithOffset(dipDegrees, azimuthDegrees, thickness, n, lower),
                    Placement::FromTopEdge};
        }
    }
    return PlaceBedAt(box, ground, dipDegrees, azimuthDegrees, thickness, 0.5);
}

PlacedBed PlaceBedAt(const Box& box, const GroundPiece& ground, double dipDegrees,
                     double azimuthDegrees, double thickness, double middle) {
    const Vec3 n = UpwardNormal(dipDegrees, azimuthDegrees);
    const FrontEdge edge = GroundFrontEdge(box, ground);
    // The middle plane through the point `middle` of the way along the front edge (through
    // the middle of the front face's top edge where the ground misses the front face).
    const Vec3 through = edge.exists ? edge.west + middle * (edge.east - edge.west)
                                     : Vec3{box.width / 2.0, 0.0, box.height};
    const double lower = Dot(n, through) - thickness / 2.0;
    return {BedWithOffset(dipDegrees, azimuthDegrees, thickness, n, lower), Placement::Centred};
}

BlockModel ModelOf(const Box& box, const ModelSettings& settings, Placement& placement) {
    BlockModel model{box, SlopingGround(box, settings.slopeDegrees, settings.slopeFalls), {}};
    const PlacedBed placed = PlaceBed(box, model.ground.pieces.front(), settings.dipDegrees,
                                      settings.azimuthDegrees, settings.thickness);
    placement = placed.placement;
    model.beds.push_back(placed.bed);
    return model;
}

BlockModel ModelOf(const Box& box, const ModelSettings& settings) {
    Placement placement = Placement::FromTopEdge;
    return ModelOf(box, settings, placement);
}

}  // namespace korvalen::model

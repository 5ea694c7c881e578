#include "model/Sections.h"

#include <algorithm>
#include <cmath>

namespace korvalen::model {

ConvexPolygon GroundSurface(const Box& box, const GroundPiece& ground) {
    const Vec3 centre{box.width / 2.0, box.depth / 2.0, box.height / 2.0};
    // Half of the box's diagonal reaches every corner from its centre, so a square of that
    // half size around the centre's nearest point covers the plane's whole section.
    const double reach = Norm(Vec3{box.width, box.depth, box.height});
    ConvexPolygon surface = SquareOnPlane(ground.surface, centre, reach);
    for (const Plane& face : BoxFaces(box)) {
        surface = ClipBelow(surface, face);
    }
    for (const Plane& bound : ground.region) {
        surface = ClipBelow(surface, bound);
    }
    return surface;
}

ConvexPolygon FaceBelowGround(const ConvexPolygon& face, const GroundPiece& ground) {
    ConvexPolygon below = ClipBelow(face, ground.surface);
    for (const Plane& bound : ground.region) {
        below = ClipBelow(below, bound);
    }
    return below;
}

ConvexPolygon InsideBed(const ConvexPolygon& polygon, const Bed& bed) {
    return ClipToSlab(polygon, bed.normal, bed.lowerOffset, bed.UpperOffset());
}

std::vector<Vec3> TraceAcross(const ConvexPolygon& polygon, const Plane& plane) {
    std::vector<Vec3> ends;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 a = polygon[i];
        const Vec3 b = polygon[(i + 1) % polygon.size()];
        const double da = SignedDistance(plane, a);
        const double db = SignedDistance(plane, b);
        if (std::abs(da) < kOnTrace) {
            ends.push_back(a);
        } else if ((da < 0.0) != (db < 0.0) && std::abs(db) >= kOnTrace) {
            ends.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    if (ends.size() > 2) {
        ends.erase(ends.begin() + 1, ends.end() - 1);
    }
    return ends;
}

FrontEdge GroundFrontEdge(const Box& box, const GroundPiece& ground) {
    FrontEdge edge;
    const ConvexPolygon below = FaceBelowGround(FrontFace(box), ground);
    for (const Vec3& corner : below) {
        if (std::abs(SignedDistance(ground.surface, corner)) > kClipTolerance * 1e3) {
            continue;
        }
        if (!edge.exists) {
            edge = {corner, corner, true};
            continue;
        }
        // Along the edge from west to east; a vertical edge (a cliff) from its top down.
        const auto before = [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.z > b.z); };
        if (before(corner, edge.west)) {
            edge.west = corner;
        }
        if (before(edge.east, corner)) {
            edge.east = corner;
        }
    }
    return edge;
}

BedSections SectionsOf(const Box& box, const GroundPiece& ground, const Bed& bed,
                       Direction sideShown) {
    BedSections sections;
    sections.ground = GroundSurface(box, ground);
    sections.bedOnGround = InsideBed(sections.ground, bed);
    sections.bedOnFront = InsideBed(FaceBelowGround(FrontFace(box), ground), bed);
    sections.bedOnSide = InsideBed(FaceBelowGround(SideFace(box, sideShown), ground), bed);
    return sections;
}

std::vector<BedSections> SectionsOfGround(const Box& box, const Ground& ground, const Bed& bed,
                                          Direction sideShown) {
    std::vector<BedSections> sections;
    sections.reserve(ground.pieces.size());
    for (const GroundPiece& piece : ground.pieces) {
        sections.push_back(SectionsOf(box, piece, bed, sideShown));
    }
    return sections;
}

}  // namespace korvalen::model

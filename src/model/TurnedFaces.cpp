#include "model/TurnedFaces.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvalen::model {

namespace {

// A corner lies on a contact where it is this close to the contact's plane, in world units
// (pixels of the front face): far above the clipping's rounding, far below a pixel.
constexpr double kOnContact = 1e-6;

// The strike-and-dip symbol's size on the map, in world units: the strike line's half length
// and the tick's length.
constexpr double kStrikeHalfLength = 24.0;
constexpr double kTickLength = 12.0;

bool OnPlane(const Plane& plane, Vec3 p) {
    return std::abs(SignedDistance(plane, p)) < kOnContact;
}

// A point's centre of the corners.
Vec3 Centre(const ConvexPolygon& polygon) {
    Vec3 sum{0.0, 0.0, 0.0};
    for (const Vec3& corner : polygon) {
        sum = sum + corner;
    }
    return polygon.empty() ? sum : sum * (1.0 / static_cast<double>(polygon.size()));
}

// A horizontal direction of the map lifted onto the ground plane, so that its map length is
// `length`; nothing on a vertical ground, which has no map.
std::optional<Vec3> OnGround(const Plane& ground, double azimuthDegrees, double length) {
    const double a = azimuthDegrees * kPi / 180.0;
    const Vec3 map{std::sin(a) * length, std::cos(a) * length, 0.0};
    if (std::abs(ground.normal.z) < 1e-9) {
        return std::nullopt;
    }
    return Vec3{map.x, map.y, -Dot(ground.normal, map) / ground.normal.z};
}

}  // namespace

// A section as drawn: its corners in pixels and, for each, whether the edge to the next
// corner lies on one of the bed's contacts.
BedOutline OutlineOf(const ObliqueView& view, const ConvexPolygon& section, const Bed& bed) {
    BedOutline outline;
    const Plane lower = bed.LowerContact();
    const Plane upper = bed.UpperContact();
    for (std::size_t i = 0; i < section.size(); ++i) {
        const Vec3 a = section[i];
        const Vec3 b = section[(i + 1) % section.size()];
        outline.Corners.push_back(ToPixel(view, a));
        outline.ContactEdges.push_back((OnPlane(lower, a) && OnPlane(lower, b)) ||
                                       (OnPlane(upper, a) && OnPlane(upper, b)));
    }
    return outline;
}

// Corners of two faces that stand for one point of the block's edges land on one pixel; a
// rounding that split them would leave a speck of red where the edges should cancel.
void JoinCorners(const BedOutline& from, BedOutline& to) {
    for (TPoint& corner : to.Corners) {
        for (const TPoint& other : from.Corners) {
            if (std::abs(corner.X - other.X) <= 1 && std::abs(corner.Y - other.Y) <= 1) {
                corner = other;
            }
        }
    }
}

LineSeg Segment(TPoint a, TPoint b) {
    return {a.X, a.Y, b.X, b.Y};
}

void AddStrikeSymbol(const ObliqueView& view, const Plane& ground, const ConvexPolygon& on,
                     double azimuth, TurnedBed& bed) {
    const Vec3 at = Centre(on);
    const auto strike = OnGround(ground, azimuth - 90.0, kStrikeHalfLength);
    const auto tick = OnGround(ground, azimuth, kTickLength);
    if (!strike || !tick) {
        return;
    }
    bed.StrikeLine = Segment(ToPixel(view, at - *strike), ToPixel(view, at + *strike));
    bed.DipTick = Segment(ToPixel(view, at), ToPixel(view, at + *tick));
}

// The outcrop along the ground's front edge: where the contacts cross it, and how much of the
// edge the bed covers.
void MeasureFrontEdge(const ObliqueView& view, const FrontEdge& edge, const Bed& bed,
                      DiagramState& d) {
    d.OutcropWidth = 0.0;
    d.Outcrop = OutcropExtent::CoversEdge;
    if (!edge.exists) {
        return;
    }
    const Vec3 along = edge.east - edge.west;
    const double rate = Dot(bed.normal, along);
    const double start = Dot(bed.normal, edge.west);
    double low = 0.0;
    double high = 1.0;
    if (std::abs(rate) > 1e-12) {
        const double a = (bed.lowerOffset - start) / rate;
        const double b = (bed.UpperOffset() - start) / rate;
        low = std::min(a, b);
        high = std::max(a, b);
        if (low > 0.0 && high < 1.0) {
            d.Outcrop = OutcropExtent::Whole;
        }
    } else {
        // The edge runs along the strike: it lies in the bed or beside it, all along.
        const double lowOffset = std::min(bed.lowerOffset, bed.UpperOffset());
        const double highOffset = std::max(bed.lowerOffset, bed.UpperOffset());
        if (start < lowOffset || start > highOffset) {
            high = low;
        }
    }
    low = std::clamp(low, 0.0, 1.0);
    high = std::clamp(high, 0.0, 1.0);
    const TPoint from = ToPixel(view, edge.west + along * low);
    const TPoint to = ToPixel(view, edge.west + along * high);
    d.OutcropWidth =
        std::hypot(static_cast<double>(to.X) - from.X, static_cast<double>(to.Y) - from.Y);
    if (d.Outcrop == OutcropExtent::Whole) {
        d.Turned->FrontEdgeWidth = Segment(from, to);
    }
}

}  // namespace korvalen::model

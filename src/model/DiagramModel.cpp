#include "model/DiagramModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "geometry/DipAzimuth.h"
#include "geometry/ViewSide.h"
#include "model/Relations.h"
#include "model/Sections.h"

namespace korvalen::model {

namespace {

// The angle between bed and ground, in degrees, up to which a bed that lies along the ground
// at 90 or 270 keeps the ground in or beneath it.
constexpr double kAlongGroundAngle = 10.0;

// Today's construction holds the outcrop it measures to the relation within the answers'
// tolerance, in whole pixels, so that its width may differ from the exact one by a few pixels.
// Within kFollowTodayDegrees of east or west the turned bed is drawn that much thicker or
// thinner, going over to its true thickness, so that a turn off 90 or 270 does not jump by
// today's rounding.
constexpr double kFollowTodayDegrees = 10.0;

double TodaysWidthFactor(const DiagramState& d, const GroundPiece& ground, double azimuth) {
    if (d.Outcrop != OutcropExtent::Whole || d.TrueThickness == 0) {
        return 1.0;
    }
    const double side = d.DipDirection == Direction::East ? 90.0 : 270.0;
    const double off = std::abs(azimuth - side);
    const double follow = std::clamp(1.0 - off / kFollowTodayDegrees, 0.0, 1.0);
    Bed atSide;
    atSide.normal = UpwardNormal(static_cast<double>(d.DipAngle), side);
    atSide.thickness = static_cast<double>(d.TrueThickness);
    const std::optional<double> exact =
        WidthAlongTraverse(atSide, FrontEdgeDirection(ground.surface));
    if (!exact || *exact <= 0.0) {
        return 1.0;
    }
    return 1.0 + follow * (d.OutcropWidth / *exact - 1.0);
}

}  // namespace

double TodaysOutcropMiddle(const DiagramState& d) {
    // In doubles from the start: the corners of a very thick bed lie far outside the drawing.
    const auto x = [](TPoint p) { return static_cast<double>(p.X); };
    const auto y = [](TPoint p) { return static_cast<double>(p.Y); };
    const double ex = x(d.SurfacePlane[1]) - x(d.SurfacePlane[0]);
    const double ey = y(d.SurfacePlane[1]) - y(d.SurfacePlane[0]);
    const double mx = (x(d.BedTop[0]) + x(d.BedTop[3])) / 2.0 - x(d.SurfacePlane[0]);
    const double my = (y(d.BedTop[0]) + y(d.BedTop[3])) / 2.0 - y(d.SurfacePlane[0]);
    const double length2 = ex * ex + ey * ey;
    return length2 == 0.0 ? 0.5 : (mx * ex + my * ey) / length2;
}

DiagramModel ModelOfDiagram(const DiagramState& today, const DiagramSettings& settings,
                            std::int32_t imageWidth, std::int32_t imageHeight) {
    const DiagramState& d = today;
    const double azimuth = DipAzimuthOf(settings);
    const bool fromWest = SeenFromWest(d);
    const ObliqueView view =
        ViewOf({d.BlockWidth, d.BlockHeight, d.BlockDepth}, imageWidth, imageHeight, fromWest);
    const ModelSettings m{static_cast<double>(settings.Slope), settings.SlopeDirection,
                          static_cast<double>(settings.Dip), azimuth,
                          static_cast<double>(settings.Thickness)};
    Placement placement = Placement::FromTopEdge;
    BlockModel model = ModelOf(view.box, m, placement);
    const GroundPiece& ground = model.ground.pieces.front();
    // Beside east and west the outcrop keeps the middle that today's construction gave it at
    // the dip due east or west, so that turning the strike off 90 or 270 moves it no further
    // than the turn does; towards north and south the middle goes over to the middle of the
    // front edge.
    if (placement != Placement::AlongGround) {
        const double drawn = d.Outcrop == OutcropExtent::Whole ? TodaysOutcropMiddle(d) : 0.5;
        const double middle = fromWest ? 1.0 - drawn : drawn;
        const double weight = std::abs(std::sin(azimuth * kPi / 180.0));
        Bed placed = PlaceBedAt(model.box, ground, m.dipDegrees, azimuth,
                                m.thickness * TodaysWidthFactor(d, ground, azimuth),
                                weight * middle + (1.0 - weight) * 0.5)
                         .bed;
        // Where the dip due east or west would lie along the ground, today's bed has the
        // ground as its top. Turned a little, the bed crosses the ground at a small angle; it
        // keeps its top through the ground's highest point (the ground wholly in or beneath
        // it, as today's), going over to the placement of every other bed as the angle between
        // bed and ground grows to kAlongGroundAngle.
        if (d.Outcrop == OutcropExtent::AlongGround) {
            double highest = -std::numeric_limits<double>::infinity();
            for (const Vec3& corner : GroundSurface(model.box, ground)) {
                highest = std::max(highest, Dot(placed.normal, corner));
            }
            const double t = placed.thickness;
            const double topAtGround = t >= 0.0 ? highest - t : highest;
            const double between =
                std::acos(std::clamp(Dot(placed.normal, ground.surface.normal), -1.0, 1.0)) *
                180.0 / kPi;
            const double along = std::clamp(1.0 - between / kAlongGroundAngle, 0.0, 1.0);
            placed.lowerOffset = along * topAtGround + (1.0 - along) * placed.lowerOffset;
        }
        model.beds.front() = placed;
    }
    return {view, std::move(model), azimuth};
}

}  // namespace korvalen::model

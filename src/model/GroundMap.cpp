#include "model/GroundMap.h"

#include <algorithm>
#include <cmath>

#include "geometry/DipAzimuth.h"
#include "model/DiagramModel.h"
#include "model/ObliqueView.h"
#include "model/Sections.h"
#include "model/ValleyDiagram.h"

namespace korvalen::model {

namespace {

// The map's layout in map pixels: the margin round it, the band above the plan that holds the
// north arrow (its letter, then the arrow) and the band below it that holds the front edge's
// values and, under them, the scale bar. The parts that hold texts are for texts of
// magnification 1 and grow with the magnification.
constexpr double kMargin = 8.0;
constexpr double kLetterHeight = 14.0;
constexpr double kArrowLength = 18.0;
constexpr double kBottomBand = 50.0;
constexpr double kScaleBarFromBottom = 12.0;
constexpr std::int32_t kMostMagnification = 4;
// The scale bar is the longest of 1, 2 and 5 times a power of ten that is at most this part of
// the block's width.
constexpr double kScaleBarShare = 0.3;
// A plane whose normal leans less than this from the vertical (its sine) is level: it has no
// contours, and the bed's contacts parallel to it leave no trace on it.
constexpr double kLevel = 1e-9;

PlanPoint Plan(Vec3 p) {
    return {p.x, p.y};
}

// A polygon's corners in plan: the corners of a plane that is not vertical keep their order.
std::vector<PlanPoint> PlanOf(const ConvexPolygon& polygon) {
    std::vector<PlanPoint> plan;
    plan.reserve(polygon.size());
    for (const Vec3& corner : polygon) {
        plan.push_back(Plan(corner));
    }
    return plan;
}

std::optional<PlanSegment> SegmentAcross(const ConvexPolygon& polygon, const Plane& plane) {
    const std::vector<Vec3> ends = TraceAcross(polygon, plane);
    if (ends.size() != 2 || Norm(ends[1] - ends[0]) < kClipTolerance) {
        return std::nullopt;
    }
    return PlanSegment{Plan(ends[0]), Plan(ends[1])};
}

bool Parallel(Vec3 a, Vec3 b) {
    return Norm(Cross(a, b)) <= kLevel;
}

// The contours of one ground piece: its plane cut by the levels at every multiple of the
// interval between its lowest and its highest corner.
std::vector<Contour> ContoursOf(const ConvexPolygon& surface, const Plane& ground,
                                double interval) {
    std::vector<Contour> contours;
    if (surface.empty() || interval <= 0.0 || Parallel(ground.normal, {0.0, 0.0, 1.0})) {
        return contours;
    }
    double low = surface[0].z;
    double high = surface[0].z;
    for (const Vec3& corner : surface) {
        low = std::min(low, corner.z);
        high = std::max(high, corner.z);
    }
    // A level at a corner's height within the trace's tolerance is on the ground (a ground
    // that meets the base has its contour 0 along that edge).
    const double last = std::floor((high + kOnTrace) / interval);
    for (double k = std::ceil((low - kOnTrace) / interval); k <= last; k += 1.0) {
        const double elevation = k * interval;
        if (const auto line = SegmentAcross(surface, {{0.0, 0.0, 1.0}, elevation})) {
            contours.push_back({elevation, *line});
        }
    }
    return contours;
}

MapPiece PieceOf(const Box& box, const GroundPiece& ground, const Bed& bed, double interval) {
    MapPiece piece;
    const ConvexPolygon surface = GroundSurface(box, ground);
    piece.outline = PlanOf(surface);
    piece.contours = ContoursOf(surface, ground.surface, interval);
    if (!Parallel(bed.normal, ground.surface.normal)) {
        for (const auto& [contact, plane] : {std::pair{Contact::Lower, bed.LowerContact()},
                                             std::pair{Contact::Upper, bed.UpperContact()}}) {
            if (const auto line = SegmentAcross(surface, plane)) {
                piece.traces.push_back({contact, *line});
            }
        }
    }
    piece.outcrop = PlanOf(InsideBed(surface, bed));
    return piece;
}

MapTraverse TraverseOf(const Box& box, const GroundPiece& ground, const Bed& bed) {
    MapTraverse traverse;
    const FrontEdge edge = GroundFrontEdge(box, ground);
    traverse.exists = edge.exists;
    traverse.west = Plan(edge.west);
    traverse.east = Plan(edge.east);
    const Vec3 along = edge.east - edge.west;
    const double rate = Dot(bed.normal, along);
    if (!edge.exists || std::abs(rate) < kLevel * Norm(along)) {
        return traverse;
    }
    const double start = Dot(bed.normal, edge.west);
    const double lower = (bed.lowerOffset - start) / rate;
    const double upper = (bed.UpperOffset() - start) / rate;
    const auto within = [](double f) { return f >= 0.0 && f <= 1.0; };
    if (within(lower) && within(upper)) {
        const Vec3 a = edge.west + along * lower;
        const Vec3 b = edge.west + along * upper;
        traverse.crossings = MapTraverse::Crossings{
            Plan(a), Plan(b), std::hypot(b.x - a.x, b.y - a.y), std::abs(b.z - a.z)};
    }
    return traverse;
}

// Where a plane crosses a segment, its ends included; none where it runs along the segment.
std::optional<Vec3> CrossingOn(Vec3 from, Vec3 to, Vec3 normal, double offset) {
    const Vec3 along = to - from;
    const double rate = Dot(normal, along);
    if (std::abs(rate) < kLevel * Norm(along)) {
        return std::nullopt;
    }
    const double f = (offset - Dot(normal, from)) / rate;
    if (f < 0.0 || f > 1.0) {
        return std::nullopt;
    }
    return from + along * f;
}

// The front edge of a ground of several pieces (a valley's sides, west to east): one straight
// line in plan from the first piece's west end to the last one's east end, bending where the
// pieces meet. Each contact may cross it once on every piece.
MapTraverse TraverseAcrossPieces(const Box& box, const std::vector<GroundPiece>& pieces,
                                 const Bed& bed) {
    MapTraverse traverse;
    std::vector<FrontEdge> edges;
    for (const GroundPiece& piece : pieces) {
        if (const FrontEdge edge = GroundFrontEdge(box, piece); edge.exists) {
            edges.push_back(edge);
        }
    }
    if (edges.empty()) {
        return traverse;
    }
    std::sort(edges.begin(), edges.end(),
              [](const FrontEdge& a, const FrontEdge& b) { return a.west.x < b.west.x; });
    traverse.exists = true;
    traverse.west = Plan(edges.front().west);
    traverse.east = Plan(edges.back().east);
    if (edges.size() > 1) {
        traverse.bend = Plan(edges.front().east);
    }
    // Each contact's crossings, west to east; one at the bend counts once.
    const auto crossings = [&](double offset) {
        std::vector<Vec3> found;
        for (const FrontEdge& edge : edges) {
            const auto at = CrossingOn(edge.west, edge.east, bed.normal, offset);
            if (at && (found.empty() || Norm(*at - found.back()) > kClipTolerance)) {
                found.push_back(*at);
            }
        }
        return found;
    };
    const std::vector<Vec3> lower = crossings(bed.lowerOffset);
    const std::vector<Vec3> upper = crossings(bed.UpperOffset());
    if (lower.size() == 1 && upper.size() == 1) {
        const Vec3 a = lower.front();
        const Vec3 b = upper.front();
        traverse.crossings = MapTraverse::Crossings{
            Plan(a), Plan(b), std::hypot(b.x - a.x, b.y - a.y), std::abs(b.z - a.z)};
    } else if ((!lower.empty() && !upper.empty()) ||
               (edges.size() > 1 && (!lower.empty() || !upper.empty()))) {
        // The outcrop meets the edge in more than one stretch, or (across a valley) in one
        // that runs past an end of the edge: no single h and Δz, each crossing marked.
        for (const std::vector<Vec3>* contact : {&lower, &upper}) {
            for (const Vec3& at : *contact) {
                traverse.scattered.push_back(Plan(at));
            }
        }
        std::sort(traverse.scattered.begin(), traverse.scattered.end(),
                  [](PlanPoint a, PlanPoint b) { return a.x < b.x; });
    }
    return traverse;
}

PlanPoint Centre(const std::vector<PlanPoint>& corners) {
    PlanPoint sum;
    for (const PlanPoint& p : corners) {
        sum.x += p.x;
        sum.y += p.y;
    }
    const double n = static_cast<double>(std::max<std::size_t>(corners.size(), 1));
    return {sum.x / n, sum.y / n};
}

double ScaleBarLength(double width) {
    const double most = width * kScaleBarShare;
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (const double step : {5.0, 2.0, 1.0}) {
        if (step * power <= most) {
            return step * power;
        }
    }
    return power;
}

}  // namespace

std::int32_t MapTextMagnification(double devicePixelRatio) {
    if (!(devicePixelRatio >= 1.0)) {
        return 1;
    }
    return static_cast<std::int32_t>(
        std::min<long>(std::lround(devicePixelRatio), kMostMagnification));
}

MapPixel ToMap(const MapFrame& frame, PlanPoint p) {
    return {frame.left + frame.scale * p.x, frame.bottom - frame.scale * p.y};
}

std::int32_t MapHeightForWidth(std::int32_t width) {
    const Box box = BoxOf(BlockPixels{});
    const double roomX = std::max(static_cast<double>(width) - 2.0 * kMargin, 1.0);
    return static_cast<std::int32_t>(std::ceil(roomX / box.width * box.depth + 2.0 * kMargin +
                                               kLetterHeight + kArrowLength + 4.0 + kBottomBand));
}

GroundMap MapOfModel(const BlockModel& model, std::int32_t dip, double azimuth, std::int32_t width,
                     std::int32_t height, double contourInterval, std::int32_t textMagnification) {
    GroundMap map;
    map.width = width;
    map.height = height;
    map.contourInterval = contourInterval;
    map.textMagnification = std::clamp(textMagnification, 1, kMostMagnification);
    const double m = map.textMagnification;
    const double letterHeight = kLetterHeight * m;
    const double topBand = letterHeight + kArrowLength + 4.0;
    const double bottomBand = kBottomBand * m;
    const Box& box = model.box;
    const double roomX = std::max(static_cast<double>(width) - 2.0 * kMargin, 1.0);
    const double roomY =
        std::max(static_cast<double>(height) - 2.0 * kMargin - topBand - bottomBand, 1.0);
    map.frame.scale = std::min(roomX / box.width, roomY / box.depth);
    map.frame.left = kMargin + (roomX - map.frame.scale * box.width) / 2.0;
    map.frame.bottom = kMargin + topBand + (roomY + map.frame.scale * box.depth) / 2.0;

    if (!model.beds.empty()) {
        const Bed& bed = model.beds.front();
        for (const GroundPiece& ground : model.ground.pieces) {
            map.pieces.push_back(PieceOf(box, ground, bed, contourInterval));
        }
        if (model.ground.pieces.size() > 1) {
            map.frontEdge = TraverseAcrossPieces(box, model.ground.pieces, bed);
        } else if (!model.ground.pieces.empty()) {
            map.frontEdge = TraverseOf(box, model.ground.pieces.front(), bed);
        }
        std::vector<PlanPoint> band;
        std::vector<PlanPoint> ground;
        for (const MapPiece& piece : map.pieces) {
            band.insert(band.end(), piece.outcrop.begin(), piece.outcrop.end());
            ground.insert(ground.end(), piece.outline.begin(), piece.outline.end());
        }
        if (!ground.empty()) {
            map.symbol = StrikeSymbol{Centre(band.empty() ? ground : band), azimuth, dip};
        }
    }

    const double right = static_cast<double>(width) - kMargin - kArrowLength / 2.0;
    map.north = {{right, kMargin + topBand - 4.0}, {right, kMargin + letterHeight}};
    map.scaleBar.length = ScaleBarLength(box.width);
    map.scaleBar.pixels = map.scaleBar.length * map.frame.scale;
    map.scaleBar.start = {map.frame.left,
                          static_cast<double>(height) - kMargin - kScaleBarFromBottom * m};
    return map;
}

GroundMap MapOf(const DiagramSettings& settings, std::int32_t width, std::int32_t height,
                double contourInterval, std::int32_t textMagnification) {
    // The bed's place follows today's construction, whose pixels do not depend on the
    // drawing's size but for where the block's frame lies; the drawing of the renderer's
    // default size stands for every size.
    constexpr std::int32_t kDrawingWidth = 800;
    constexpr std::int32_t kDrawingHeight = 640;
    if (const DiagramSettings valley = WithValley(settings, settings.Valley); valley.Valley) {
        // The valley's sides and the bed the block diagram places in it.
        const ValleyDiagramModel placed = ValleyModelOf(valley, kDrawingWidth, kDrawingHeight);
        GroundMap map =
            MapOfModel(placed.model, settings.Dip, placed.model.beds.front().azimuthDegrees, width,
                       height, contourInterval, textMagnification);
        const PlanPoint front{placed.valley.floorX, 0.0};
        const PlanPoint back{placed.valley.floorX, placed.model.box.depth};
        map.floor = placed.valley.floorFalls == FloorFalls::North ? FloorOnMap{front, back, {}}
                                                                  : FloorOnMap{back, front, {}};
        if (!map.pieces.empty()) {
            const MapPiece& east = map.pieces.back();
            map.floor->symbolAside = Centre(east.outcrop.empty() ? east.outline : east.outcrop);
        }
        return map;
    }
    DiagramState today;
    ConstructDiagram(today, settings, kDrawingWidth, kDrawingHeight);
    const DiagramModel placed = ModelOfDiagram(today, settings, kDrawingWidth, kDrawingHeight);
    return MapOfModel(placed.model, settings.Dip, placed.azimuth, width, height, contourInterval,
                      textMagnification);
}

GroundMap MapOfDrawn(const DiagramState& drawn, const DiagramSettings& settings,
                     std::int32_t drawingWidth, std::int32_t drawingHeight, std::int32_t width,
                     std::int32_t height, double contourInterval, std::int32_t textMagnification) {
    // A valley's or a turned bed's drawing is not today's construction, which the map needs.
    if (WithValley(settings, settings.Valley).Valley ||
        !(StrikeIntoBlock(settings) || settings.Dip == 0)) {
        return MapOf(settings, width, height, contourInterval, textMagnification);
    }
    // Today's construction is the same at every drawing size but for where the block's frame
    // lies, and the model takes only differences of its whole pixels.
    const DiagramModel placed = ModelOfDiagram(drawn, settings, drawingWidth, drawingHeight);
    return MapOfModel(placed.model, settings.Dip, placed.azimuth, width, height, contourInterval,
                      textMagnification);
}

}  // namespace korvalen::model

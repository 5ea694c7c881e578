#include "model/ValleyDiagram.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "model/Sections.h"
#include "model/TurnedFaces.h"

namespace korvalen::model {

namespace {

using PixelEdge = std::pair<TPoint, TPoint>;

// A pixel edge with its ends in a fixed order, so that two outlines that share it name it
// alike.
PixelEdge EdgeKey(TPoint a, TPoint b) {
    return (a.X < b.X || (a.X == b.X && a.Y < b.Y)) ? PixelEdge{a, b} : PixelEdge{b, a};
}

bool EdgeLess(const PixelEdge& a, const PixelEdge& b) {
    const auto key = [](const PixelEdge& e) {
        return std::tuple{e.first.X, e.first.Y, e.second.X, e.second.Y};
    };
    return key(a) < key(b);
}

// The corners of the block's outlines, each point of the block's edges on one pixel: a corner
// within a pixel of one already placed takes that one's pixel, so that the outlines that share
// an edge share its ends exactly.
class SnappedCorners {
  public:
    explicit SnappedCorners(const ObliqueView& view) : view_(view) {}

    std::vector<TPoint> Outline(const ConvexPolygon& polygon) {
        std::vector<TPoint> corners;
        for (const Vec3& corner : polygon) {
            corners.push_back(Snapped(ToPixel(view_, corner)));
        }
        return corners;
    }

  private:
    TPoint Snapped(TPoint p) {
        for (const TPoint& placed : placed_) {
            if (std::abs(placed.X - p.X) <= 1 && std::abs(placed.Y - p.Y) <= 1) {
                return placed;
            }
        }
        placed_.push_back(p);
        return p;
    }

    const ObliqueView& view_;
    std::vector<TPoint> placed_;
};

void AddEdges(const std::vector<TPoint>& outline, std::vector<PixelEdge>& edges) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const TPoint a = outline[i];
        const TPoint b = outline[(i + 1) % outline.size()];
        if (a != b) {
            edges.push_back(EdgeKey(a, b));
        }
    }
}

// The edges of one face of the block made of its pieces under the valley's sides: an edge two
// pieces share (the face's line under the floor) lies inside the face and goes.
std::vector<PixelEdge> OuterEdges(std::vector<PixelEdge> edges) {
    std::sort(edges.begin(), edges.end(), EdgeLess);
    std::vector<PixelEdge> outer;
    for (std::size_t i = 0; i < edges.size();) {
        std::size_t same = i;
        while (same < edges.size() && edges[same] == edges[i]) {
            ++same;
        }
        if ((same - i) % 2 == 1) {
            outer.push_back(edges[i]);
        }
        i = same;
    }
    return outer;
}

// The ends of a plane's traces across several convex pieces of one flat face, as one line
// along the face: from the end farthest west to the end farthest east.
std::vector<Vec3> WestToEast(std::vector<Vec3> ends) {
    std::sort(ends.begin(), ends.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; });
    std::vector<Vec3> line;
    for (const Vec3& end : ends) {
        if (line.empty() || Norm(end - line.back()) > kOnTrace) {
            line.push_back(end);
        }
    }
    return line;
}

ConvexPolygon BackFace(const Box& box) {
    return {{0.0, box.depth, 0.0},
            {box.width, box.depth, 0.0},
            {box.width, box.depth, box.height},
            {0.0, box.depth, box.height}};
}

// The ground's height over a point of the map on one piece's plane.
double HeightOn(const Plane& surface, double x, double y) {
    return (surface.offset - surface.normal.x * x - surface.normal.y * y) / surface.normal.z;
}

// The block under the valley as drawn: the ground's pieces, the edges in sight each once, the
// hidden edges.
ValleyDrawing DrawBlock(const ObliqueView& view, const Box& box, const Ground& ground) {
    ValleyDrawing drawing;
    SnappedCorners corners(view);
    std::vector<PixelEdge> groundEdges;
    for (const GroundPiece& piece : ground.pieces) {
        drawing.GroundPieces.push_back(corners.Outline(GroundSurface(box, piece)));
        AddEdges(drawing.GroundPieces.back(), groundEdges);
    }
    std::vector<PixelEdge> front;
    std::vector<PixelEdge> side;
    for (const GroundPiece& piece : ground.pieces) {
        AddEdges(corners.Outline(FaceBelowGround(FrontFace(box), piece)), front);
        AddEdges(corners.Outline(FaceBelowGround(SideFace(box, Direction::East), piece)), side);
    }
    // Every edge in sight once: the ground's pieces draw their own outlines, so an edge of
    // theirs is drawn again only where they draw it an even number of times (the floor, which
    // both sides share); an edge of the faces alone is drawn once.
    std::vector<PixelEdge> shown = groundEdges;
    for (const auto& outer : {OuterEdges(front), OuterEdges(side)}) {
        shown.insert(shown.end(), outer.begin(), outer.end());
    }
    std::sort(shown.begin(), shown.end(), EdgeLess);
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    for (const PixelEdge& edge : shown) {
        const auto times = std::count(groundEdges.begin(), groundEdges.end(), edge);
        if (times % 2 == 0) {
            drawing.Edges.push_back(Segment(edge.first, edge.second));
        }
    }
    // Behind the block: the bottom's west and back edges as one stroke, and the back-left
    // vertical up to the ground.
    drawing.HiddenEdges.push_back({ToPixel(view, {0.0, 0.0, 0.0}),
                                   ToPixel(view, {0.0, box.depth, 0.0}),
                                   ToPixel(view, {box.width, box.depth, 0.0})});
    const double backLeft =
        std::clamp(HeightOn(ground.pieces.front().surface, 0.0, box.depth), 0.0, box.height);
    if (backLeft > 0.0) {
        drawing.HiddenEdges.push_back(
            {ToPixel(view, {0.0, box.depth, 0.0}), ToPixel(view, {0.0, box.depth, backLeft})});
    }
    drawing.SingleFrontEdge = ground.pieces.size() == 1;
    return drawing;
}

// The bed's faces on every piece, the traces, the thickness line and the strike-and-dip
// symbol.
void DrawBed(const ValleyDiagramModel& placed, TurnedBed& turned) {
    const ObliqueView& view = placed.view;
    const Box& box = placed.model.box;
    const Ground& ground = placed.model.ground;
    const Bed& bed = placed.model.beds.front();
    const std::vector<BedSections> sections = SectionsOfGround(box, ground, bed, Direction::East);
    std::vector<BedOutline> faces;
    for (const BedSections& piece : sections) {
        faces.push_back(OutlineOf(view, piece.bedOnGround, bed));
        faces.push_back(OutlineOf(view, piece.bedOnFront, bed));
        faces.push_back(OutlineOf(view, piece.bedOnSide, bed));
    }
    for (std::size_t to = 0; to < faces.size(); ++to) {
        for (std::size_t from = 0; from < to; ++from) {
            JoinCorners(faces[from], faces[to]);
        }
    }
    turned.OnGround = faces[0];
    turned.OnFront = faces[1];
    turned.OnSide = faces[2];
    turned.MoreFaces.assign(faces.begin() + 3, faces.end());

    // The hidden trace under each side, west to east; one line where the two meet at the floor.
    std::vector<std::vector<Vec3>> hidden;
    std::vector<Vec3> front;
    for (const GroundPiece& piece : ground.pieces) {
        const std::vector<Vec3> under =
            WestToEast(TraceAcross(FaceBelowGround(BackFace(box), piece), bed.UpperContact()));
        if (under.size() >= 2) {
            if (!hidden.empty() && Norm(under.front() - hidden.back().back()) <= kOnTrace) {
                hidden.back().push_back(under.back());
            } else {
                hidden.push_back(under);
            }
        }
        for (const Vec3& end :
             TraceAcross(FaceBelowGround(FrontFace(box), piece), bed.LowerContact())) {
            front.push_back(end);
        }
    }
    for (std::size_t i = 0; i < hidden.size() && i < 2; ++i) {
        std::vector<TPoint>& trace = i == 0 ? turned.HiddenTrace : turned.HiddenTraceEast;
        for (const Vec3& end : hidden[i]) {
            trace.push_back(ToPixel(view, end));
        }
    }
    const std::vector<Vec3> trace = WestToEast(front);
    if (trace.size() >= 2) {
        turned.FrontTrace = Segment(ToPixel(view, trace.front()), ToPixel(view, trace.back()));
    }
    // The middle of the bed's faces lies inside the slab and the block, both convex.
    Vec3 middle{0.0, 0.0, 0.0};
    std::size_t count = 0;
    for (const BedSections& piece : sections) {
        for (const ConvexPolygon* face :
             {&piece.bedOnGround, &piece.bedOnFront, &piece.bedOnSide}) {
            for (const Vec3& corner : *face) {
                middle = middle + corner;
                ++count;
            }
        }
    }
    if (count > 0) {
        middle = middle * (1.0 / static_cast<double>(count));
        const Vec3 onLower = middle - bed.normal * SignedDistance(bed.LowerContact(), middle);
        const Vec3 onUpper = middle - bed.normal * SignedDistance(bed.UpperContact(), middle);
        turned.ThicknessLine = Segment(ToPixel(view, onLower), ToPixel(view, onUpper));
    }
    // The symbol on the first side the outcrop reaches, or on the first side's ground.
    std::size_t on = 0;
    while (on < sections.size() && sections[on].bedOnGround.empty()) {
        ++on;
    }
    if (on < sections.size()) {
        AddStrikeSymbol(view, ground.pieces[on].surface, sections[on].bedOnGround,
                        bed.azimuthDegrees, turned);
    } else {
        AddStrikeSymbol(view, ground.pieces.front().surface, sections.front().ground,
                        bed.azimuthDegrees, turned);
    }
}

// The plane's setting the block's frame is built from: no valley, a level ground.
DiagramSettings PlaneBeneath(const DiagramSettings& settings) {
    DiagramSettings plane = settings;
    plane.Valley.reset();
    plane.Slope = 0;
    return plane;
}

ValleyDiagramModel ModelIn(const DiagramState& frame, const DiagramSettings& settings,
                           std::int32_t imageWidth, std::int32_t imageHeight) {
    ValleyDiagramModel placed;
    placed.view = ViewOf({frame.BlockWidth, frame.BlockHeight, frame.BlockDepth}, imageWidth,
                         imageHeight, false);
    placed.valley = ValleyOf(placed.view.box, settings.Valley.value_or(GroundValley{}));
    placed.model.box = placed.view.box;
    placed.model.ground = ValleyGround(placed.valley);
    Bed bed;
    bed.dipDegrees = static_cast<double>(settings.Dip);
    bed.azimuthDegrees = static_cast<double>(DipAzimuthOf(settings));
    bed.thickness = static_cast<double>(settings.Thickness);
    bed.normal = UpwardNormal(bed.dipDegrees, bed.azimuthDegrees);
    const FloorLine floor = FloorLineOf(placed.valley);
    const Vec3 middle = floor.atFront + (placed.model.box.depth / 2.0) * floor.along;
    bed.lowerOffset = Dot(bed.normal, middle) - bed.thickness / 2.0;
    placed.model.beds.push_back(bed);
    return placed;
}

}  // namespace

Valley ValleyOf(const Box& box, const GroundValley& valley) {
    return ValleyIn(box, static_cast<double>(valley.SideSlope),
                    static_cast<double>(valley.FloorGradient),
                    valley.Falls == ValleyFalls::North ? FloorFalls::North : FloorFalls::South);
}

ValleyFit FitOfValley(const Box& box, const BlockPixels& block, const GroundValley& valley) {
    const double side = std::tan(Radians(static_cast<double>(valley.SideSlope)));
    const double floor = std::tan(Radians(static_cast<double>(valley.FloorGradient)));
    // A side z = a x + b y + c is drawn at (x + kx y, z + ky y) upwards: it keeps the level
    // ground's orientation in the picture while (b + ky) - kx a stays above 0. The east side
    // has a = tan(side slope), the west side -tan; b is the floor's fall along y.
    const double kx = static_cast<double>(block.depth) / box.depth;
    const double ky = static_cast<double>(block.depth / 2) / box.depth;
    const double b = valley.Falls == ValleyFalls::North ? -floor : floor;
    if (b + ky - kx * side <= 0.0) {
        return ValleyFit::FacesAway;
    }
    // The floor's lowest point lies the far rim's rise and the floor's fall over the depth
    // beneath the block's top (ValleyIn).
    const double rim = box.width / 2.0;
    if (box.height - rim * side - box.depth * floor <= 0.0) {
        return ValleyFit::BelowBase;
    }
    return ValleyFit::Fits;
}

ValleyDiagramModel ValleyModelOf(const DiagramSettings& settings, std::int32_t imageWidth,
                                 std::int32_t imageHeight) {
    DiagramState frame;
    ConstructDiagram(frame, PlaneBeneath(settings), imageWidth, imageHeight);
    return ModelIn(frame, settings, imageWidth, imageHeight);
}

void ConstructValleyDiagram(DiagramState& d, const DiagramSettings& settings,
                            std::int32_t imageWidth, std::int32_t imageHeight) {
    // The block, its frame and size are the plane's; its ground and bed are the valley's.
    ConstructDiagram(d, PlaneBeneath(settings), imageWidth, imageHeight);
    d.SlopeAngle = settings.Slope;
    d.Valley = settings.Valley;
    d.BedTop = {};
    d.BedFront = {};
    d.BedSide = {};
    d.LowerContact = {};
    d.UpperContact = {};
    const ValleyDiagramModel placed = ModelIn(d, settings, imageWidth, imageHeight);
    d.ValleyFaces = DrawBlock(placed.view, placed.model.box, placed.model.ground);
    DrawBed(placed, d.Turned.emplace());
    d.OutcropWidth = 0.0;
    d.Outcrop = OutcropExtent::Whole;
    if (d.ValleyFaces->SingleFrontEdge) {
        MeasureFrontEdge(placed.view,
                         GroundFrontEdge(placed.model.box, placed.model.ground.pieces.front()),
                         placed.model.beds.front(), d);
    }
}

}  // namespace korvalen::model

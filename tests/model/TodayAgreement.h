#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/ViewSide.h"
#include "model/BlockModel.h"
#include "model/ObliqueView.h"
#include "model/Sections.h"
#include "model/TurnedDiagram.h"

// Today's construction of a setting against the model's projected sections: how far apart,
// in pixels, the corners of each face lie.
namespace korvalen::model::testing {

// A face's distinct corners; today's spare entries hold (0, 0), which no corner of a block
// drawn in the image's middle takes.
inline std::vector<TPoint> CornersOf(const FacePolygon& face) {
    std::vector<TPoint> corners;
    for (const TPoint& p : face) {
        if ((p.X != 0 || p.Y != 0) &&
            std::find(corners.begin(), corners.end(), p) == corners.end()) {
            corners.push_back(p);
        }
    }
    return corners;
}

inline std::vector<TPoint> CornersOf(const PixelPolygon& polygon) {
    std::vector<TPoint> corners;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const TPoint p = polygon.corners[i];
        if (std::find(corners.begin(), corners.end(), p) == corners.end()) {
            corners.push_back(p);
        }
    }
    return corners;
}

// The largest distance from a corner of either set to the nearest corner of the other; 0 for
// two empty sets, and where only one is empty, how wide the other is across (twice its area
// over its longest extent): a sliver along an edge, or a bed of no thickness, counts as its
// width, not its length.
inline double PixelDistance(const std::vector<TPoint>& a, const std::vector<TPoint>& b) {
    const auto apart = [](TPoint p, TPoint q) {
        return std::hypot(static_cast<double>(p.X - q.X), static_cast<double>(p.Y - q.Y));
    };
    if (a.empty() || b.empty()) {
        const std::vector<TPoint>& shown = a.empty() ? b : a;
        double extent = 0.0;
        double twiceArea = 0.0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const TPoint p = shown[i];
            const TPoint q = shown[(i + 1) % shown.size()];
            twiceArea += static_cast<double>(p.X) * q.Y - static_cast<double>(q.X) * p.Y;
            for (const TPoint& r : shown) {
                extent = std::max(extent, apart(p, r));
            }
        }
        return extent == 0.0 ? 0.0 : std::fabs(twiceArea) / extent;
    }
    const auto oneWay = [&apart](const std::vector<TPoint>& from, const std::vector<TPoint>& to) {
        double worst = 0.0;
        for (const TPoint& p : from) {
            double nearest = INFINITY;
            for (const TPoint& q : to) {
                nearest = std::min(nearest, apart(p, q));
            }
            worst = std::max(worst, nearest);
        }
        return worst;
    };
    return std::max(oneWay(a, b), oneWay(b, a));
}

// The largest distance from a corner of either polygon to the other's outline (its closed
// chain of edges): unlike the corners' distance, a corner that slides along a line it shares
// with the other polygon (where two lines meet at a grazing angle) counts only by how far off
// that line it lies.
inline double OutlineDistance(const std::vector<TPoint>& a, const std::vector<TPoint>& b) {
    if (a.empty() || b.empty()) {
        return PixelDistance(a, b);
    }
    const auto toSegment = [](TPoint p, TPoint q, TPoint r) {
        const double ex = q.X - p.X;
        const double ey = q.Y - p.Y;
        const double length2 = ex * ex + ey * ey;
        double f = length2 == 0.0 ? 0.0 : ((r.X - p.X) * ex + (r.Y - p.Y) * ey) / length2;
        f = std::clamp(f, 0.0, 1.0);
        return std::hypot(p.X + f * ex - r.X, p.Y + f * ey - r.Y);
    };
    const auto oneWay = [&toSegment](const std::vector<TPoint>& from,
                                     const std::vector<TPoint>& to) {
        double worst = 0.0;
        for (const TPoint& r : from) {
            double nearest = INFINITY;
            for (std::size_t i = 0; i < to.size(); ++i) {
                nearest = std::min(nearest, toSegment(to[i], to[(i + 1) % to.size()], r));
            }
            worst = std::max(worst, nearest);
        }
        return worst;
    };
    return std::max(oneWay(a, b), oneWay(b, a));
}

struct Agreement {
    DiagramState today;
    Placement placement = Placement::FromTopEdge;
    double ground = 0.0;        // SurfacePlane against the ground surface
    double bedOnGround = 0.0;   // BedTop
    double bedOnFront = 0.0;    // BedFront
    double bedOnSide = 0.0;     // BedSide
    bool frameAgrees = false;   // the front face's top-left corner is today's
    double frontOutline = 0.0;  // BedFront's corners against the outline, and back
    double sideOutline = 0.0;
    double Worst() const { return std::max({ground, bedOnGround, bedOnFront, bedOnSide}); }
};

// The model placed by its own rule (PlaceBed), or with its outcrop's middle where today's
// construction put it (PlaceBedAt, except for a bed along the ground, which has no middle).
enum class Follow { OwnRule, TodaysMiddle };

// The model at the azimuth of today's dip direction (90 east, 270 west) against today's
// construction of the same setting in an image of the given size.
inline Agreement Compare(const DiagramSettings& s, std::int32_t width, std::int32_t height,
                         Follow follow = Follow::OwnRule) {
    Agreement a;
    ConstructDiagram(a.today, s, width, height);
    const bool fromWest = SeenFromWest(s.Slope, s.SlopeDirection);
    const ObliqueView view = ViewOf(BlockPixels{}, width, height, fromWest);
    const ModelSettings m{
        static_cast<double>(s.Slope), s.SlopeDirection, static_cast<double>(s.Dip),
        s.DipDirection == Direction::East ? 90.0 : 270.0, static_cast<double>(s.Thickness)};
    BlockModel model = ModelOf(view.box, m, a.placement);
    if (follow == Follow::TodaysMiddle && a.placement != Placement::AlongGround) {
        // The drawn frame of a view from the west is the world's mirror image.
        const double drawn = TodaysOutcropMiddle(a.today);
        const PlacedBed placed =
            PlaceBedAt(model.box, model.ground.pieces.front(), m.dipDegrees, m.azimuthDegrees,
                       m.thickness, fromWest ? 1.0 - drawn : drawn);
        model.beds.front() = placed.bed;
    }
    const BedSections sections =
        SectionsOf(model.box, model.ground.pieces.front(), model.beds.front(), SideShown(view));
    a.frameAgrees = view.frontTopLeft == a.today.FrontTopLeft;
    a.ground =
        PixelDistance(CornersOf(a.today.SurfacePlane), CornersOf(ToPixels(view, sections.ground)));
    a.bedOnGround =
        PixelDistance(CornersOf(a.today.BedTop), CornersOf(ToPixels(view, sections.bedOnGround)));
    a.bedOnFront =
        PixelDistance(CornersOf(a.today.BedFront), CornersOf(ToPixels(view, sections.bedOnFront)));
    a.bedOnSide =
        PixelDistance(CornersOf(a.today.BedSide), CornersOf(ToPixels(view, sections.bedOnSide)));
    a.frontOutline = OutlineDistance(CornersOf(a.today.BedFront),
                                     CornersOf(ToPixels(view, sections.bedOnFront)));
    a.sideOutline =
        OutlineDistance(CornersOf(a.today.BedSide), CornersOf(ToPixels(view, sections.bedOnSide)));
    return a;
}

}  // namespace korvalen::model::testing

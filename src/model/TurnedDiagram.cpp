#include "model/TurnedDiagram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "geometry/ViewSide.h"
#include "model/BlockModel.h"
#include "model/DiagramModel.h"
#include "model/ObliqueView.h"
#include "model/Relations.h"
#include "model/Sections.h"
#include "model/TurnedFaces.h"
#include "model/ValleyDiagram.h"

namespace korvalen::model {

void ConstructAnyDiagram(DiagramState& d, const DiagramSettings& settings, std::int32_t imageWidth,
                         std::int32_t imageHeight) {
    if (const DiagramSettings valley = WithValley(settings, settings.Valley); valley.Valley) {
        ConstructValleyDiagram(d, valley, imageWidth, imageHeight);
        return;
    }
    ConstructDiagram(d, WithValley(settings, std::nullopt), imageWidth, imageHeight);
    if (StrikeIntoBlock(settings) || settings.Dip == 0) {
        return;
    }
    const DiagramModel placed = ModelOfDiagram(d, settings, imageWidth, imageHeight);
    const ObliqueView& view = placed.view;
    const BlockModel& model = placed.model;
    const double azimuth = placed.azimuth;
    const GroundPiece& ground = model.ground.pieces.front();
    const Bed& bed = model.beds.front();
    const BedSections sections = SectionsOf(model.box, ground, bed, SideShown(view));

    // Today's bed goes; the block, its frame and the ground surface stay.
    d.BedTop = {};
    d.BedFront = {};
    d.BedSide = {};
    d.LowerContact = {};
    d.UpperContact = {};
    TurnedBed& turned = d.Turned.emplace();
    turned.OnGround = OutlineOf(view, sections.bedOnGround, bed);
    turned.OnFront = OutlineOf(view, sections.bedOnFront, bed);
    turned.OnSide = OutlineOf(view, sections.bedOnSide, bed);
    JoinCorners(turned.OnGround, turned.OnFront);
    JoinCorners(turned.OnFront, turned.OnSide);
    JoinCorners(turned.OnGround, turned.OnSide);

    const ConvexPolygon back =
        FaceBelowGround({{0.0, model.box.depth, 0.0},
                         {model.box.width, model.box.depth, 0.0},
                         {model.box.width, model.box.depth, model.box.height},
                         {0.0, model.box.depth, model.box.height}},
                        ground);
    for (const Vec3& end : TraceAcross(back, bed.UpperContact())) {
        turned.HiddenTrace.push_back(ToPixel(view, end));
    }
    const std::vector<Vec3> trace =
        TraceAcross(FaceBelowGround(FrontFace(model.box), ground), bed.LowerContact());
    if (trace.size() == 2) {
        turned.FrontTrace = Segment(ToPixel(view, trace[0]), ToPixel(view, trace[1]));
    }
    // The middle of the bed's faces lies inside the slab and the block, both convex.
    Vec3 middle{0.0, 0.0, 0.0};
    std::size_t corners = 0;
    for (const ConvexPolygon* face :
         {&sections.bedOnGround, &sections.bedOnFront, &sections.bedOnSide}) {
        for (const Vec3& corner : *face) {
            middle = middle + corner;
            ++corners;
        }
    }
    if (corners > 0) {
        middle = middle * (1.0 / static_cast<double>(corners));
        const Vec3 onLower = middle - bed.normal * SignedDistance(bed.LowerContact(), middle);
        const Vec3 onUpper = middle - bed.normal * SignedDistance(bed.UpperContact(), middle);
        turned.ThicknessLine = Segment(ToPixel(view, onLower), ToPixel(view, onUpper));
    }
    MeasureFrontEdge(view, GroundFrontEdge(model.box, ground), bed, d);
    AddStrikeSymbol(view, ground.surface,
                    sections.bedOnGround.empty() ? sections.ground : sections.bedOnGround, azimuth,
                    turned);
}

}  // namespace korvalen::model

#include "teaching/Explanation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "geometry/DipAzimuth.h"
#include "teaching/ApparentDip.h"
#include "teaching/Attitude.h"
#include "teaching/Measurement.h"
#include "teaching/ObliqueRelations.h"

namespace korvalen::teaching {

std::string_view SpecialCaseKey(SpecialCase c) {
    switch (c) {
        case SpecialCase::Parallel:
            return "parallel";
        case SpecialCase::BeyondBlock:
            return "beyond-block";
        case SpecialCase::Vertical:
            return "vertical";
        case SpecialCase::Horizontal:
            return "horizontal";
        case SpecialCase::Cliff:
            return "cliff";
        case SpecialCase::ThicknessNotPositive:
            return "thickness-not-positive";
        case SpecialCase::AlongStrike:
            break;
    }
    return "along-strike";
}

namespace {

ObliqueSetting ObliqueOf(const Setting& s) {
    return {static_cast<double>(s.Slope), s.SlopeDirection, static_cast<double>(s.Dip),
            static_cast<double>(korvalen::DipAzimuthOf(s)), static_cast<double>(s.Thickness)};
}

// The rule of Vs for the setting's bed across its valley.
VsVerdict VsOf(const Setting& s, const GroundValley& valley) {
    return RuleOfVs({static_cast<double>(s.Dip), static_cast<double>(korvalen::DipAzimuthOf(s)),
                     static_cast<double>(valley.FloorGradient),
                     valley.Falls == ValleyFalls::North ? Compass::North : Compass::South,
                     static_cast<double>(valley.SideSlope)});
}

// A valley's explanation keeps what still holds of the plane's: on level sides the front
// edge's width and its relations (the edge is level), on sloping sides only what does not
// depend on the ground.
void ExplainValley(Explanation& e, const GroundValley& valley) {
    e.Valley = valley;
    e.Vs = VsOf(e.Settings, valley);
    e.SingleWidth = valley.SideSlope == 0;
    std::erase_if(e.SpecialCases, [&](SpecialCase c) {
        // The Vs say what a horizontal bed does; a bed along the level front edge is not
        // parallel to the ground, which falls along the floor.
        return c == SpecialCase::Parallel || c == SpecialCase::Horizontal ||
               (!e.SingleWidth && c != SpecialCase::ThicknessNotPositive);
    });
    if (!e.SingleWidth) {
        e.TheoreticalWidth.reset();
        e.FullWidth.reset();
        e.Difference.reset();
        e.PerpendicularWidth.reset();
        e.MeasuredWidth = 0.0;
        e.MapWidth = 0.0;
    }
}

}  // namespace

bool Explanation::Has(SpecialCase c) const {
    return std::find(SpecialCases.begin(), SpecialCases.end(), c) != SpecialCases.end();
}

Explanation Explain(const Setting& given, ImageSize image) {
    const std::optional<GroundValley> valley = NormalValley(given.Valley);
    // A valley's front edge is level: its relations are those of level ground.
    Setting s = given;
    if (valley) {
        s.Slope = 0;
    }
    Explanation e;
    e.Settings = s;
    e.Image = image;
    e.Relation = RelationOf(s);
    e.Angle = RelationAngle(s);
    e.AbsoluteSine = DipGentlerThanSlope(s);
    e.ThicknessUsed = std::abs(static_cast<std::int64_t>(s.Thickness));

    const ObliqueSetting oblique = ObliqueOf(s);
    e.DipAzimuth = korvalen::DipAzimuthOf(s);
    e.StrikeAzimuth = StrikeOf(e.DipAzimuth);
    e.StrikeTurned = !korvalen::StrikeIntoBlock(s) && s.Dip != 0;
    e.ApparentDipFront = TraceOnFace(s.Dip, e.DipAzimuth, Face::Front).Dip;
    e.ApparentDipSide = TraceOnFace(s.Dip, e.DipAzimuth, Face::Side).Dip;
    e.PerpendicularWidth = e.StrikeTurned ? PerpendicularWidth(oblique) : TheoreticalWidth(s);
    e.StrikeToFrontEdge = AngleBetweenStrikeAndSection(e.DipAzimuth, FaceAzimuth(Face::Front));
    e.BedToGround = std::asin(std::clamp(SineBetweenBedAndGround(oblique), 0.0, 1.0)) * 180.0 /
                    std::numbers::pi;
    // The ground falls east or west; the bed's dip leans the same way where its azimuth lies on
    // that side of the north-south line.
    const bool dipLeansEast = e.DipAzimuth > 0 && e.DipAzimuth < 180;
    const bool dipLeansWest = e.DipAzimuth > 180;
    e.FallsTowardsDip =
        s.Slope != 0 && (s.SlopeDirection == Direction::East ? dipLeansEast : dipLeansWest);

    e.TheoreticalWidth = e.StrikeTurned ? FrontEdgeWidth(oblique) : TheoreticalWidth(s);
    e.FullWidth = e.TheoreticalWidth;
    const Measurement measured = MeasureOutcrop(given, image);
    e.MeasuredWidth = measured.Width;
    if (e.TheoreticalWidth) {
        e.Difference = e.MeasuredWidth - *e.TheoreticalWidth;
    }
    e.VerticalThickness = VerticalThickness(s);
    e.MapWidth = MapWidth(e.MeasuredWidth, s.Slope);

    const bool parallel = !e.StrikeTurned && BedParallelToGround(s);
    if (parallel) {
        e.SpecialCases.push_back(SpecialCase::Parallel);
    }
    // A parallel bed has no finite outcrop to reach past anything: its own words say what the
    // block shows.
    if (measured.ReachesPastBlock && !parallel) {
        e.SpecialCases.push_back(SpecialCase::BeyondBlock);
    }
    if (s.Dip == 90) {
        e.SpecialCases.push_back(SpecialCase::Vertical);
    }
    if (s.Dip == 0) {
        e.SpecialCases.push_back(SpecialCase::Horizontal);
    }
    if (s.Slope == 90) {
        e.SpecialCases.push_back(SpecialCase::Cliff);
    }
    if (s.Thickness <= 0) {
        e.SpecialCases.push_back(SpecialCase::ThicknessNotPositive);
    }
    if (e.StrikeTurned && !e.TheoreticalWidth) {
        e.SpecialCases.push_back(SpecialCase::AlongStrike);
    }
    if (valley) {
        ExplainValley(e, *valley);
    }
    return e;
}

}  // namespace korvalen::teaching

#include "teaching/ProblemKinds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/DipAzimuth.h"
#include "geometry/Numeric.h"
#include "teaching/Relations.h"

namespace korvalen::teaching {

namespace {

constexpr std::array<ProblemKindRow, 8> kKinds{{
    {ProblemKind::OutcropWidth, "width", Quantity::TrueThickness, std::nullopt,
     Quantity::OutcropWidth, false, false, false, false},
    {ProblemKind::TrueThickness, "thickness", Quantity::OutcropWidth, std::nullopt,
     Quantity::TrueThickness, true, false, false, false},
    {ProblemKind::ThicknessFromMap, "map-thickness", Quantity::MapWidth,
     Quantity::ElevationDifference, Quantity::TrueThickness, true, true, false, false},
    {ProblemKind::MapWidth, "map-width", Quantity::TrueThickness, std::nullopt, Quantity::MapWidth,
     false, true, false, false},
    {ProblemKind::ApparentDip, "apparent-dip", Quantity::TrueDip, std::nullopt,
     Quantity::ApparentDipFront, true, false, true, false},
    {ProblemKind::TrueDip, "true-dip", Quantity::ApparentDipFront, Quantity::ApparentDipSide,
     Quantity::TrueDip, true, false, true, false},
    {ProblemKind::ObliqueThickness, "oblique-thickness", Quantity::FrontEdgeWidth, std::nullopt,
     Quantity::TrueThickness, true, false, true, false},
    // Its answer is the width's two ends on the front edge; the width stands for it where a
    // single number is needed (the record's expected value).
    {ProblemKind::Predict, "predict", Quantity::TrueThickness, std::nullopt, Quantity::OutcropWidth,
     true, false, false, true},
}};

double TwoDecimals(double value) {
    return std::round(value * 100.0) / 100.0;
}

}  // namespace

std::span<const ProblemKindRow> ProblemKindTable() {
    return kKinds;
}

const ProblemKindRow& KindRow(ProblemKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

bool Gives(ProblemKind kind, Quantity q) {
    const ProblemKindRow& row = KindRow(kind);
    return row.Given == q || row.AlsoGiven == q;
}

bool Asks(ProblemKind kind, Quantity q) {
    return KindRow(kind).Asked == q;
}

bool IsAngle(Quantity q) {
    return q == Quantity::TrueDip || q == Quantity::ApparentDipFront ||
           q == Quantity::ApparentDipSide;
}

bool AsksAngle(ProblemKind kind) {
    return IsAngle(KindRow(kind).Asked);
}

ObliqueSetting ObliqueSettingOf(const Setting& s) {
    return {static_cast<double>(s.Slope), s.SlopeDirection, static_cast<double>(s.Dip),
            static_cast<double>(korvalen::DipAzimuthOf(s)), static_cast<double>(s.Thickness)};
}

FaceTrace StatedTrace(const Setting& s, Face face) {
    FaceTrace trace = TraceOnFace(s.Dip, korvalen::DipAzimuthOf(s), face);
    if (trace.Dip) {
        trace.Dip = TwoDecimals(*trace.Dip);
    }
    return trace;
}

std::optional<double> ExactValue(const Setting& s, Quantity q) {
    switch (q) {
        case Quantity::TrueThickness:
            return std::fabs(static_cast<double>(s.Thickness));
        case Quantity::TrueDip:
            return static_cast<double>(s.Dip);
        case Quantity::ApparentDipFront:
            return TraceOnFace(s.Dip, korvalen::DipAzimuthOf(s), Face::Front).Dip;
        case Quantity::ApparentDipSide:
            return TraceOnFace(s.Dip, korvalen::DipAzimuthOf(s), Face::Side).Dip;
        case Quantity::FrontEdgeWidth:
            return FrontEdgeWidth(ObliqueSettingOf(s));
        case Quantity::OutcropWidth:
        case Quantity::MapWidth:
        case Quantity::ElevationDifference:
            break;
    }
    const std::optional<double> width = TheoreticalWidth(s);
    if (!width) {
        return std::nullopt;
    }
    switch (q) {
        case Quantity::OutcropWidth:
            return width;
        case Quantity::MapWidth:
            return MapWidth(*width, s.Slope);
        case Quantity::ElevationDifference:
            return StoreDouble(static_cast<Extended>(*width) * SinDegrees(s.Slope));
        case Quantity::TrueThickness:
        case Quantity::TrueDip:
        case Quantity::ApparentDipFront:
        case Quantity::ApparentDipSide:
        case Quantity::FrontEdgeWidth:
            break;
    }
    return std::nullopt;
}

std::optional<double> StatedValue(const Setting& s, Quantity q) {
    if (q == Quantity::TrueThickness || q == Quantity::TrueDip) {
        return static_cast<double>(q == Quantity::TrueDip ? s.Dip : s.Thickness);
    }
    const std::optional<double> value = ExactValue(s, q);
    return value ? std::optional(TwoDecimals(*value)) : std::nullopt;
}

int MapFormSign(const Setting& s) {
    return RelationOf(s) == RelationKind::Same ? -1 : 1;
}

// For dip 30, a map width of 100 and an elevation difference of 40, across is 50 and up about
// 34.64: opposite directions give 84.64, the same direction 15.36.
double ThicknessFromMapWidth(double MapWidth, double ElevationDifference, const Setting& Angles) {
    const Extended across = static_cast<Extended>(MapWidth) * SinDegrees(Angles.Dip);
    const Extended up = static_cast<Extended>(ElevationDifference) * CosDegrees(Angles.Dip);
    const Extended t = RelationOf(Angles) == RelationKind::Level ? across
                       : MapFormSign(Angles) < 0                 ? across - up
                                                                 : across + up;
    // Where the bed dips more gently than the slope the same way, across - up is negative; its
    // magnitude is the thickness.
    return StoreDouble(std::fabs(t));
}

}  // namespace korvalen::teaching

#include "teaching/ProblemKinds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/Numeric.h"
#include "teaching/Relations.h"

namespace korvalen::teaching {

namespace {

constexpr std::array<ProblemKindRow, 4> kKinds{{
    {ProblemKind::OutcropWidth, "width", Quantity::TrueThickness, std::nullopt,
     Quantity::OutcropWidth, false, false},
    {ProblemKind::TrueThickness, "thickness", Quantity::OutcropWidth, std::nullopt,
     Quantity::TrueThickness, true, false},
    {ProblemKind::ThicknessFromMap, "map-thickness", Quantity::MapWidth,
     Quantity::ElevationDifference, Quantity::TrueThickness, true, true},
    {ProblemKind::MapWidth, "map-width", Quantity::TrueThickness, std::nullopt, Quantity::MapWidth,
     false, true},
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

std::optional<double> ExactValue(const Setting& s, Quantity q) {
    if (q == Quantity::TrueThickness) {
        return std::fabs(static_cast<double>(s.Thickness));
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
            break;
    }
    return std::nullopt;
}

std::optional<double> StatedValue(const Setting& s, Quantity q) {
    if (q == Quantity::TrueThickness) {
        return static_cast<double>(s.Thickness);
    }
    const std::optional<double> value = ExactValue(s, q);
    return value ? std::optional(TwoDecimals(*value)) : std::nullopt;
}

int MapFormSign(const Setting& s) {
    return RelationOf(s) == RelationKind::Same ? -1 : 1;
}

double ThicknessFromMapWidth(double MapWidth, double ElevationDifference, const Setting& Angles) {
    const Extended across = static_cast<Extended>(MapWidth) * SinDegrees(Angles.Dip);
    const Extended up = static_cast<Extended>(ElevationDifference) * CosDegrees(Angles.Dip);
    const Extended t = RelationOf(Angles) == RelationKind::Level ? across
                       : MapFormSign(Angles) < 0                 ? across - up
                                                                 : across + up;
    return StoreDouble(std::fabs(t));
}

}  // namespace korvalen::teaching

#include "teaching/ObliqueRelations.h"

#include <cmath>

#include "teaching/Attitude.h"

namespace korvalen::teaching {

namespace {

Vector3 PoleOf(const ObliqueSetting& s) {
    return BedPole(s.Dip, s.DipAzimuth);
}

}  // namespace

double FrontEdgeFactor(const ObliqueSetting& s) {
    // Written out the dot product is exact where it must vanish: for a bed dipping east as
    // steeply as the ground falls east, cos(alpha) sin(delta) - sin(alpha) cos(delta) is the
    // difference of two equal products.
    return StoreDouble(std::fabs(Dot(FrontEdgeUnit(s.Slope, s.SlopeSide), PoleOf(s))));
}

std::optional<double> FrontEdgeWidth(const ObliqueSetting& s) {
    const double factor = FrontEdgeFactor(s);
    if (factor == 0.0) {
        return std::nullopt;
    }
    return StoreDouble(std::fabs(static_cast<Extended>(s.Thickness)) / factor);
}

std::optional<double> ThicknessFromFrontEdgeWidth(double Width, const ObliqueSetting& Angles) {
    const double factor = FrontEdgeFactor(Angles);
    if (factor == 0.0 || !std::isfinite(Width)) {
        return std::nullopt;
    }
    return StoreDouble(static_cast<Extended>(Width) * factor);
}

double TraverseThickness(double Width, double Dip, double AngleToStrike, double Plunge) {
    const Extended across = SinOf(Dip) * CosOf(Plunge) * SinOf(AngleToStrike);
    const Extended down = CosOf(Dip) * SinOf(Plunge);
    return StoreDouble(static_cast<Extended>(Width) * std::fabs(across - down));
}

double SineBetweenBedAndGround(const ObliqueSetting& s) {
    return StoreDouble(Length(Cross(PoleOf(s), GroundNormal(s.Slope, s.SlopeSide))));
}

std::optional<double> PerpendicularWidth(const ObliqueSetting& s) {
    const double sine = SineBetweenBedAndGround(s);
    if (sine == 0.0) {
        return std::nullopt;
    }
    return StoreDouble(std::fabs(static_cast<Extended>(s.Thickness)) / sine);
}

std::string_view ObliqueCaseKey(ObliqueCase c) {
    switch (c) {
        case ObliqueCase::AlongStrike:
            return "along-strike";
        case ObliqueCase::Vertical:
            return "vertical";
        case ObliqueCase::ParallelToGround:
            return "parallel";
        case ObliqueCase::Horizontal:
            break;
    }
    return "horizontal";
}

std::vector<ObliqueCase> ObliqueCases(const ObliqueSetting& s) {
    const bool parallel = SineBetweenBedAndGround(s) == 0.0;
    std::vector<ObliqueCase> cases;
    if (!parallel && FrontEdgeFactor(s) == 0.0) {
        cases.push_back(ObliqueCase::AlongStrike);
    }
    if (s.Dip == 90.0) {
        cases.push_back(ObliqueCase::Vertical);
    }
    if (parallel) {
        cases.push_back(ObliqueCase::ParallelToGround);
    }
    if (s.Dip == 0.0) {
        cases.push_back(ObliqueCase::Horizontal);
    }
    return cases;
}

}  // namespace korvalen::teaching

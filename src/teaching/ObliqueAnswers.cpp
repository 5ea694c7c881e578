#include "teaching/ObliqueAnswers.h"

#include <cmath>

#include "teaching/Attitude.h"

namespace korvalen::teaching {

namespace {

// Differences beyond the edge by less than this are the binary rounding of decimal numbers.
constexpr double kEdgeSlack = 1e-9;

}  // namespace

bool AngleWithinTolerance(double Typed, double Expected) {
    return std::fabs(Typed - Expected) <= kAngleToleranceDegrees + kEdgeSlack;
}

double AzimuthDifference(double A, double B) {
    const double apart = NormalAzimuth(A - B);
    return apart > 180.0 ? 360.0 - apart : apart;
}

bool AzimuthWithinTolerance(double Typed, double Expected) {
    return AzimuthDifference(Typed, Expected) <= kAngleToleranceDegrees + kEdgeSlack;
}

FaceTrace ApparentDipAnswer(double Dip, double Strike, Face face) {
    return TraceOnFace(Dip, NormalAzimuth(Strike + 90.0), face);
}

TrueDip TrueDipAnswer(const FaceTrace& Front, const FaceTrace& Side) {
    return TrueDipFromFaces(Front, Side);
}

std::optional<double> ThicknessAnswer(double FrontEdgeWidth, const ObliqueSetting& Angles) {
    return ThicknessFromFrontEdgeWidth(FrontEdgeWidth, Angles);
}

}  // namespace korvalen::teaching

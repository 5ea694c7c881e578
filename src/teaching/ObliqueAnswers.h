#pragma once

#include <optional>
#include <string_view>

#include "teaching/AnswerCheck.h"
#include "teaching/ApparentDip.h"
#include "teaching/ObliqueRelations.h"

// The answers of the problems on a bed of any strike, and how a typed angle is judged.
namespace korvalen::teaching {

// An angle counts as right within 1 degree of the expected one.
inline constexpr double kAngleToleranceDegrees = 1.0;

// Whether a typed angle (a dip) lies within the tolerance of the expected one. A value typed
// at the tolerance's edge counts as within it, as for widths.
bool AngleWithinTolerance(double Typed, double Expected);

// The same for an azimuth, measured the short way round: 359 is 2 degrees from 1.
bool AzimuthWithinTolerance(double Typed, double Expected);

// The smallest difference between two azimuths, 0 to 180 degrees.
double AzimuthDifference(double A, double B);

// Whether an angle is a dip (0 to 90, compared directly) or an azimuth (compared the short way
// round).
enum class AngleKind { Dip, Azimuth };

// Checks a typed angle as CheckAnswer checks a length: spaces and control characters around it
// ignored, DecimalSeparator or "." accepted, a negative angle invalid; right within
// kAngleToleranceDegrees of Expected. Nothing expected (a horizontal bed's azimuth, the dip on
// a face that lies in the bed) makes any number wrong (CheckNote::NoFiniteValue). Decimals is
// the fewest, from two, with which the difference and the tolerance as written agree with the
// verdict.
AnswerCheck CheckAngleAnswer(std::optional<double> Expected, std::string_view Typed, AngleKind Kind,
                             char DecimalSeparator = '.');

// The apparent dip on a face from the true dip and the right-hand-rule strike.
FaceTrace ApparentDipAnswer(double Dip, double Strike, Face face);

// The true dip and its azimuth from the traces on both faces.
TrueDip TrueDipAnswer(const FaceTrace& Front, const FaceTrace& Side);

// The true thickness from a width measured along the front edge with the strike oblique; the
// setting's thickness is not used. Nothing where the front edge runs along the bed.
std::optional<double> ThicknessAnswer(double FrontEdgeWidth, const ObliqueSetting& Angles);

}  // namespace korvalen::teaching

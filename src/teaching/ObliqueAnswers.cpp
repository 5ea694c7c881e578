#include "teaching/ObliqueAnswers.h"

#include <cmath>
#include <limits>
#include <string>

#include "teaching/Attitude.h"
#include "teaching/ValueConversion.h"

namespace korvalen::teaching {

namespace {

// Differences beyond the edge by less than this are the binary rounding of decimal numbers.
constexpr double kEdgeSlack = 1e-9;

// A verdict number written with the given decimals, as a count of units of its last decimal;
// a number too long to count (a typed angle of many digits) counts as the most there is,
// which no tolerance reaches.
long long ShownUnits(double value, int decimals) {
    constexpr long long kMost = std::numeric_limits<long long>::max();
    long long units = 0;
    for (const char c : VerdictNumberText(value, decimals)) {
        if (c >= '0' && c <= '9') {
            if (units > (kMost - (c - '0')) / 10) {
                return kMost;
            }
            units = units * 10 + (c - '0');
        }
    }
    return units;
}

// The fewest decimals with which the difference, as written, lies within the tolerance as
// written exactly when the answer is right.
int DecimalsForAngle(double difference, bool right) {
    for (int decimals = kVerdictDecimals; decimals < kMostVerdictDecimals; ++decimals) {
        const long long shown = ShownUnits(difference, decimals);
        const long long tolerance = ShownUnits(kAngleToleranceDegrees, decimals);
        if ((shown <= tolerance) == right) {
            return decimals;
        }
    }
    return kMostVerdictDecimals;
}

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

AnswerCheck CheckAngleAnswer(std::optional<double> Expected, std::string_view Typed, AngleKind Kind,
                             char DecimalSeparator) {
    AnswerCheck check;
    check.Angle = true;
    check.Expected = Expected;
    check.Tolerance = Expected ? kAngleToleranceDegrees : 0.0;
    const std::optional<double> value =
        ReadTypedAnswer(Typed, DecimalSeparator, Expected.has_value(), check);
    if (!value) {
        return check;
    }
    const bool within = Kind == AngleKind::Dip ? AngleWithinTolerance(*value, *Expected)
                                               : AzimuthWithinTolerance(*value, *Expected);
    const double difference = Kind == AngleKind::Dip ? std::fabs(*value - *Expected)
                                                     : AzimuthDifference(*value, *Expected);
    check.Result = within ? Verdict::Right : Verdict::Wrong;
    check.Note = within ? CheckNote::WithinTolerance : CheckNote::OutsideTolerance;
    check.Decimals = DecimalsForAngle(difference, within);
    return check;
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

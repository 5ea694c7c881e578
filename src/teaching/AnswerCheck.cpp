#include "teaching/AnswerCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "geometry/NumberText.h"
#include "teaching/ObliqueAnswers.h"
#include "teaching/ValueConversion.h"

namespace korvalen::teaching {

namespace {

// How far beyond the edge of the tolerance a difference may lie and still be taken as at it.
constexpr double kEdgeSlack = 1e-9;

// By how much a typed value misses the tolerance of an expected value (negative within it).
double Miss(double typed, double expected) {
    return std::fabs(typed - expected) - ToleranceFor(expected);
}

// A verdict number's text as a whole count of units of its last decimal: "38.998" is 38998.
// Nothing for a text without digits (a value that is not finite) or with too many to count.
std::optional<long long> Units(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    if (digits.empty() || digits.size() > 18) {
        return std::nullopt;
    }
    return std::stoll(digits);
}

// Whether the verdict's numbers, written with `decimals` decimals, agree with it: the
// difference as written, and the difference between the typed value and the expected one
// as written, lie within the tolerance as written exactly when the answer is right.
bool ShownNumbersAgree(const AnswerCheck& check, int decimals) {
    const double typed = *check.Typed;
    const double expected = *check.Expected;
    const auto shownTyped = Units(VerdictNumberText(typed, decimals));
    const auto shownExpected = Units(VerdictNumberText(expected, decimals));
    const auto shownDifference = Units(VerdictNumberText(std::fabs(typed - expected), decimals));
    const auto shownTolerance = Units(VerdictNumberText(check.Tolerance, decimals));
    if (!shownTyped || !shownExpected || !shownDifference || !shownTolerance) {
        // A number too large to write in full lies far beyond any tolerance.
        return check.Result == Verdict::Wrong;
    }
    const long long apart = std::llabs(*shownTyped - *shownExpected);
    if (check.Result == Verdict::Right) {
        return *shownDifference <= *shownTolerance && apart <= *shownTolerance;
    }
    return *shownDifference > *shownTolerance && apart > *shownTolerance;
}

int DecidingDecimals(const AnswerCheck& check) {
    for (int decimals = kVerdictDecimals; decimals < kMostVerdictDecimals; ++decimals) {
        if (ShownNumbersAgree(check, decimals)) {
            return decimals;
        }
    }
    return kMostVerdictDecimals;
}

// An angle, right within 1° of the answer from the givens or of the value the problem was made
// from; the verdict names the one it lies within, or else the one it misses by least.
AnswerCheck CheckAngle(const Problem& P, std::string_view Typed, char DecimalSeparator) {
    const ExpectedValues values = ExpectedValuesOf(P);
    const AnswerCheck check =
        CheckAngleAnswer(values.FromGivens, Typed, AngleKind::Dip, DecimalSeparator);
    if (check.Result != Verdict::Wrong || !check.Typed || !values.MadeFrom) {
        return check;
    }
    const AnswerCheck other =
        CheckAngleAnswer(values.MadeFrom, Typed, AngleKind::Dip, DecimalSeparator);
    const bool closer =
        std::fabs(*other.Typed - *values.MadeFrom) < std::fabs(*check.Typed - *values.FromGivens);
    return other.Result == Verdict::Right || closer ? other : check;
}

}  // namespace

double ToleranceFor(double Expected) {
    return WidthTolerance(Expected);
}

bool WithinToleranceOf(double Typed, double Expected) {
    return Miss(Typed, Expected) <= kEdgeSlack * std::max(1.0, std::fabs(Expected));
}

ExpectedValues ExpectedValuesOf(const Problem& P) {
    ExpectedValues values;
    values.FromGivens = P.Answer;
    if (P.Answer && P.MadeFrom && *P.MadeFrom != *P.Answer) {
        values.MadeFrom = P.MadeFrom;
    }
    return values;
}

std::string VerdictNumberText(double Value, int Decimals) {
    if (Decimals == 2 || !std::isfinite(Value)) {
        return FormatTwoDecimals(Value);
    }
    // Correctly rounded from the binary value. The LLVM standard library of the WebAssembly
    // toolchain has no floating-point std::to_chars; its printf is exact and only ever sees
    // the "C" locale there.
    char buffer[512];
#if defined(_LIBCPP_VERSION)
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", Decimals, Value);
    if (written < 0 || written >= static_cast<int>(sizeof buffer)) {
        return FormatTwoDecimals(Value);
    }
    return std::string(buffer, static_cast<std::size_t>(written));
#else
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed, Decimals);
    if (written.ec != std::errc()) {
        return FormatTwoDecimals(Value);
    }
    return std::string(buffer, written.ptr);
#endif
}

std::optional<double> ReadTypedAnswer(std::string_view Typed, char DecimalSeparator,
                                      bool ExpectedFinite, AnswerCheck& check) {
    const std::string text = TrimControlAndSpaces(Typed);
    if (text.empty()) {
        check.Note = CheckNote::Empty;
        return std::nullopt;
    }
    std::optional<double> value = ParseFloat(text, DecimalSeparator);
    if (!value && DecimalSeparator != '.') {
        value = ParseFloat(text, '.');
    }
    if (!value) {
        check.Note = CheckNote::NotANumber;
        return std::nullopt;
    }
    check.Typed = value;
    if (*value < 0.0) {
        check.Note = CheckNote::Negative;
        return std::nullopt;
    }
    if (!ExpectedFinite) {
        check.Result = Verdict::Wrong;
        check.Note = CheckNote::NoFiniteValue;
        return std::nullopt;
    }
    return value;
}

AnswerCheck CheckAnswer(const Problem& P, std::string_view Typed, char DecimalSeparator) {
    if (AsksAngle(P.Find)) {
        return CheckAngle(P, Typed, DecimalSeparator);
    }
    AnswerCheck check;
    check.Expected = P.Answer;
    check.Tolerance = P.Answer ? ToleranceFor(*P.Answer) : 0.0;

    const std::optional<double> value =
        ReadTypedAnswer(Typed, DecimalSeparator, P.Answer.has_value(), check);
    if (!value) {
        return check;
    }
    // Right within the tolerance of either expected value; the verdict names the one it lies
    // within, or else the one it misses by least.
    const ExpectedValues values = ExpectedValuesOf(P);
    double expected = *values.FromGivens;
    bool within = WithinToleranceOf(*value, expected);
    if (!within && values.MadeFrom) {
        within = WithinToleranceOf(*value, *values.MadeFrom);
        if (within || Miss(*value, *values.MadeFrom) < Miss(*value, expected)) {
            expected = *values.MadeFrom;
        }
    }
    check.Expected = expected;
    check.Tolerance = ToleranceFor(expected);
    check.Result = within ? Verdict::Right : Verdict::Wrong;
    check.Note = within ? CheckNote::WithinTolerance : CheckNote::OutsideTolerance;
    check.Decimals = DecidingDecimals(check);
    return check;
}

AnswerCheck CheckNoFiniteAnswer(const Problem& P) {
    AnswerCheck check;
    check.Expected = P.Answer;
    check.Tolerance = P.Answer ? ToleranceFor(*P.Answer) : 0.0;
    check.Result = P.Answer ? Verdict::Wrong : Verdict::Right;
    check.Note = P.Answer ? CheckNote::HasFiniteValue : CheckNote::NoFiniteValueRight;
    check.Angle = AsksAngle(P.Find);
    if (check.Angle) {
        check.Tolerance = P.Answer ? kAngleToleranceDegrees : 0.0;
    }
    return check;
}

}  // namespace korvalen::teaching

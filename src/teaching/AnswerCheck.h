#pragma once

#include <optional>
#include <string_view>

#include "teaching/Problems.h"

namespace korvalen::teaching {

// An answer counts as right when it lies within 1 pixel or 2 % of the expected value,
// whichever is larger (the whole-pixel construction itself is off by a pixel or two).
inline constexpr double kTolerancePixels = 1.0;
inline constexpr double kToleranceFraction = 0.02;

// The allowed difference for an expected value: max(1, 2 % of |Expected|).
double ToleranceFor(double Expected);

enum class Verdict { Right, Wrong, Invalid };

// Why the verdict was given.
enum class CheckNote {
    WithinTolerance,     // right
    OutsideTolerance,    // wrong
    Empty,               // invalid: nothing typed
    NotANumber,          // invalid
    Negative,            // invalid: widths and thicknesses are not negative
    NoFiniteValue,       // a number was typed, but the answer has no finite value (wrong)
    NoFiniteValueRight,  // "no finite value" declared, and rightly so
    HasFiniteValue,      // "no finite value" declared, but the answer has one (wrong)
};

struct AnswerCheck {
    Verdict Result = Verdict::Invalid;
    CheckNote Note = CheckNote::Empty;
    std::optional<double> Typed;     // the number read, once it was one
    std::optional<double> Expected;  // the problem's answer
    double Tolerance = 0.0;          // the allowed difference; 0 without a finite answer
};

// Checks a typed answer. Spaces and control characters around it are ignored; the number
// may use DecimalSeparator or ".".
AnswerCheck CheckAnswer(const Problem& P, std::string_view Typed, char DecimalSeparator = '.');

// Checks the answer "the outcrop has no finite width" (a bed parallel to the ground).
AnswerCheck CheckNoFiniteAnswer(const Problem& P);

}  // namespace korvalen::teaching

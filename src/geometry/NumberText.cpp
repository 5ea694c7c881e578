#include "geometry/NumberText.h"

#include "geometry/FloatCharconv.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace korvalen {

namespace {

// A finite value as decimal digits: Value = 0.Digits x 10^PointPosition, with the sign
// kept apart. Digits has no leading zero; it is empty for zero.
struct DecimalDigits {
    bool Negative = false;
    std::string Digits;
    int PointPosition = 0;
};

// The first 18 significant decimal digits of a finite value, correctly rounded. Later
// rounding to fewer digits is decided on these 18 digits, not on the binary value.
DecimalDigits EighteenDigits(double value) {
    DecimalDigits result;
    result.Negative = std::signbit(value);
    if (value == 0.0) {
        return result;
    }
    char buffer[64];
    const std::to_chars_result written =
        ScientificChars(buffer, buffer + sizeof buffer, std::fabs(value), 17);
    const std::string text(buffer, written.ptr);  // d.ddddddddddddddddde[+-]xx
    const std::size_t exponentAt = text.find('e');
    result.Digits = text.substr(0, 1) + text.substr(2, exponentAt - 2);
    result.PointPosition = std::atoi(text.c_str() + exponentAt + 1) + 1;
    return result;
}

// Rounds to `keptPlaces` places after the decimal point (a negative count rounds to tens,
// hundreds, ...), halves going away from zero.
void RoundHalfAway(DecimalDigits& number, int keptPlaces) {
    const int keep = number.PointPosition + keptPlaces;  // digits kept
    if (keep < 0) {
        number.Digits.clear();  // less than a tenth of the last kept place
    } else if (keep < static_cast<int>(number.Digits.size())) {
        const bool roundUp = number.Digits[static_cast<std::size_t>(keep)] >= '5';
        number.Digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            while (i >= 0 && number.Digits[static_cast<std::size_t>(i)] == '9') {
                number.Digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++number.Digits[static_cast<std::size_t>(i)];
            } else {
                number.Digits.insert(number.Digits.begin(), '1');
                ++number.PointPosition;
            }
        }
    }
    // Drop trailing zeros, and with them a result that rounded to zero.
    while (!number.Digits.empty() && number.Digits.back() == '0') {
        number.Digits.pop_back();
    }
    if (number.Digits.empty()) {
        number.PointPosition = 0;
    }
}

// The digit at place `position` counted from the point (1 is the first digit before it,
// 0 the first after it, and so on downwards).
char DigitAt(const DecimalDigits& number, int position) {
    const int index = number.PointPosition - position;
    if (index < 0 || index >= static_cast<int>(number.Digits.size())) {
        return '0';
    }
    return number.Digits[static_cast<std::size_t>(index)];
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0.0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatTwoDecimals(double Value) {
    if (!std::isfinite(Value)) {
        return NonFiniteText(Value);
    }
    DecimalDigits number = EighteenDigits(Value);
    RoundHalfAway(number, 2);
    std::string text;
    // A negative value keeps its sign even when it rounds to zero ("-0.00"); negative zero
    // itself is not a negative value.
    if (number.Negative && Value != 0.0) {
        text += '-';
    }
    const int integerDigits = number.PointPosition > 1 ? number.PointPosition : 1;
    for (int position = integerDigits; position >= 1; --position) {
        text += DigitAt(number, position);
    }
    text += '.';
    text += DigitAt(number, 0);
    text += DigitAt(number, -1);
    return text;
}

std::string FormatGeneral(double Value, char DecimalSeparator) {
    if (!std::isfinite(Value)) {
        return NonFiniteText(Value);
    }
    DecimalDigits number = EighteenDigits(Value);
    // Fifteen significant digits, counted from the first one.
    RoundHalfAway(number, 15 - number.PointPosition);
    if (number.Digits.empty()) {
        return "0";
    }
    std::string text = number.Negative ? "-" : "";
    const int digitCount = static_cast<int>(number.Digits.size());
    // Fixed notation from 0.00001 (point position -4) up to 15 integer digits; the
    // decision is taken on the rounded digits.
    if (number.PointPosition >= -4 && number.PointPosition <= 15) {
        if (number.PointPosition <= 0) {
            text += '0';
            text += DecimalSeparator;
            text.append(static_cast<std::size_t>(-number.PointPosition), '0');
            text += number.Digits;
        } else {
            for (int position = number.PointPosition; position >= 1; --position) {
                text += DigitAt(number, position);
            }
            if (digitCount > number.PointPosition) {
                text += DecimalSeparator;
                text += number.Digits.substr(static_cast<std::size_t>(number.PointPosition));
            }
        }
        return text;
    }
    // Exponent form: one digit before the separator, no trailing zeros, no plus sign and
    // no padding in the exponent ("1E-6", "1.5E20").
    text += number.Digits[0];
    if (digitCount > 1) {
        text += DecimalSeparator;
        text += number.Digits.substr(1);
    }
    text += 'E';
    text += std::to_string(number.PointPosition - 1);
    return text;
}

}  // namespace korvalen

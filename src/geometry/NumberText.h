#pragma once

#include <string>

namespace korvalen {

// Fixed-point text with exactly two decimals and "." as separator whatever the locale:
// halves at the second decimal go away from zero, decided on the first 18 significant
// digits. 50 gives "50.00", 117.047 gives "117.05", 2.125 gives "2.13".
std::string FormatTwoDecimals(double Value);

// General-format text: at most 15 significant digits, no trailing zeros, no separator for
// whole values, DecimalSeparator otherwise; exponent form only below 0.00001 or beyond 15
// integer digits. 49.73932046178354 gives "49.7393204617835".
std::string FormatGeneral(double Value, char DecimalSeparator);

}  // namespace korvalen

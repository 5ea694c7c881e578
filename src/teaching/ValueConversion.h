#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions of the text typed into the value entry dialog. Pure C++: no toolkit, no C
// locale; the decimal separator is passed in by the caller.
namespace korvalen {

// Text with every character of code 0 to 32 (control characters and spaces) removed from
// both ends. Bytes of 128 and above (parts of multi-byte characters) are kept.
std::string TrimControlAndSpaces(std::string_view text);

// A 32-bit signed integer: an optional "+" or "-", then either decimal digits whose value
// lies in the 32-bit signed range, or one of the prefixes "$", "x", "X", "0x", "0X" and one
// or more hexadecimal digits (either case) whose value is at most FFFFFFFF. A hexadecimal
// value is taken as a two's-complement pattern ("$FFFFFFFF" is -1). A "-" before a prefix
// negates the pattern's value with wrap-around, so "-$80000000" is -2147483648 and
// "-$FFFFFFFF" is 1. Leading zeros are allowed in both forms. Anything else, including an
// empty text, a lone sign or prefix, blanks or a second sign, gives nothing.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// A floating-point number: an optional "+" or "-", digits with at most one DecimalSeparator
// among them, then optionally "e" or "E", an optional sign and one or more digits. At least
// one mantissa digit is needed; ".5" and "5." are both accepted, "." and "e5" are not.
// Refused: "inf", "nan", hexadecimal floats, thousands separators, any other separator than
// the one given, and values whose magnitude is too large for a double. A value too small
// for a double underflows to zero of the same sign instead, as storing a tiny extended
// value into a double does. The result is the double nearest to the decimal value.
// DecimalSeparator must not be a digit, a sign, "e" or "E".
std::optional<double> ParseFloat(std::string_view text, char DecimalSeparator);

}  // namespace korvalen

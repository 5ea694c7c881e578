#pragma once

#include <charconv>
#include <system_error>

#if defined(_LIBCPP_VERSION)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#endif

// Decimal text of doubles and back, locale-independent and correctly rounded. The standard
// library's floating-point std::to_chars and std::from_chars where it has them; a standard
// library without them (the LLVM one of the WebAssembly toolchain) goes through the C
// library's printf and strtod, which there are exact and never see another locale than "C".
namespace korvalen {

// `value` in scientific form with `precision` digits after the point, "d.ddde+xx".
inline std::to_chars_result ScientificChars(char* first, char* last, double value, int precision) {
#if defined(_LIBCPP_VERSION)
    const int written =
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision, value);
    if (written < 0 || written >= last - first) {
        return {last, std::errc::value_too_large};
    }
    return {first + written, std::errc{}};
#else
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#endif
}

// The double nearest to the decimal text [first, last): digits with an optional "-", one
// "." and an exponent, as std::from_chars reads them in the general format. A value beyond
// the range of a double, or one that underflows to zero, gives result_out_of_range.
inline std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value) {
#if defined(_LIBCPP_VERSION)
    // strtod takes more than from_chars ("+", blanks, "inf", hexadecimal); the callers
    // hand over text that was checked against the general format.
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    const char* const stop = first + (end - text.c_str());
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0)) {
        return {stop, std::errc::result_out_of_range};
    }
    value = parsed;
    return {stop, std::errc{}};
#else
    return std::from_chars(first, last, value, std::chars_format::general);
#endif
}

}  // namespace korvalen

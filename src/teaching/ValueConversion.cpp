#include "teaching/ValueConversion.h"

#include "geometry/FloatCharconv.h"
#include "geometry/HexDigit.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace korvalen {

namespace {

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Length of the run of decimal digits at the start of text.
std::size_t DigitRun(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && IsDecimalDigit(text[length])) {
        ++length;
    }
    return length;
}

// Hexadecimal digits as an unsigned 32-bit pattern; nothing if empty, not all hex digits,
// or above FFFFFFFF.
std::optional<std::uint32_t> HexPattern(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const std::optional<int> digit = HexDigitValue(static_cast<unsigned char>(c));
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(*digit);
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// Decimal digits as a magnitude of at most Limit; nothing if empty, not all digits, or
// above Limit.
std::optional<std::uint32_t> DecimalMagnitude(std::string_view digits, std::uint32_t limit) {
    if (digits.empty() || DigitRun(digits) != digits.size()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// Decimal order of a non-zero mantissa: the power of ten of its leading significant digit
// plus one, so that the value lies in [10^(order-1), 10^order). Saturating arithmetic keeps
// absurd exponents from overflowing; only the sign of the result is used.
std::int64_t DecimalOrder(std::string_view integerDigits, std::string_view fractionDigits,
                          std::int64_t exponent) {
    const std::size_t firstInteger = integerDigits.find_first_not_of('0');
    std::int64_t order = 0;
    if (firstInteger != std::string_view::npos) {
        order = static_cast<std::int64_t>(integerDigits.size() - firstInteger);
    } else {
        const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
        if (firstFraction == std::string_view::npos) {
            return 0;  // the mantissa is zero
        }
        order = -static_cast<std::int64_t>(firstFraction);
    }
    return order + exponent;
}

}  // namespace

std::string TrimControlAndSpaces(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin])) {
        ++begin;
    }
    while (end > begin && IsTrimmed(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    std::size_t prefixLength = 0;
    if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        prefixLength = 1;
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        prefixLength = 2;
    }

    if (prefixLength > 0) {
        const std::optional<std::uint32_t> pattern = HexPattern(text.substr(prefixLength));
        if (!pattern) {
            return std::nullopt;
        }
        // Negation in unsigned arithmetic wraps modulo 2^32, and the conversion to the
        // signed type takes the two's-complement reading: no overflow anywhere.
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }

    // The magnitude of the most negative value is one more than that of the most positive.
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    const std::optional<std::uint32_t> magnitude = DecimalMagnitude(text, limit);
    if (!magnitude) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

std::optional<double> ParseFloat(std::string_view text, char DecimalSeparator) {
    // The text is checked against the grammar here and rewritten with "." as separator;
    // the locale-independent DoubleFromChars then rounds it correctly to a double.
    std::string normalized;
    normalized.reserve(text.size() + 1);
    std::size_t pos = 0;

    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        // from_chars takes no "+" in front of the mantissa; a "+" changes nothing.
        if (text[pos] == '-') {
            normalized.push_back('-');
        }
        ++pos;
    }

    const std::string_view integerDigits = text.substr(pos, DigitRun(text.substr(pos)));
    pos += integerDigits.size();
    normalized.append(integerDigits);

    std::string_view fractionDigits;
    if (pos < text.size() && text[pos] == DecimalSeparator) {
        ++pos;
        fractionDigits = text.substr(pos, DigitRun(text.substr(pos)));
        pos += fractionDigits.size();
        normalized.push_back('.');
        normalized.append(fractionDigits);
    }
    if (integerDigits.empty() && fractionDigits.empty()) {
        return std::nullopt;
    }

    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        normalized.push_back('e');
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            normalized.push_back(text[pos]);
            ++pos;
        }
        const std::string_view exponentDigits = text.substr(pos, DigitRun(text.substr(pos)));
        if (exponentDigits.empty()) {
            return std::nullopt;
        }
        pos += exponentDigits.size();
        normalized.append(exponentDigits);
        // Only needed to tell overflow from underflow: saturate far beyond any double.
        constexpr std::int64_t saturation = 1'000'000'000'000;
        for (const char c : exponentDigits) {
            exponent = std::min(exponent * 10 + (c - '0'), saturation);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (pos != text.size()) {
        return std::nullopt;
    }

    double value = 0.0;
    const char* const first = normalized.data();
    const char* const last = first + normalized.size();
    const std::from_chars_result result = DoubleFromChars(first, last, value);
    if (result.ptr != last) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Too large refuses; too small gives zero with the text's sign.
        if (DecimalOrder(integerDigits, fractionDigits, exponent) > 0) {
            return std::nullopt;
        }
        const bool negative = !normalized.empty() && normalized.front() == '-';
        return negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

}  // namespace korvalen

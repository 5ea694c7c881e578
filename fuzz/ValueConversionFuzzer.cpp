// Feeds arbitrary text to the entry dialog's conversions: they must never crash and must
// agree with slow reference conversions built on the C library.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "teaching/ValueConversion.h"

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}
bool HexDigit(char c) {
    return Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string ReferenceTrim(std::string_view text) {
    std::string out(text);
    while (!out.empty() && static_cast<unsigned char>(out.back()) <= ' ') {
        out.pop_back();
    }
    std::size_t first = 0;
    while (first < out.size() && static_cast<unsigned char>(out[first]) <= ' ') {
        ++first;
    }
    return out.substr(first);
}

// Integers: split off sign and prefix, check the digits, and let strtoll / strtoull (in the
// C locale the fuzzer runs in) decide the value and its range.
std::optional<std::int32_t> ReferenceInteger(const std::string& text) {
    std::string body = text;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.erase(0, 1);
    }
    bool hex = false;
    if (body.rfind("0x", 0) == 0 || body.rfind("0X", 0) == 0) {
        hex = true;
        body.erase(0, 2);
    } else if (!body.empty() && (body[0] == '$' || body[0] == 'x' || body[0] == 'X')) {
        hex = true;
        body.erase(0, 1);
    }
    if (body.empty()) {
        return std::nullopt;
    }
    for (const char c : body) {
        if (hex ? !HexDigit(c) : !Digit(c)) {
            return std::nullopt;
        }
    }
    errno = 0;
    if (hex) {
        const unsigned long long pattern = std::strtoull(body.c_str(), nullptr, 16);
        if (errno == ERANGE || pattern > 0xFFFFFFFFull) {
            return std::nullopt;
        }
        const std::int64_t value = pattern >= 0x80000000ull
                                       ? static_cast<std::int64_t>(pattern) - 0x100000000ll
                                       : static_cast<std::int64_t>(pattern);
        std::int64_t result = negative ? -value : value;
        if (result > 2147483647) {
            result -= 0x100000000ll;  // -(-2^31) wraps to -2^31
        }
        return static_cast<std::int32_t>(result);
    }
    const long long magnitude = std::strtoll(body.c_str(), nullptr, 10);
    if (errno == ERANGE) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < -2147483648ll || value > 2147483647ll) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Floats: check the grammar with a small scanner, put "." in place of the separator and let
// strtod (correctly rounded in the C locale) give the value; an infinite result is a number
// too large for a double.
std::optional<double> ReferenceFloat(const std::string& text, char separator) {
    std::size_t i = 0;
    std::string c_text;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        c_text += text[i++];
    }
    std::size_t mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        if (Digit(text[i])) {
            ++mantissaDigits;
            c_text += text[i];
        } else if (text[i] == separator && !separatorSeen) {
            separatorSeen = true;
            c_text += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        c_text += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            c_text += text[i++];
        }
        std::size_t exponentDigits = 0;
        for (; i < text.size() && Digit(text[i]); ++i) {
            ++exponentDigits;
            c_text += text[i];
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(c_text.c_str(), &end);
    if (end != c_text.c_str() + c_text.size() || std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
bool SameResult(const std::optional<T>& a, const std::optional<T>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    // Bitwise for doubles, so that the sign of zero counts too.
    return !a || std::memcmp(&*a, &*b, sizeof(T)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // A first byte "," makes the comma the decimal separator, any other the point; the rest
    // is the typed text.
    const char separator = data[0] == ',' ? ',' : '.';
    const std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string trimmed = korvalen::TrimControlAndSpaces(typed);
    if (trimmed != ReferenceTrim(typed)) {
        std::abort();
    }
    if (!SameResult(korvalen::ParseInteger(trimmed), ReferenceInteger(trimmed))) {
        std::abort();
    }
    if (!SameResult(korvalen::ParseFloat(trimmed, separator), ReferenceFloat(trimmed, separator))) {
        std::abort();
    }
    // Untrimmed text too: blanks and control characters inside or around are refused.
    if (!SameResult(korvalen::ParseInteger(typed), ReferenceInteger(std::string(typed))) ||
        !SameResult(korvalen::ParseFloat(typed, separator),
                    ReferenceFloat(std::string(typed), separator))) {
        std::abort();
    }
    return 0;
}

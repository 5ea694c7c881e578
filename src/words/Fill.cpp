#include "words/Fill.h"

#include <algorithm>
#include <vector>

namespace korvalen::words {

namespace {

struct Marker {
    std::size_t At;
    std::size_t Length;
    int Number;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every "%" followed by one or two digits.
std::vector<Marker> Markers(std::string_view format) {
    std::vector<Marker> markers;
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%' || !IsDigit(format[i + 1])) {
            continue;
        }
        int number = format[i + 1] - '0';
        std::size_t length = 2;
        if (i + 2 < format.size() && IsDigit(format[i + 2])) {
            number = number * 10 + (format[i + 2] - '0');
            length = 3;
        }
        markers.push_back({i, length, number});
        i += length - 1;
    }
    return markers;
}

}  // namespace

std::string Fill(std::string_view format, std::initializer_list<std::string_view> values) {
    const std::vector<Marker> markers = Markers(format);
    std::vector<int> numbers;
    for (const Marker& m : markers) {
        numbers.push_back(m.Number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (numbers.size() > values.size()) {
        numbers.resize(values.size());
    }
    std::string out;
    std::size_t copied = 0;
    for (const Marker& m : markers) {
        const auto found = std::find(numbers.begin(), numbers.end(), m.Number);
        if (found == numbers.end()) {
            continue;
        }
        out.append(format.substr(copied, m.At - copied));
        out.append(*(values.begin() + (found - numbers.begin())));
        copied = m.At + m.Length;
    }
    out.append(format.substr(copied));
    return out;
}

std::string Fill(std::string_view format, std::string_view value) {
    return Fill(format, {value});
}

std::string Fill(std::string_view format, std::int64_t value) {
    return Fill(format, {std::to_string(value)});
}

std::string RightAligned(std::string_view text, std::size_t width) {
    std::size_t characters = 0;
    for (const char c : text) {
        // Count the first byte of every UTF-8 sequence.
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    std::string out;
    if (characters < width) {
        out.assign(width - characters, ' ');
    }
    out.append(text);
    return out;
}

namespace {

// The length of the white space that starts at `at` (a UTF-8 sequence), or 0.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned c = byte(at);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) {
        return 1;
    }
    if (c == 0xC2 && (byte(at + 1) == 0x85 || byte(at + 1) == 0xA0)) {
        return 2;  // U+0085, U+00A0
    }
    if (c == 0xE1 && byte(at + 1) == 0x9A && byte(at + 2) == 0x80) {
        return 3;  // U+1680
    }
    if (c == 0xE2 && byte(at + 1) == 0x80) {
        const unsigned d = byte(at + 2);
        if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) {
            return 3;  // U+2000 to U+200A, U+2028, U+2029, U+202F
        }
    }
    if (c == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) == 0x9F) {
        return 3;  // U+205F
    }
    if (c == 0xE3 && byte(at + 1) == 0x80 && byte(at + 2) == 0x80) {
        return 3;  // U+3000
    }
    return 0;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t space = SpaceAt(text, start);
        if (space == 0) {
            break;
        }
        start += space;
    }
    text.remove_prefix(start);
    // From the end: find the last character that is not white space.
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t space = SpaceAt(text, i);
        if (space == 0) {
            ++i;
            while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
                ++i;
            }
            end = i;
        } else {
            i += space;
        }
    }
    return text.substr(0, end);
}

}  // namespace korvalen::words

/*
 * Turns bytes and escape numbers into code points, decides which of them may be shown, and appends
 * them to a QString as UTF-16. Byte decoding keeps no state, but Utf16Joiner holds one waiting
 * high surrogate between calls to Add. When the run of units ends, TakeUnpaired has to be called,
 * or a surrogate still waiting goes unreported.
 */
#include "richtext/RtfCharacters.h"

#include <QChar>

#include <array>
#include <cstddef>

namespace korvalen::rtf {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned bytes become the replacement
// character. All other bytes are the same code points as in Latin-1.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

}  // namespace

char32_t DecodeWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        // The table starts at 0x80, so 0x9F reads index 31, its last entry.
        return kWindows1252High[static_cast<std::size_t>(byte - 0x80)];
    }
    return byte;
}

bool IsShownCharacter(char32_t ch) {
    // Tab has to pass here because the next test refuses everything below 0x20.
    if (ch == U'\t' || ch == 0x2028) {
        return true;
    }
    if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) {
        return false;
    }
    if (ch == 0x2029 || ch == 0xFDD0 || ch == 0xFDD1 || ch == 0xFFFC || ch == 0xFFFE ||
        ch == 0xFFFF) {
        return false;
    }
    if (ch >= 0xD800 && ch <= 0xDFFF) {
        return false;
    }
    return ch <= 0x10FFFF;
}

void AppendCharacter(QString& text, char32_t ch) {
    if (QChar::requiresSurrogates(ch)) {
        text += QChar(QChar::highSurrogate(ch));
        text += QChar(QChar::lowSurrogate(ch));
    } else {
        text += QChar(static_cast<char16_t>(ch));
    }
}

Utf16Joiner::Output Utf16Joiner::Add(int value) {
    // Units above 32767 arrive as negative numbers: -10179 becomes 55357, the high surrogate
    // 0xD83D.
    if (value < 0) {
        value += 0x10000;
    }
    if (value < 0 || value > 0xFFFF) {
        return {TakeUnpaired(), kReplacementCharacter};
    }
    const auto unit = static_cast<char16_t>(value);
    if (QChar::isHighSurrogate(unit)) {
        // The earlier surrogate is taken out before the new one overwrites it, so two high
        // surrogates in a row yield one replacement character and leave the second waiting.
        Output output{TakeUnpaired(), std::nullopt};
        highSurrogate_ = unit;
        return output;
    }
    if (QChar::isLowSurrogate(unit)) {
        // Zero can mark "none waiting" because it is not itself a surrogate.
        if (highSurrogate_ == 0) {
            return {std::nullopt, kReplacementCharacter};
        }
        const char32_t ch = QChar::surrogateToUcs4(highSurrogate_, unit);
        highSurrogate_ = 0;
        return {std::nullopt, ch};
    }
    // An ordinary unit ends the wait, so a pending surrogate is reported ahead of it.
    return {TakeUnpaired(), unit};
}

std::optional<char32_t> Utf16Joiner::TakeUnpaired() {
    if (highSurrogate_ == 0) {
        return std::nullopt;
    }
    highSurrogate_ = 0;
    return kReplacementCharacter;
}

}  // namespace korvalen::rtf

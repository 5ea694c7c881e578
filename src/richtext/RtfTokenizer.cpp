/*
 * Turns what follows a backslash into tokens and passes over the stretches that make none.
 * `SkipRestOfGroup` walks the same markup without producing tokens, yet shares `ReadControlWord`
 * and `SkipBinaryData` with `ReadControl`, so both agree on where a word ends and raw data begins.
 * Everything advances the one position `pos_`; `Peek` and `Take` do not check for the end, so
 * callers test `AtEnd` first.
 */
#include "richtext/RtfTokenizer.h"

#include "geometry/HexDigit.h"
#include "richtext/RtfCharacters.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace korvalen::rtf {

namespace {

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool IsBinary(const ControlWord& word) {
    return word.Name() == "bin";
}

bool IsUnicodeUnit(const ControlWord& word) {
    return word.hasParameter && word.Name() == "u";
}

}  // namespace

// Expects the backslash to be taken already. Only the fields that belong to the token's kind are
// written; the others may still hold values of earlier tokens.
bool Tokenizer::ReadControl(Token& token) {
    if (AtEnd()) {
        return false;
    }
    const unsigned char c = Peek();
    if (IsAsciiLetter(c)) {
        const ControlWord word = ReadControlWord();
        if (IsBinary(word)) {
            SkipBinaryData(word);
            return false;
        }
        if (IsUnicodeUnit(word)) {
            token.kind = TokenKind::UnicodeUnit;
            token.parameter = word.parameter;
        } else {
            token.kind = TokenKind::ControlWord;
            token.word = word;
        }
        return true;
    }
    ++pos_;
    switch (c) {
        case '\'': {
            // An escape cut short by a non-digit or the end shows nothing.
            unsigned char byte = 0;
            if (!ReadHexByte(byte)) {
                return false;
            }
            token.kind = TokenKind::Character;
            token.character = DecodeWindows1252(byte);
            return true;
        }
        case '\\':
        case '{':
        case '}':
            token.kind = TokenKind::Character;
            token.character = c;
            return true;
        default:
            token.kind = TokenKind::ControlSymbol;
            token.symbol = c;
            return true;
    }
}

ControlWord Tokenizer::ReadControlWord() {
    ControlWord word;
    while (!AtEnd() && IsAsciiLetter(Peek())) {
        const char letter = static_cast<char>(Take());
        if (word.length < kMaxControlWordLength) {
            word.letters[word.length++] = letter;
        } else {
            word.tooLong = true;
        }
    }
    bool negative = false;
    // A minus counts as a sign only before a digit; otherwise it stays in the input and is read as
    // text.
    if (!AtEnd() && Peek() == '-' && pos_ + 1 < input_.size() &&
        IsDigit(static_cast<unsigned char>(input_[pos_ + 1]))) {
        negative = true;
        ++pos_;
    }
    if (!AtEnd() && IsDigit(Peek())) {
        word.hasParameter = true;
        // Saturate instead of overflowing.
        const std::int64_t limit = negative ? -kMinParameter : kMaxParameter;
        std::int64_t value = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            // The 64-bit value is capped after each digit, so the next multiplication cannot
            // overflow: 99999999999 ends as 2147483647. The negative limit is one larger, which
            // lets -2147483648 through.
            value = std::min<std::int64_t>(value * 10 + (Take() - '0'), limit);
        }
        word.parameter = static_cast<int>(negative ? -value : value);
    }
    if (!AtEnd() && Peek() == ' ') {
        ++pos_;  // the space that ends a control word belongs to it
    }
    return word;
}

void Tokenizer::SkipBinaryData(const ControlWord& word) {
    if (word.hasParameter && word.parameter > 0) {
        // Capped at what is left, so `\bin10` before the last 4 bytes moves to the end and not
        // past it.
        pos_ += std::min<qsizetype>(word.parameter, input_.size() - pos_);
    }
}

// A byte that is no hex digit is not consumed: in `\'4}` the 4 is lost, but the brace still closes
// its group.
bool Tokenizer::ReadHexByte(unsigned char& byte) {
    int value = 0;
    for (int digit = 0; digit < 2; ++digit) {
        if (AtEnd()) {
            return false;
        }
        const std::optional<int> nibble = HexDigitValue(Peek());
        if (!nibble) {
            return false;
        }
        ++pos_;
        value = value * 16 + *nibble;
    }
    byte = static_cast<unsigned char>(value);
    return true;
}

bool Tokenizer::SkipRestOfGroup() {
    // The closing brace taken below never passes through `Next`, which would have ended a pending
    // fallback there.
    fallbackRemaining_ = 0;
    std::size_t nesting = 0;
    while (!AtEnd()) {
        const unsigned char c = Take();
        if (c == '{') {
            ++nesting;
        } else if (c == '}') {
            if (nesting == 0) {
                return true;
            }
            --nesting;
        } else if (c == '\\' && !AtEnd()) {
            if (IsAsciiLetter(Peek())) {
                // Words are read in full only to find `\bin`, whose data may hold braces that must
                // not change the nesting.
                const ControlWord word = ReadControlWord();
                if (IsBinary(word)) {
                    SkipBinaryData(word);
                }
            } else {
                ++pos_;  // an escaped brace or backslash does not count
            }
        }
    }
    return false;
}

}  // namespace korvalen::rtf

#pragma once

#include "richtext/RtfCharacters.h"
#include "richtext/RtfLimits.h"

#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <string_view>

// The lexical layer of rich text: group braces, control words and symbols, text, and the
// escapes that stand for text (\'hh, \uN, \\ \{ \}). Raw line ends are not text, and binary
// data (\binN) is passed over whole.
namespace korvalen::rtf {

struct ControlWord {
    std::array<char, kMaxControlWordLength> letters{};
    std::size_t length = 0;
    bool tooLong = false;
    bool hasParameter = false;
    int parameter = 0;  // saturated to the 32-bit range

    // The word's letters; an overlong word has no name, so it matches no known word.
    std::string_view Name() const {
        return tooLong ? std::string_view() : std::string_view(letters.data(), length);
    }
    // \b, \b1 switch on; \b0 switches off.
    bool Toggle() const { return !hasParameter || parameter != 0; }
};

enum class TokenKind {
    End,
    GroupOpen,
    GroupClose,
    Character,      // text, a \'hh escape or an escaped \, { or }
    UnicodeUnit,    // \uN: one UTF-16 unit, in `parameter`
    ControlWord,    // any other control word, in `word`
    ControlSymbol,  // a backslash and one other character, in `symbol`
};

struct Token {
    TokenKind kind = TokenKind::End;
    char32_t character = 0;
    int parameter = 0;
    unsigned char symbol = 0;
    ControlWord word;
};

// Reads the markup once from start to end: every byte is looked at a bounded number of times.
class Tokenizer {
  public:
    explicit Tokenizer(QByteArrayView input) : input_(input) {}

    // The next token, or End once the input is used up. The token stays valid until the next
    // call.
    const Token& Next();

    // After \uN the next `count` tokens are the fallback for readers without Unicode and are
    // dropped. A group brace ends the fallback early.
    void SkipFallback(int count) { fallbackRemaining_ = count; }

    // Passes over the rest of the current group, nested groups included, through its closing
    // brace. False when the input ends first.
    bool SkipRestOfGroup();

  private:
    bool AtEnd() const { return pos_ >= input_.size(); }
    unsigned char Peek() const { return static_cast<unsigned char>(input_[pos_]); }
    unsigned char Take() { return static_cast<unsigned char>(input_[pos_++]); }

    // Reads one token into `token`; false for markup that makes no token (a raw line end,
    // binary data, a cut-short escape).
    bool Read(Token& token);
    bool ReadControl(Token& token);
    ControlWord ReadControlWord();
    // After \binN: N bytes of raw data follow, which may hold any byte, braces included.
    void SkipBinaryData(const ControlWord& word);
    bool ReadHexByte(unsigned char& byte);

    QByteArrayView input_;
    qsizetype pos_ = 0;
    int fallbackRemaining_ = 0;
    Token token_;
};

// Next and Read run once per byte of markup: they stay inline.
inline const Token& Tokenizer::Next() {
    while (!AtEnd()) {
        if (!Read(token_)) {
            continue;
        }
        if (token_.kind == TokenKind::GroupOpen || token_.kind == TokenKind::GroupClose) {
            fallbackRemaining_ = 0;
            return token_;
        }
        if (fallbackRemaining_ > 0) {
            --fallbackRemaining_;
            continue;
        }
        return token_;
    }
    token_.kind = TokenKind::End;
    return token_;
}

inline bool Tokenizer::Read(Token& token) {
    const unsigned char c = Take();
    switch (c) {
        case '{':
            token.kind = TokenKind::GroupOpen;
            return true;
        case '}':
            token.kind = TokenKind::GroupClose;
            return true;
        case '\\':
            return ReadControl(token);
        case '\r':
        case '\n':
            return false;
        default:
            token.kind = TokenKind::Character;
            token.character = DecodeWindows1252(c);
            return true;
    }
}

}  // namespace korvalen::rtf

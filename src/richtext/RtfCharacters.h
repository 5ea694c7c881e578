#pragma once

#include <QString>

#include <optional>

// The characters of rich text: the Windows-1252 code page of its bytes and escapes, the UTF-16
// units of its Unicode escapes, and which characters may go into the shown document.
namespace korvalen::rtf {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character a Windows-1252 byte stands for; the five unassigned bytes give the
// replacement character.
char32_t DecodeWindows1252(unsigned char byte);

// Characters that may go into the document's text. Control characters, the characters the
// document itself uses to separate blocks and frames, and non-characters are left out, so
// that the paragraphs are exactly the ones the markup ends with \par.
bool IsShownCharacter(char32_t ch);

// Appends one character, as a surrogate pair where it lies outside the basic plane.
void AppendCharacter(QString& text, char32_t ch);

// Joins the UTF-16 units of \uN escapes into characters: characters outside the basic plane
// come as two escapes, a high and a low surrogate. A surrogate without its partner shows as
// the replacement character.
class Utf16Joiner {
  public:
    struct Output {
        std::optional<char32_t> unpaired;   // a high surrogate left waiting, shown first
        std::optional<char32_t> character;  // the character this unit completes
    };

    // Takes one unit, given as a signed 16-bit number (an unsigned one is accepted too).
    Output Add(int value);

    // The replacement for a high surrogate still waiting for its partner, which is dropped.
    std::optional<char32_t> TakeUnpaired();

  private:
    char16_t highSurrogate_ = 0;
};

}  // namespace korvalen::rtf

#pragma once

#include <optional>
#include <string_view>

// The control words the reader acts on, and what each one means.
namespace korvalen::rtf {

enum class Keyword {
    FontTable,
    ColorTable,
    SkippedDestination,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Font,
    DefaultFont,
    FontSize,
    ForegroundColor,
    Highlight,
    BackgroundColor,
    ParagraphDefault,
    FirstIndent,
    LeftIndent,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    ParagraphEnd,
    Character,
    UnicodeSkip,
    Red,
    Green,
    Blue,
};

struct KeywordEntry {
    Keyword keyword;
    char32_t character = 0;  // for Keyword::Character
};

// The meaning of a control word, or nothing for a word the reader passes over.
std::optional<KeywordEntry> LookupKeyword(std::string_view name);

}  // namespace korvalen::rtf

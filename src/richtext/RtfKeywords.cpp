/*
 * Gives control words their meaning: a `Keyword` for the parser to switch on and, for words that
 * stand for a single character, that character. The table is built on the first lookup and read
 * unchanged by later ones. Words that call for the same handling share one `Keyword`, so another
 * skipped destination or spelled-out character needs a new row here and no new case in the parser.
 */
#include "richtext/RtfKeywords.h"

#include <unordered_map>

namespace korvalen::rtf {

namespace {

const std::unordered_map<std::string_view, KeywordEntry>& KeywordTable() {
    // The keys are views that own no text, so they must refer to string literals, which last as
    // long as the program. Rows without a second value get character 0, which has no meaning for
    // them.
    static const std::unordered_map<std::string_view, KeywordEntry> table = {
        {"fonttbl", {Keyword::FontTable}},
        {"colortbl", {Keyword::ColorTable}},
        // Destinations whose text is not part of the shown document.
        {"stylesheet", {Keyword::SkippedDestination}},
        {"info", {Keyword::SkippedDestination}},
        {"pict", {Keyword::SkippedDestination}},
        {"object", {Keyword::SkippedDestination}},
        {"header", {Keyword::SkippedDestination}},
        {"headerl", {Keyword::SkippedDestination}},
        {"headerr", {Keyword::SkippedDestination}},
        {"headerf", {Keyword::SkippedDestination}},
        {"footer", {Keyword::SkippedDestination}},
        {"footerl", {Keyword::SkippedDestination}},
        {"footerr", {Keyword::SkippedDestination}},
        {"footerf", {Keyword::SkippedDestination}},
        {"footnote", {Keyword::SkippedDestination}},
        {"listtable", {Keyword::SkippedDestination}},
        {"listoverridetable", {Keyword::SkippedDestination}},
        {"revtbl", {Keyword::SkippedDestination}},
        {"filetbl", {Keyword::SkippedDestination}},
        {"plain", {Keyword::Plain}},
        {"b", {Keyword::Bold}},
        {"i", {Keyword::Italic}},
        {"ul", {Keyword::Underline}},
        {"ulnone", {Keyword::UnderlineNone}},
        {"f", {Keyword::Font}},
        {"deff", {Keyword::DefaultFont}},
        {"fs", {Keyword::FontSize}},
        {"cf", {Keyword::ForegroundColor}},
        {"highlight", {Keyword::Highlight}},
        {"cb", {Keyword::BackgroundColor}},
        {"pard", {Keyword::ParagraphDefault}},
        {"fi", {Keyword::FirstIndent}},
        {"li", {Keyword::LeftIndent}},
        {"ql", {Keyword::AlignLeft}},
        {"qc", {Keyword::AlignCenter}},
        {"qr", {Keyword::AlignRight}},
        {"qj", {Keyword::AlignJustify}},
        {"par", {Keyword::ParagraphEnd}},
        {"sect", {Keyword::ParagraphEnd}},
        {"page", {Keyword::ParagraphEnd}},
        {"row", {Keyword::ParagraphEnd}},
        {"line", {Keyword::Character, 0x2028}},
        {"tab", {Keyword::Character, U'\t'}},
        {"cell", {Keyword::Character, U'\t'}},
        {"emdash", {Keyword::Character, 0x2014}},
        {"endash", {Keyword::Character, 0x2013}},
        {"lquote", {Keyword::Character, 0x2018}},
        {"rquote", {Keyword::Character, 0x2019}},
        {"ldblquote", {Keyword::Character, 0x201C}},
        {"rdblquote", {Keyword::Character, 0x201D}},
        {"bullet", {Keyword::Character, 0x2022}},
        {"uc", {Keyword::UnicodeSkip}},
        {"red", {Keyword::Red}},
        {"green", {Keyword::Green}},
        {"blue", {Keyword::Blue}},
    };
    return table;
}

}  // namespace

// The match is exact and case-sensitive: `b` is found, `B` is not. An overlong word arrives with
// an empty name, which is no key, and so comes back as nothing.
std::optional<KeywordEntry> LookupKeyword(std::string_view name) {
    const auto& table = KeywordTable();
    const auto found = table.find(name);
    if (found == table.end()) {
        return std::nullopt;
    }
    // Returned as a copy, so callers hold nothing that points into the table.
    return found->second;
}

}  // namespace korvalen::rtf

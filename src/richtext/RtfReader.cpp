#include "richtext/RtfReader.h"

#include "geometry/HexDigit.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvalen {

namespace {

// Groups nested deeper than this are still matched brace for brace, but they share the state
// of the deepest tracked group, so the reader's memory does not grow with the nesting.
constexpr std::size_t kMaxGroupDepth = 1000;
// Control words have at most 32 letters; a longer run of letters is read whole but matches
// no known word.
constexpr std::size_t kMaxControlWordLength = 32;
// Table sizes: font and colour numbers are 16-bit in practice. Entries past these are read
// and dropped, and references to them fall back to the defaults.
constexpr std::size_t kMaxColorTableEntries = 32768;
constexpr qsizetype kMaxFontTableEntries = 32768;
constexpr qsizetype kMaxFontNameLength = 256;
// Font sizes in half-points: 1 to 1638 points, the range word processors offer. \fs without
// a number means the format's default of 12 points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultHalfPoints = 24;
// Indents in twips, at most 22 inches. The left indent is not negative and the first line
// never starts left of the page edge.
constexpr int kMaxIndentTwips = 31680;
// Fallback characters skipped after each \uN. Writers use 0 to 2; a larger count only ever
// swallows text, so it is kept small.
constexpr int kMaxUnicodeSkip = 255;
// Indents are laid out at 96 dots per inch, the resolution at which a point size maps to the
// screen font the text is shown in: 1440 twips make an inch, so 15 twips make one pixel.
constexpr double kTwipsPerPixel = 15.0;

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned bytes become the replacement
// character. All other bytes are the same code points as in Latin-1.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char32_t DecodeWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kWindows1252High[static_cast<std::size_t>(byte - 0x80)];
    }
    return byte;
}

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Characters that may go into the document's text. Control characters, the characters the
// document itself uses to separate blocks and frames, and non-characters are left out, so
// that the paragraphs are exactly the ones the markup ends with \par.
bool IsShownCharacter(char32_t ch) {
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
    Unicode,
    UnicodeSkip,
    Binary,
    Red,
    Green,
    Blue,
};

struct KeywordEntry {
    Keyword keyword;
    char32_t character = 0;  // for Keyword::Character
};

const std::unordered_map<std::string_view, KeywordEntry>& KeywordTable() {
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
        {"u", {Keyword::Unicode}},
        {"uc", {Keyword::UnicodeSkip}},
        {"bin", {Keyword::Binary}},
        {"red", {Keyword::Red}},
        {"green", {Keyword::Green}},
        {"blue", {Keyword::Blue}},
    };
    return table;
}

struct ControlWord {
    std::array<char, kMaxControlWordLength> letters{};
    std::size_t length = 0;
    bool tooLong = false;
    bool hasParameter = false;
    int parameter = 0;  // saturated to the 32-bit range

    std::optional<KeywordEntry> Lookup() const {
        if (tooLong) {
            return std::nullopt;
        }
        const auto& table = KeywordTable();
        const auto found = table.find(std::string_view(letters.data(), length));
        if (found == table.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    // \b, \b1 switch on; \b0 switches off.
    bool Toggle() const { return !hasParameter || parameter != 0; }
};

struct CharacterState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;  // -1: the document's default font
    int halfPoints = kDefaultHalfPoints;
    int color = 0;
    int highlight = 0;
    int background = 0;

    bool operator==(const CharacterState&) const = default;
};

struct ParagraphState {
    int firstIndentTwips = 0;
    int leftIndentTwips = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

enum class Destination { Outside, Body, FontTable, ColorTable };

struct GroupState {
    CharacterState character;
    ParagraphState paragraph;
    int unicodeSkip = 1;
    Destination destination = Destination::Outside;
};

// One pass over the markup: every byte is looked at a bounded number of times, and groups,
// tables and text grow at most in proportion to the input.
class RtfParser {
  public:
    RtfParser(QTextDocument& doc, QByteArrayView input) : cursor_(&doc), input_(input) {}

    void Run() {
        cursor_.beginEditBlock();
        while (!AtEnd() && !documentClosed_) {
            const unsigned char c = Next();
            if (skipping_) {
                SkipByte(c);
                continue;
            }
            switch (c) {
                case '{':
                    OpenGroup();
                    break;
                case '}':
                    CloseGroup();
                    break;
                case '\\':
                    ReadControl();
                    break;
                case '\r':
                case '\n':
                    break;
                default:
                    if (!ConsumeFallback()) {
                        Emit(DecodeWindows1252(c));
                    }
                    break;
            }
        }
        // A truncated document keeps what was read so far.
        FinishText();
        cursor_.endEditBlock();
    }

  private:
    bool AtEnd() const { return pos_ >= input_.size(); }
    unsigned char Peek() const { return static_cast<unsigned char>(input_[pos_]); }
    unsigned char Next() { return static_cast<unsigned char>(input_[pos_++]); }

    // ---- Groups and skipped destinations --------------------------------------------------

    void OpenGroup() {
        fallbackRemaining_ = 0;
        if (stack_.size() >= kMaxGroupDepth) {
            ++untrackedDepth_;
            return;
        }
        stack_.push_back(state_);
        if (stack_.size() == 1) {
            state_.destination = Destination::Body;
        }
    }

    void CloseGroup() {
        fallbackRemaining_ = 0;
        if (state_.destination == Destination::FontTable) {
            // The last entry of a font table may lack its closing semicolon.
            CommitFontName();
        }
        if (untrackedDepth_ > 0) {
            --untrackedDepth_;
            return;
        }
        if (stack_.empty()) {
            documentClosed_ = true;
            return;
        }
        if (stack_.size() == 1) {
            // The last paragraph ends with the document, in the formatting it has there.
            FinishText();
            documentClosed_ = true;
        }
        state_ = stack_.back();
        stack_.pop_back();
    }

    // Skips the rest of the current group, nested groups included.
    void BeginSkipping() {
        skipping_ = true;
        skippedNesting_ = 0;
        fallbackRemaining_ = 0;
    }

    void SkipByte(unsigned char c) {
        if (c == '{') {
            ++skippedNesting_;
        } else if (c == '}') {
            if (skippedNesting_ > 0) {
                --skippedNesting_;
            } else {
                skipping_ = false;
                CloseGroup();
            }
        } else if (c == '\\' && !AtEnd()) {
            if (IsAsciiLetter(Peek())) {
                const ControlWord word = ReadControlWord();
                const auto entry = word.Lookup();
                if (entry && entry->keyword == Keyword::Binary) {
                    SkipBinary(word);
                }
            } else {
                ++pos_;  // an escaped brace or backslash does not count
            }
        }
    }

    // \binN: N bytes of raw data follow, which may hold any byte, braces included.
    void SkipBinary(const ControlWord& word) {
        if (word.hasParameter && word.parameter > 0) {
            pos_ += std::min<qsizetype>(word.parameter, input_.size() - pos_);
        }
    }

    // ---- Control words and symbols --------------------------------------------------------

    ControlWord ReadControlWord() {
        ControlWord word;
        while (!AtEnd() && IsAsciiLetter(Peek())) {
            const char letter = static_cast<char>(Next());
            if (word.length < kMaxControlWordLength) {
                word.letters[word.length++] = letter;
            } else {
                word.tooLong = true;
            }
        }
        bool negative = false;
        if (!AtEnd() && Peek() == '-' && pos_ + 1 < input_.size() &&
            IsDigit(static_cast<unsigned char>(input_[pos_ + 1]))) {
            negative = true;
            ++pos_;
        }
        if (!AtEnd() && IsDigit(Peek())) {
            word.hasParameter = true;
            // Saturate instead of overflowing: the parameter is a signed 32-bit number.
            const std::int64_t limit =
                std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
            std::int64_t value = 0;
            while (!AtEnd() && IsDigit(Peek())) {
                value = std::min<std::int64_t>(value * 10 + (Next() - '0'), limit);
            }
            word.parameter = static_cast<int>(negative ? -value : value);
        }
        if (!AtEnd() && Peek() == ' ') {
            ++pos_;  // the space that ends a control word belongs to it
        }
        return word;
    }

    void ReadControl() {
        if (AtEnd()) {
            return;
        }
        const unsigned char c = Peek();
        if (IsAsciiLetter(c)) {
            HandleControlWord(ReadControlWord());
            return;
        }
        ++pos_;
        if (c == '\'') {
            const std::optional<unsigned char> byte = ReadHexByte();
            if (byte && !ConsumeFallback()) {
                Emit(DecodeWindows1252(*byte));
            }
            return;
        }
        if (ConsumeFallback()) {
            return;
        }
        switch (c) {
            case '*':
                // An optional destination this reader does not know: its text is not shown.
                BeginSkipping();
                break;
            case '\\':
            case '{':
            case '}':
                Emit(c);
                break;
            case '~':
                Emit(0x00A0);
                break;
            case '_':
                Emit(0x2011);
                break;
            case '\r':
            case '\n':
                EndParagraph();
                break;
            default:
                break;  // optional hyphen, index marks: nothing to show
        }
    }

    // The two hex digits of \'hh; an escape cut short by a non-digit or the end shows nothing.
    std::optional<unsigned char> ReadHexByte() {
        int value = 0;
        for (int digit = 0; digit < 2; ++digit) {
            if (AtEnd()) {
                return std::nullopt;
            }
            const std::optional<int> nibble = HexDigitValue(Peek());
            if (!nibble) {
                return std::nullopt;
            }
            ++pos_;
            value = value * 16 + *nibble;
        }
        return static_cast<unsigned char>(value);
    }

    void HandleControlWord(const ControlWord& word) {
        const std::optional<KeywordEntry> entry = word.Lookup();
        if (entry && entry->keyword == Keyword::Binary) {
            SkipBinary(word);
            return;
        }
        if (ConsumeFallback() || !entry) {
            return;
        }
        CharacterState& character = state_.character;
        ParagraphState& paragraph = state_.paragraph;
        const int parameter = word.parameter;
        switch (entry->keyword) {
            case Keyword::FontTable:
                state_.destination = Destination::FontTable;
                fontNumber_ = 0;
                fontName_.clear();
                break;
            case Keyword::ColorTable:
                state_.destination = Destination::ColorTable;
                ResetColorComponents();
                break;
            case Keyword::SkippedDestination:
                BeginSkipping();
                break;
            case Keyword::Plain:
                character = CharacterState{};
                break;
            case Keyword::Bold:
                character.bold = word.Toggle();
                break;
            case Keyword::Italic:
                character.italic = word.Toggle();
                break;
            case Keyword::Underline:
                character.underline = word.Toggle();
                break;
            case Keyword::UnderlineNone:
                character.underline = false;
                break;
            case Keyword::Font:
                if (state_.destination == Destination::FontTable) {
                    CommitFontName();
                    fontNumber_ = parameter;
                } else if (word.hasParameter) {
                    character.font = parameter;
                }
                break;
            case Keyword::DefaultFont:
                if (word.hasParameter) {
                    defaultFont_ = parameter;
                }
                break;
            case Keyword::FontSize:
                character.halfPoints = word.hasParameter
                                           ? std::clamp(parameter, kMinHalfPoints, kMaxHalfPoints)
                                           : kDefaultHalfPoints;
                break;
            case Keyword::ForegroundColor:
                character.color = std::max(parameter, 0);
                break;
            case Keyword::Highlight:
                character.highlight = std::max(parameter, 0);
                break;
            case Keyword::BackgroundColor:
                character.background = std::max(parameter, 0);
                break;
            case Keyword::ParagraphDefault:
                paragraph = ParagraphState{};
                break;
            case Keyword::FirstIndent:
                paragraph.firstIndentTwips =
                    std::clamp(parameter, -kMaxIndentTwips, kMaxIndentTwips);
                break;
            case Keyword::LeftIndent:
                paragraph.leftIndentTwips = std::clamp(parameter, 0, kMaxIndentTwips);
                break;
            case Keyword::AlignLeft:
                paragraph.alignment = Qt::AlignLeft;
                break;
            case Keyword::AlignCenter:
                paragraph.alignment = Qt::AlignHCenter;
                break;
            case Keyword::AlignRight:
                paragraph.alignment = Qt::AlignRight;
                break;
            case Keyword::AlignJustify:
                paragraph.alignment = Qt::AlignJustify;
                break;
            case Keyword::ParagraphEnd:
                EndParagraph();
                break;
            case Keyword::Character:
                Emit(entry->character);
                break;
            case Keyword::Unicode:
                if (word.hasParameter) {
                    EmitUnicodeUnit(parameter);
                    fallbackRemaining_ = state_.unicodeSkip;
                }
                break;
            case Keyword::UnicodeSkip:
                if (word.hasParameter) {
                    state_.unicodeSkip = std::clamp(parameter, 0, kMaxUnicodeSkip);
                }
                break;
            case Keyword::Red:
                SetColorComponent(red_, word);
                break;
            case Keyword::Green:
                SetColorComponent(green_, word);
                break;
            case Keyword::Blue:
                SetColorComponent(blue_, word);
                break;
            case Keyword::Binary:
                break;  // handled above
        }
    }

    // After \uN the next unicodeSkip characters are the fallback for readers without
    // Unicode, and are not shown. A group brace ends the fallback early.
    bool ConsumeFallback() {
        if (fallbackRemaining_ > 0) {
            --fallbackRemaining_;
            return true;
        }
        return false;
    }

    // ---- Text -------------------------------------------------------------------------------

    // \uN holds one UTF-16 unit as a signed 16-bit number; characters outside the basic plane
    // come as two escapes, a high and a low surrogate.
    void EmitUnicodeUnit(int value) {
        if (value < 0) {
            value += 0x10000;
        }
        if (value < 0 || value > 0xFFFF) {
            Emit(kReplacementCharacter);
            return;
        }
        const auto unit = static_cast<char16_t>(value);
        if (QChar::isHighSurrogate(unit)) {
            EmitLoneSurrogate();
            highSurrogate_ = unit;
        } else if (QChar::isLowSurrogate(unit)) {
            if (highSurrogate_ != 0) {
                const char32_t ch = QChar::surrogateToUcs4(highSurrogate_, unit);
                highSurrogate_ = 0;
                Emit(ch);
            } else {
                Emit(kReplacementCharacter);
            }
        } else {
            Emit(unit);
        }
    }

    void EmitLoneSurrogate() {
        if (highSurrogate_ != 0) {
            highSurrogate_ = 0;
            Emit(kReplacementCharacter);
        }
    }

    void Emit(char32_t ch) {
        EmitLoneSurrogate();
        switch (state_.destination) {
            case Destination::Body:
                AppendBodyCharacter(ch);
                break;
            case Destination::FontTable:
                if (ch == U';') {
                    CommitFontName();
                } else if (IsShownCharacter(ch) && fontName_.size() < kMaxFontNameLength) {
                    AppendCharacter(fontName_, ch);
                }
                break;
            case Destination::ColorTable:
                if (ch == U';') {
                    CommitColor();
                }
                break;
            case Destination::Outside:
                break;
        }
    }

    static void AppendCharacter(QString& text, char32_t ch) {
        if (QChar::requiresSurrogates(ch)) {
            text += QChar(QChar::highSurrogate(ch));
            text += QChar(QChar::lowSurrogate(ch));
        } else {
            text += QChar(static_cast<char16_t>(ch));
        }
    }

    // Text is gathered in runs of one character formatting and inserted a run at a time.
    void AppendBodyCharacter(char32_t ch) {
        if (!IsShownCharacter(ch)) {
            return;
        }
        if (!pendingText_.isEmpty() && state_.character != pendingCharacter_) {
            FlushText();
        }
        if (pendingText_.isEmpty()) {
            pendingCharacter_ = state_.character;
        }
        AppendCharacter(pendingText_, ch);
    }

    void FlushText() {
        if (!pendingText_.isEmpty()) {
            cursor_.insertText(pendingText_, CharFormat(pendingCharacter_));
            pendingText_.clear();
        }
    }

    // A paragraph takes the paragraph formatting in force where it ends; its character
    // formatting there sets the height of an empty paragraph.
    void ApplyParagraphFormat() {
        cursor_.setBlockFormat(BlockFormat(state_.paragraph));
        cursor_.setBlockCharFormat(CharFormat(state_.character));
    }

    void EndParagraph() {
        if (state_.destination != Destination::Body) {
            return;
        }
        EmitLoneSurrogate();
        FlushText();
        ApplyParagraphFormat();
        cursor_.insertBlock();
    }

    void FinishText() {
        if (textFinished_) {
            return;
        }
        textFinished_ = true;
        EmitLoneSurrogate();
        FlushText();
        if (state_.destination == Destination::Body) {
            ApplyParagraphFormat();
        }
    }

    // ---- Font and colour tables -----------------------------------------------------------

    void CommitFontName() {
        const QString name = fontName_.trimmed();
        fontName_.clear();
        if (name.isEmpty()) {
            return;
        }
        if (fonts_.contains(fontNumber_) || fonts_.size() < kMaxFontTableEntries) {
            fonts_.insert(fontNumber_, name);
        }
    }

    void ResetColorComponents() {
        red_ = green_ = blue_ = 0;
        colorHasComponent_ = false;
    }

    void SetColorComponent(int& component, const ControlWord& word) {
        if (state_.destination == Destination::ColorTable) {
            component = std::clamp(word.hasParameter ? word.parameter : 0, 0, 255);
            colorHasComponent_ = true;
        }
    }

    // An entry without colour components is the automatic colour (the viewer's text colour).
    void CommitColor() {
        if (colors_.size() < kMaxColorTableEntries) {
            if (colorHasComponent_) {
                colors_.emplace_back(QColor(red_, green_, blue_));
            } else {
                colors_.emplace_back(std::nullopt);
            }
        }
        ResetColorComponents();
    }

    std::optional<QColor> TableColor(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= colors_.size()) {
            return std::nullopt;
        }
        return colors_[static_cast<std::size_t>(index)];
    }

    // A font number missing from the table falls back to the default font; without that
    // either, the text keeps the viewer's own font.
    const QString* FontFamily(int font) const {
        const auto found = fonts_.constFind(font < 0 ? defaultFont_ : font);
        if (found != fonts_.constEnd()) {
            return &found.value();
        }
        const auto fallback = fonts_.constFind(defaultFont_);
        return fallback != fonts_.constEnd() ? &fallback.value() : nullptr;
    }

    // ---- Formats ----------------------------------------------------------------------------

    QTextCharFormat CharFormat(const CharacterState& character) const {
        QTextCharFormat format;
        if (const QString* family = FontFamily(character.font)) {
            format.setFontFamilies(QStringList{*family});
        }
        format.setFontPointSize(character.halfPoints / 2.0);
        format.setFontWeight(character.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(character.italic);
        format.setFontUnderline(character.underline);
        if (const auto color = TableColor(character.color)) {
            format.setForeground(*color);
        }
        // Highlight 0 and background 0 mean none; a highlight wins over a background colour.
        const int background =
            character.highlight != 0 ? character.highlight : character.background;
        if (background != 0) {
            if (const auto color = TableColor(background)) {
                format.setBackground(*color);
            }
        }
        return format;
    }

    static QTextBlockFormat BlockFormat(const ParagraphState& paragraph) {
        QTextBlockFormat format;
        format.setAlignment(paragraph.alignment);
        const int left = std::clamp(paragraph.leftIndentTwips, 0, kMaxIndentTwips);
        const int first = std::clamp(paragraph.firstIndentTwips, -left, kMaxIndentTwips);
        format.setLeftMargin(left / kTwipsPerPixel);
        format.setTextIndent(first / kTwipsPerPixel);
        return format;
    }

    QTextCursor cursor_;
    QByteArrayView input_;
    qsizetype pos_ = 0;

    GroupState state_;
    std::vector<GroupState> stack_;
    std::size_t untrackedDepth_ = 0;
    bool documentClosed_ = false;
    bool textFinished_ = false;

    bool skipping_ = false;
    std::size_t skippedNesting_ = 0;
    int fallbackRemaining_ = 0;
    char16_t highSurrogate_ = 0;

    QString pendingText_;
    CharacterState pendingCharacter_;

    QHash<int, QString> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = 0;
    QString fontName_;

    std::vector<std::optional<QColor>> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorHasComponent_ = false;
};

bool StartsAsRtf(QByteArrayView input) {
    qsizetype pos = 0;
    while (pos < input.size() &&
           (input[pos] == ' ' || input[pos] == '\t' || input[pos] == '\r' || input[pos] == '\n')) {
        ++pos;
    }
    return input.sliced(pos).startsWith(QByteArrayView("{\\rtf"));
}

// Anything that is not rich text is shown as it stands: Windows-1252 text whose lines (ended
// by CR LF, LF or CR) are the paragraphs.
QString DecodePlainText(QByteArrayView input) {
    QString text;
    text.reserve(input.size());
    for (qsizetype pos = 0; pos < input.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(input[pos]);
        if (byte == '\r') {
            if (pos + 1 < input.size() && input[pos + 1] == '\n') {
                ++pos;
            }
            text += QLatin1Char('\n');
        } else if (byte == '\n') {
            text += QLatin1Char('\n');
        } else {
            const char32_t ch = DecodeWindows1252(byte);
            if (IsShownCharacter(ch)) {
                text += QChar(static_cast<char16_t>(ch));
            }
        }
    }
    return text;
}

}  // namespace

void LoadRtf(QTextDocument& doc, QByteArrayView rtf) {
    // Loading replaces the content outright: it is not a step the user can undo.
    const bool undoEnabled = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    if (StartsAsRtf(rtf)) {
        RtfParser(doc, rtf).Run();
    } else {
        doc.setPlainText(DecodePlainText(rtf));
    }
    doc.setUndoRedoEnabled(undoEnabled);
    doc.setModified(false);
}

}  // namespace korvalen

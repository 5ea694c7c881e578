// The reader on well-formed markup: paragraphs, character and paragraph formatting, the font
// and colour tables, escapes and the destinations it leaves out.
#include <gtest/gtest.h>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include <string>

#include "DocumentReading.h"
#include "richtext/RtfReader.h"

namespace korvalen {
namespace {

using test::Background;
using test::Family;
using test::Foreground;
using test::FormatAt;
using test::Paragraphs;

// Gives each test a new document, a way to load markup into it and short ways to read formats
// back. The parameterized suites below derive from it too. Paragraphs and offsets count from 0.
class RtfReaderTest : public testing::Test {
  protected:
    // Replaces whatever the document held. The length is passed along, so the bytes are not read
    // as a zero-terminated string.
    void Load(const std::string& rtf) {
        LoadRtf(doc_, QByteArrayView(rtf.data(), qsizetype(rtf.size())));
    }
    // The offset names a character, not a cursor position: FormatAt puts the cursor one place
    // further on, because QTextCursor::charFormat reports the character before the cursor.
    QTextCharFormat At(int paragraph, int offset) const {
        return FormatAt(doc_, paragraph, offset);
    }
    // A number past the end gives an invalid block with a default format and no error, so tests
    // check the number of paragraphs first.
    QTextBlockFormat Paragraph(int paragraph) const {
        return doc_.findBlockByNumber(paragraph).blockFormat();
    }

    QTextDocument doc_;
};

TEST_F(RtfReaderTest, ParagraphsEndAtParAndAtTheEndOfTheDocument) {
    // Raw line breaks in the markup are not text, so "Wor" and "ld" join. Two \par in a row leave
    // an empty paragraph, and a backslash before a line break counts as \par. The last paragraph
    // needs no \par, as the closing brace ends it.
    Load("{\\rtf1\\ansi Hello\\par\r\nWor\r\nld\\par\\par last\\\r\nline}");
    EXPECT_EQ(Paragraphs(doc_), (QStringList{"Hello", "World", "", "last", "line"}));
}

TEST_F(RtfReaderTest, CharacterFormattingLastsToTheEndOfItsGroup) {
    Load("{\\rtf1 a{\\b b{\\i c}\\ul d\\ulnone e}f\\b g\\b0 h\\plain\\i i\\plain j\\ul1 k\\ul0 l}");
    ASSERT_EQ(Paragraphs(doc_), QStringList{"abcdefghijkl"});
    struct Expected {
        char letter;
        bool bold, italic, underline;
    };
    const Expected expected[] = {
        {'a', false, false, false}, {'b', true, false, false},  {'c', true, true, false},
        {'d', true, false, true},   {'e', true, false, false},  {'f', false, false, false},
        {'g', true, false, false},  {'h', false, false, false}, {'i', false, true, false},
        {'j', false, false, false}, {'k', false, false, true},  {'l', false, false, false},
    };
    for (int offset = 0; offset < int(std::size(expected)); ++offset) {
        const QTextCharFormat format = At(0, offset);
        const Expected& e = expected[offset];
        // Names the letter in failure messages, as the offset alone says little.
        SCOPED_TRACE(e.letter);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, e.bold);
        EXPECT_EQ(format.fontItalic(), e.italic);
        EXPECT_EQ(format.fontUnderline(), e.underline);
    }
}

TEST_F(RtfReaderTest, FontTableNamesTheFacesAndIsNotShown) {
    // \deff1 makes font 1 the default. Its entry holds a nested \panose group whose digits must
    // not get into the name. Fonts 2 and 3 have no braces of their own and end at the semicolon,
    // and the name of font 3 contains a hex escape that has to be decoded.
    Load(
        "{\\rtf1\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman{\\*\\panose 02020603}"
        "Times New Roman;}\\f2\\fmodern Courier New;\\f3 Caf\\'e9 Sans}"
        "t\\f0 a\\f2 b\\f3 c\\f9 d\\plain e}");
    ASSERT_EQ(Paragraphs(doc_), QStringList{"tabcde"});
    EXPECT_EQ(Family(At(0, 0)), "Times New Roman");  // the default font
    EXPECT_EQ(Family(At(0, 1)), "Arial");
    EXPECT_EQ(Family(At(0, 2)), "Courier New");
    EXPECT_EQ(Family(At(0, 3)), QString::fromUtf8("Caf\u00e9 Sans"));
    EXPECT_EQ(Family(At(0, 4)), "Times New Roman");  // unknown number: the default font
    // \plain goes back to the default font of the document, not to the last one used.
    EXPECT_EQ(Family(At(0, 5)), "Times New Roman");
    // No \fs came before this letter, so this is the size used when none is given.
    EXPECT_EQ(At(0, 0).fontPointSize(), 12.0);
}

TEST_F(RtfReaderTest, ColourTableGivesTextAndBackgroundColours) {
    // The lone semicolon at the start of the table is entry 0, so red is 1 and blue is 2. Each
    // letter is written right after the change it tests.
    Load(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "a\\cf1 b\\cf2 c\\cf7 d\\cf0 e\\highlight2 f\\highlight0 g\\cb1 h\\highlight2 i\\cb0"
        "\\highlight0 j}");
    ASSERT_EQ(Paragraphs(doc_), QStringList{"abcdefghij"});
    // Foreground and Background return an invalid colour when the property is not set. Comparing
    // with it shows that the reader left the property out and did not set black or white.
    const QColor none;
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    EXPECT_EQ(Foreground(At(0, 0)), none);
    EXPECT_EQ(Foreground(At(0, 1)), red);
    EXPECT_EQ(Foreground(At(0, 2)), blue);
    EXPECT_EQ(Foreground(At(0, 3)), none);  // no such entry: the viewer's colour
    EXPECT_EQ(Foreground(At(0, 4)), none);  // entry 0 is the automatic colour
    EXPECT_EQ(Background(At(0, 4)), none);
    EXPECT_EQ(Background(At(0, 5)), blue);
    EXPECT_EQ(Background(At(0, 6)), none);
    // \highlight0 was still in force, so \cb1 shows through.
    EXPECT_EQ(Background(At(0, 7)), red);
    EXPECT_EQ(Background(At(0, 8)), blue);  // a highlight wins over a background colour
    EXPECT_EQ(Background(At(0, 9)), none);
}

// The markup comes after \fs40, which is 20 points. A command that had no effect would leave 20, a
// size none of the cases expects.
struct FontSizeCase {
    const char* markup;
    double points;
};

void PrintTo(const FontSizeCase& c, std::ostream* out) {
    *out << c.markup;
}

// The base fixture is already a testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test.
class RtfFontSizeTest : public RtfReaderTest, public testing::WithParamInterface<FontSizeCase> {};

TEST_P(RtfFontSizeTest, SizeIsInHalfPointsWithinBounds) {
    Load(std::string("{\\rtf1\\fs40 ") + GetParam().markup + " x}");
    EXPECT_EQ(At(0, 0).fontPointSize(), GetParam().points);
}

// 28 half-points are 14 points, and odd values keep their half. A missing number gives the default
// of 12; zero, negative and huge ones are brought to the nearest bound, 1 or 1638. There is no
// name function here, as the markup's backslashes are not allowed in test names, so the cases are
// numbered.
INSTANTIATE_TEST_SUITE_P(Sizes, RtfFontSizeTest,
                         testing::Values(FontSizeCase{"\\fs28", 14.0}, FontSizeCase{"\\fs25", 12.5},
                                         FontSizeCase{"\\fs", 12.0}, FontSizeCase{"\\fs0", 1.0},
                                         FontSizeCase{"\\fs-30", 1.0},
                                         FontSizeCase{"\\fs99999999999999", 1638.0},
                                         FontSizeCase{"\\plain", 12.0}));

TEST_F(RtfReaderTest, ParagraphTakesTheFormattingInForceWhereItEnds) {
    // For "six", \fi720 comes after the text but before \par, and still applies to that paragraph;
    // "seven" inherits it. \pard clears indents and alignment. For "two", 1440 / 15 = 96 pixels of
    // margin and -720 / 15 = -48, so its first line starts at 48. For "eight", -2000 with no
    // margin would start 133 pixels outside the page, so its indent becomes 0.
    Load(
        "{\\rtf1\\pard\\fi720 one\\par\\li1440\\fi-720 two\\par\\pard\\qc three\\par\\qr four"
        "\\par\\qj five\\par\\pard\\ql six\\fi720\\par seven\\par\\pard\\fi-2000 eight}");
    // Has to hold before the loop, where a missing paragraph would read as a default format.
    ASSERT_EQ(Paragraphs(doc_).size(), 8);
    struct Expected {
        double firstLine, left;
        Qt::Alignment alignment;
    };
    // 15 twips make a pixel: half an inch is 48 pixels.
    const Expected expected[] = {
        {48, 0, Qt::AlignLeft}, {-48, 96, Qt::AlignLeft}, {0, 0, Qt::AlignHCenter},
        {0, 0, Qt::AlignRight}, {0, 0, Qt::AlignJustify}, {48, 0, Qt::AlignLeft},
        {48, 0, Qt::AlignLeft}, {0, 0, Qt::AlignLeft},  // never left of the page edge
    };
    for (int paragraph = 0; paragraph < 8; ++paragraph) {
        SCOPED_TRACE(paragraph);
        const QTextBlockFormat format = Paragraph(paragraph);
        EXPECT_EQ(format.textIndent(), expected[paragraph].firstLine);
        EXPECT_EQ(format.leftMargin(), expected[paragraph].left);
        // The mask drops the vertical bits, so only left, right, centre or justify is compared.
        EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, expected[paragraph].alignment);
    }
}

TEST_F(RtfReaderTest, EmptyParagraphKeepsTheCharacterFormattingForItsHeight) {
    Load("{\\rtf1\\fs28 a\\par\\par\\fs16 b}");
    // An empty paragraph has no character to ask, so the block's own character format is read. It
    // must hold the 14 points in force at its \par, not the 8 that \fs16 sets afterwards.
    EXPECT_EQ(doc_.findBlockByNumber(1).charFormat().fontPointSize(), 14.0);
}

struct TextCase {
    const char* name;
    const char* markup;
    const char* text;  // UTF-8
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class RtfTextTest : public RtfReaderTest, public testing::WithParamInterface<TextCase> {};

TEST_P(RtfTextTest, EscapesAndSymbolsGiveTheirCharacters) {
    // The header declares code page 1252, which decides what bytes above 127 and hex escapes mean.
    Load(std::string("{\\rtf1\\ansi\\ansicpg1252 ") + GetParam().markup + "}");
    EXPECT_EQ(Paragraphs(doc_), QStringList{QString::fromUtf8(GetParam().text)});
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, RtfTextTest,
    testing::Values(TextCase{"Windows1252Quotes", "\\'93quoted\\'94", "\u201cquoted\u201d"},
                    TextCase{"Windows1252Latin", "caf\\'E9 \\'80\\'9f", "caf\u00e9 \u20ac\u0178"},
                    TextCase{"Windows1252Unassigned", "a\\'81b", "a\ufffdb"},
                    TextCase{"RawHighBytesAreWindows1252", "caf\xe9 \x93", "caf\u00e9 \u201c"},
                    TextCase{"UnicodeSkipsOneFallbackByDefault", "\\u8364?x", "\u20acx"},
                    TextCase{"UnicodeWithoutFallback", "\\uc0\\u8364 x", "\u20acx"},
                    TextCase{"UnicodeWithTwoFallbacks", "\\uc2\\u8364 ab!", "\u20ac!"},
                    TextCase{"FallbackCountsEscapesAsOne", "\\uc2\\u8364\\'80\\'81!", "\u20ac!"},
                    TextCase{"FallbackCountIsScopedByGroup", "{\\uc3 a}\\u8364?b", "a\u20acb"},
                    TextCase{"FallbackEndsAtAGroup", "\\uc3\\u8364{b}c", "\u20acbc"},
                    TextCase{"NegativeUnicode", "\\u-4064?", "\uf020"},
                    TextCase{"SurrogatePair", "\\u-10179?\\u-8704?", "\U0001F600"},
                    TextCase{"LoneHighSurrogate", "\\u-10179?x", "\ufffdx"},
                    TextCase{"LoneLowSurrogate", "\\u-8704?x", "\ufffdx"},
                    TextCase{"EscapedSpecials", "\\\\\\{\\}", "\\{}"},
                    TextCase{"ControlSymbols", "a\\~b\\_c\\-d\\|e", "a\u00a0b\u2011cde"},
                    TextCase{"NamedCharacters",
                             "a\\tab b\\line c\\emdash\\endash\\lquote\\rquote\\ldblquote"
                             "\\rdblquote\\bullet",
                             "a\tb\u2028c\u2014\u2013\u2018\u2019\u201c\u201d\u2022"},
                    TextCase{"UnknownWordsShowNothing", "a\\unknownword99 b\\xyz-5 c", "abc"},
                    TextCase{"SpaceEndsAControlWordOnce", "\\b  a\\b0   b", " a  b"}),
    [](const testing::TestParamInfo<TextCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(RtfReaderTest, DestinationsOutsideTheTextAreLeftOut) {
    // \bin6 covers the six bytes "}}{{}x", so the brace after them closes the picture. If they
    // were read as markup, the groups would no longer match up and the letters after it would be
    // lost or moved. The final \par leaves an empty last paragraph.
    Load(
        "{\\rtf1{\\stylesheet{\\s0 Normal;}{\\*\\cs10 Default;}}{\\info{\\title T}{\\author A}}"
        "{\\*\\generator Writer;}{\\*\\unknown {nested {deeper}} text}{\\pict\\bin6 }}{{}x}"
        "a{\\*\\bkmkstart b}c{\\header h}{\\footer f}d\\par}");
    EXPECT_EQ(Paragraphs(doc_), (QStringList{"acd", ""}));
}

TEST_F(RtfReaderTest, LoadingReplacesEverythingAndCannotBeUndone) {
    doc_.setPlainText("old text\nsecond");
    QTextCursor cursor(&doc_);
    // Typing through a cursor records an undo step, so there is a history for the loading to
    // clear.
    cursor.insertText("typed ");
    ASSERT_TRUE(doc_.isUndoAvailable());
    Load("{\\rtf1 new}");
    EXPECT_EQ(Paragraphs(doc_), QStringList{"new"});
    EXPECT_FALSE(doc_.isUndoAvailable());
    // Checked as well because switching undo off would also make isUndoAvailable false, and then
    // later typing could not be undone.
    EXPECT_TRUE(doc_.isUndoRedoEnabled());
    EXPECT_FALSE(doc_.isModified());
    // What the user types afterwards is undoable as usual, back to the loaded text.
    QTextCursor(&doc_).insertText("x");
    // One step has to lead back to exactly the loaded text, which shows that loading left no step
    // of its own behind.
    doc_.undo();
    EXPECT_EQ(Paragraphs(doc_), QStringList{"new"});
}

}  // namespace
}  // namespace korvalen

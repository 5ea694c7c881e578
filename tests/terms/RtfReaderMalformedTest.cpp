// The reader on broken and hostile markup: it must keep what it can read and never crash,
// hang or build a document that cannot be laid out.
#include <gtest/gtest.h>
#include <QFont>
#include <QTextDocument>

#include <string>
#include <vector>

#include "DocumentReading.h"
#include "richtext/RtfReader.h"

namespace korvalen {
namespace {

using test::FormatAt;
using test::Paragraphs;

// Joins count copies of the text; zero gives an empty string. The count must not be negative,
// since the cast would turn it into a huge size to reserve. The cast also makes the product a
// std::size_t, beyond the range of int.
std::string Repeat(const std::string& text, int count) {
    std::string result;
    result.reserve(text.size() * std::size_t(count));
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// Passes pointer and length, so a zero byte inside the markup is read as data and does not end it.
// The view owns nothing; the string only has to live until the call returns, which a temporary
// argument does.
void Load(QTextDocument& doc, const std::string& rtf) {
    LoadRtf(doc, QByteArrayView(rtf.data(), qsizetype(rtf.size())));
}

struct MalformedCase {
    std::string name;
    // A std::string and not a C string, because one case contains a zero byte and others are put
    // together from long repeated parts.
    std::string input;
    // A document without text still has one empty paragraph, so the expectation for no text is one
    // empty string and not an empty list.
    std::vector<const char*> paragraphs;  // UTF-8
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class RtfMalformedTest : public testing::TestWithParam<MalformedCase> {};

// The whole list of paragraphs is compared, so lost text, stray markup and an extra paragraph
// break all fail.
TEST_P(RtfMalformedTest, KeepsWhatCanBeRead) {
    QTextDocument doc;
    Load(doc, GetParam().input);
    QStringList expected;
    for (const char* paragraph : GetParam().paragraphs) {
        expected << QString::fromUtf8(paragraph);
    }
    EXPECT_EQ(Paragraphs(doc), expected);
    // The result lays out like any other document.
    doc.setTextWidth(300);
    // Asking for the size makes Qt lay out the document at the width just set, so a document that
    // cannot be laid out fails here and not later in a viewer.
    EXPECT_GT(doc.size().height(), 0.0);
}

// Deep enough that a reader calling itself once per brace would need 100000 nested calls, so
// nesting has to be handled without such recursion.
const std::string kDeep = Repeat("{", 100000);
const std::string kDeepEnd = Repeat("}", 100000);

INSTANTIATE_TEST_SUITE_P(
    Inputs, RtfMalformedTest,
    testing::Values(
        MalformedCase{"ExtraClosingBracesEndTheDocument", "{\\rtf1 a}}}b", {"a"}},
        MalformedCase{"MissingClosingBracesKeepTheText", "{\\rtf1 {\\b a\\par b", {"a", "b"}},
        MalformedCase{"TextAfterTheDocumentIsIgnored", "{\\rtf1 a}{\\rtf1 b}", {"a"}},
        MalformedCase{"HexEscapeCutShort", "{\\rtf1 ab\\'4", {"ab"}},
        MalformedCase{"HexEscapeAtTheEnd", "{\\rtf1 ab\\'", {"ab"}},
        MalformedCase{"HexEscapeWithoutDigits", "{\\rtf1 a\\'zzb}", {"azzb"}},
        MalformedCase{"HexEscapeWithOneDigit", "{\\rtf1 a\\'4zb}", {"azb"}},
        MalformedCase{"BackslashAtTheEnd", "{\\rtf1 ab\\", {"ab"}},
        MalformedCase{"HugeParametersAreClamped",
                      "{\\rtf1\\fs99999999999999999999 a\\fi-99999999999999999999 b"
                      "\\cf99999999999 c\\uc99999999999999 d\\li99999999999\\par e"
                      "\\f-99999999999 f\\highlight99999999999 g}",
                      {"abcd", "efg"}},
        MalformedCase{"HugeUnicodeValues",
                      "{\\rtf1\\uc0 a\\u99999999999 b\\u-99999999999 c}",
                      {"a\ufffdb\ufffdc"}},
        MalformedCase{"HugeBinaryLength", "{\\rtf1 a\\bin99999999999999 xyz}", {"a"}},
        MalformedCase{"NegativeBinaryLength", "{\\rtf1 a\\bin-5 b}", {"ab"}},
        MalformedCase{
            "OverlongControlWord", "{\\rtf1 a\\" + std::string(100, 'x') + "123 b}", {"ab"}},
        MalformedCase{
            "OverlongWordStartingAsPar", "{\\rtf1 a\\par" + std::string(40, 'x') + " b}", {"ab"}},
        MalformedCase{"OptionalDestinationCutShort", "{\\rtf1 a{\\*", {"a"}},
        MalformedCase{"SkippedDestinationNeverClosed", "{\\rtf1 a{\\info{\\title x}", {"a"}},
        MalformedCase{"EscapedBracesInASkippedGroup", "{\\rtf1 {\\*\\x \\} \\{ }a}", {"a"}},
        MalformedCase{"BracesInBinaryDataOfASkippedGroup", "{\\rtf1 {\\*\\x\\bin2 }}}a}", {"a"}},
        MalformedCase{"FontTableNeverClosed", "{\\rtf1{\\fonttbl{\\f0 Arial;}", {""}},
        MalformedCase{
            "DeepNesting", "{\\rtf1 " + kDeep + "deep" + kDeepEnd + " after}", {"deep after"}},
        MalformedCase{"DeepNestingNeverClosed", "{\\rtf1 " + kDeep + "x", {"x"}},
        MalformedCase{
            "DeepNestingInASkippedGroup", "{\\rtf1 {\\*\\x " + kDeep + kDeepEnd + "}ok}", {"ok"}},
        MalformedCase{
            "SkippedGroupBeyondTheTrackedDepth",
            "{\\rtf1 " + Repeat("{", 2000) + "{\\*\\x hidden}shown" + Repeat("}", 2000) + "}",
            {"shown"}},
        MalformedCase{"ControlCharactersAreNotText",
                      std::string("{\\rtf1\\uc0 a\\u0 b\\u8233 c\\'0dd\\'00e\\u65532 f\x01g") +
                          std::string(1, '\0') + "h\\u-2 i}",
                      {"abcdefghi"}},
        MalformedCase{"EmptyInput", "", {""}},
        MalformedCase{"PlainTextIsShownAsItStands",
                      "plain\r\ntext\rmore\nend\x80",
                      {"plain", "text", "more", "end\u20ac"}},
        MalformedCase{"MarkupNotAtTheStartIsPlainText", "x{\\rtf1 a}", {"x{\\rtf1 a}"}},
        MalformedCase{"WhitespaceBeforeTheMarkup", "\r\n {\\rtf1 a}", {"a"}}),
    [](const testing::TestParamInfo<MalformedCase>& caseInfo) { return caseInfo.param.name; });

// The x sits 5000 groups deep and is bold. The same number of closing braces leads back to the
// outer group, where no \b was given, so y is regular. A reader that lost count in the depth would
// leave y bold or end the document before it.
TEST(RtfDeepNestingTest, FormattingInsideUntrackedGroupsEndsWithTheTrackedGroup) {
    QTextDocument doc;
    Load(doc, "{\\rtf1 " + Repeat("{\\b ", 5000) + "x" + Repeat("}", 5000) + "y}");
    ASSERT_EQ(Paragraphs(doc), QStringList{"xy"});
    EXPECT_EQ(FormatAt(doc, 0, 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(doc, 0, 1).fontWeight(), QFont::Normal);
}

// Every cut of a realistic document keeps the text up to the cut and nothing else. (The
// document has no \pard, whose cut "\par" would rightly end a paragraph.)
TEST(RtfTruncationTest, EveryPrefixShowsAPrefixOfTheText) {
    const std::string document =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\stylesheet{\\snext0 Normal;}}\r\n"
        "{\\info{\\title Terms}}\\ql\\fs28\\b\\cf1 Term\\b0\\cf0  - caf\\'e9 text\\par\r\n"
        "\\fi720\\b\\fs24 x =sin(a) * (b)\\par {\\i more} \\{braces\\}\\tab end}";
    QTextDocument full;
    Load(full, document);
    const QString fullText = Paragraphs(full).join('\n');
    // Pins the full text first. If it were wrong or empty, the prefix checks below would compare
    // against the wrong thing.
    ASSERT_EQ(fullText,
              QString::fromUtf8("Term - caf\u00e9 text\nx =sin(a) * (b)\nmore {braces}\tend"));
    // Cut anywhere after the opening "{\\rtf" that marks the input as rich text.
    for (std::size_t length = 5; length <= document.size(); ++length) {
        QTextDocument doc;
        Load(doc, document.substr(0, length));
        // Joining with line breaks keeps paragraph ends in the comparison: a cut just after the
        // first \par gives the first line plus an empty paragraph, thus a trailing break, which is
        // still a prefix. A cut within the tables gives an empty text, and one inside \'e9 stops
        // at "caf".
        const QString text = Paragraphs(doc).join('\n');
        // Stops at the first bad cut, and the message gives its length, which is enough to rebuild
        // the input.
        ASSERT_TRUE(fullText.startsWith(text)) << "cut at " << length << ": " << text.toStdString();
    }
}

}  // namespace
}  // namespace korvalen

// Batch lines split into words as a shell would for simple quoting; messages kept on one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandText.h"

namespace korvalen {
namespace {

// Table-driven checks of three text helpers: SplitWords, which gives either a list of words or a
// problem message, OneLine, and Shortened. Each row pairs an input with its exact expected result,
// and its name becomes part of the test's name, so it must be unique within its suite and hold
// only letters, digits or underscores.
struct SplitCase {
    const char* name;
    std::string line;
    std::vector<std::string> words;
    std::string problem;  // empty when the line splits
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitCase; failures then show the row's name instead of raw bytes.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class SplitWordsCase : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWordsCase, GivesTheWordsOrTheProblem) {
    const SplitCase& c = GetParam();
    const auto split = SplitWords(c.line);
    if (c.problem.empty()) {
        // The assertion has to stop the test here, since std::get on the wrong alternative throws.
        // The message operand is evaluated only on failure, when the string is the one held.
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(split))
            << std::get<std::string>(split);
        EXPECT_EQ(std::get<std::vector<std::string>>(split), c.words);
    } else {
        ASSERT_TRUE(std::holds_alternative<std::string>(split));
        EXPECT_EQ(std::get<std::string>(split), c.problem);
    }
}

// A # starts a comment only at the start of a word, so a#b.png stays whole. Within double quotes a
// backslash escapes the quote and itself but stays before c; outside quotes it makes a blank or #
// ordinary.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWordsCase,
    ::testing::Values(
        SplitCase{"Blank", " \t\r", {}, ""}, SplitCase{"Comment", "  # --slope 3", {}, ""},
        SplitCase{"BlanksOfAnyKind",
                  "\t--slope  20\t--out a.png\r",
                  {"--slope", "20", "--out", "a.png"},
                  ""},
        SplitCase{"CommentAfterWords", "--dip 3 #note", {"--dip", "3"}, ""},
        SplitCase{"HashInsideAWord", "--out a#b.png", {"--out", "a#b.png"}, ""},
        SplitCase{
            "SingleQuotesKeepEverything", R"(--out 'a "b" \c')", {"--out", R"(a "b" \c)"}, ""},
        SplitCase{
            "DoubleQuotesWithEscapes", R"(--out "a \"b\" \\ \c")", {"--out", R"(a "b" \ \c)"}, ""},
        SplitCase{"QuotesJoinParts", R"(x"a b"'c d'e)", {"xa bc de"}, ""},
        SplitCase{"EmptyQuotesAreAWord", R"(--out "" '')", {"--out", "", ""}, ""},
        SplitCase{"BackslashOutsideQuotes", R"(a\ b \#c d\\)", {"a b", "#c", R"(d\)"}, ""},
        SplitCase{"DoubleQuoteLeftOpen", R"(--out "a.png)", {}, "a \" quote is not closed"},
        SplitCase{"SingleQuoteLeftOpen", "--out 'a.png", {}, "a ' quote is not closed"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(OneLine, ShowsControlCharactersEscapedAndKeepsTheRest) {
    EXPECT_EQ(OneLine("a\nb\rc\td\x1b[2Je\x7f"), R"(a\nb\rc\td\x1b[2Je\x7f)");
    // Quotes and a lone backslash pass unchanged, not doubled.
    EXPECT_EQ(OneLine("Höhe \"x\" \\ 50°"), "Höhe \"x\" \\ 50°");
}

// Shared by the OneLine and Shortened suites.
struct TextCase {
    const char* name;
    std::string given;
    std::string shown;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class OneLineBytes : public ::testing::TestWithParam<TextCase> {};

TEST_P(OneLineBytes, ShowsBytesThatAreNotTextEscaped) {
    EXPECT_EQ(OneLine(GetParam().given), GetParam().shown);
}

// Malformed UTF-8 is escaped byte by byte: ed a0 80 would be U+D800, and f4 90 80 80 would be
// U+110000, one past the last code point. The literal before "b" is split because b would
// otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Bytes, OneLineBytes,
    ::testing::Values(TextCase{"StrayContinuation", "a\x80" "b", R"(a\x80b)"},
                      TextCase{"NoSuchLead", "\xff\xfe", R"(\xff\xfe)"},
                      TextCase{"CutShortAtTheEnd", "ab\xe2\x82", R"(ab\xe2\x82)"},
                      TextCase{"Overlong", "\xc0\xaf", R"(\xc0\xaf)"},
                      TextCase{"Surrogate", "\xed\xa0\x80", R"(\xed\xa0\x80)"},
                      TextCase{"BeyondUnicode", "\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
                      TextCase{"FourBytesKept", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Counts copies, not bytes; zero or fewer gives an empty string.
std::string Repeated(const char* text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

class ShortenedArgument : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShortenedArgument, KeepsSixtyCharactersAndMarksTheCut) {
    EXPECT_EQ(Shortened(GetParam().given), GetParam().shown);
}

// The mark comes on top of the sixty. WholeCharacters has 70 characters in 110 bytes and keeps 60
// in 90 bytes; a limit of 60 bytes would leave only 15 umlauts.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ShortenedArgument,
    ::testing::Values(TextCase{"Short", "--slope", "--slope"},
                      TextCase{"SixtyExactly", Repeated("x", 60), Repeated("x", 60)},
                      TextCase{"SixtyOne", Repeated("x", 61), Repeated("x", 60) + "…"},
                      // Characters, not bytes: an umlaut is two bytes and is never cut in half.
                      TextCase{"WholeCharacters", Repeated("a", 30) + Repeated("ä", 40),
                               Repeated("a", 30) + Repeated("ä", 30) + "…"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen

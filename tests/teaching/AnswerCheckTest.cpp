/*
 * Judges typed answers against a problem's expected value and checks both the verdict and the
 * reason given for it. A table feeds typed texts through CheckAnswer, while two plain tests pin
 * the size of the tolerance and the separate claim, made through CheckNoFiniteAnswer, that a
 * problem has no finite value. Asking builds the problem in both places, so that only the answer
 * varies.
 */
#include <gtest/gtest.h>

#include <optional>

#include "teaching/AnswerCheck.h"

namespace korvalen::teaching {
namespace {

// Sets nothing but the answer and leaves the other fields at their defaults; nullopt makes a
// problem without a finite value.
Problem Asking(std::optional<double> answer) {
    Problem p;
    p.Answer = answer;
    return p;
}

struct CheckCase {
    const char* name;
    std::optional<double> expected;
    const char* typed;
    char separator;
    Verdict verdict;
    CheckNote note;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase for failures to show the name.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTable, GivesTheVerdictAndItsReason) {
    const CheckCase& c = GetParam();
    const AnswerCheck check = CheckAnswer(Asking(c.expected), c.typed, c.separator);
    EXPECT_EQ(check.Result, c.verdict);
    EXPECT_EQ(check.Note, c.note);
    // The expected value comes back whatever the verdict, even for text that is Invalid.
    EXPECT_EQ(check.Expected, c.expected);
}

// The lower limit for 118.31 is 118.31 - 2.3662 = 115.9438, so 116 passes and 115.9 fails. Names
// become part of the test names and must be unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckTable,
    testing::Values(
        CheckCase{"Exact", 118.31, "118.31", '.', Verdict::Right, CheckNote::WithinTolerance},
        // 2 % of 118.31 is 2.37, more than a pixel.
        CheckCase{"TwoPercentBelow", 118.31, "116", '.', Verdict::Right,
                  CheckNote::WithinTolerance},
        CheckCase{"BeyondTwoPercent", 118.31, "115.9", '.', Verdict::Wrong,
                  CheckNote::OutsideTolerance},
        // For small answers a pixel is more than 2 %: 10 +- 1.
        CheckCase{"OnePixelAbove", 10.0, "11", '.', Verdict::Right, CheckNote::WithinTolerance},
        CheckCase{"BeyondOnePixel", 10.0, "11.01", '.', Verdict::Wrong,
                  CheckNote::OutsideTolerance},
        CheckCase{"Wrong", 50.0, "70.71", '.', Verdict::Wrong, CheckNote::OutsideTolerance},
        CheckCase{"SpacesAround", 50.0, "  50.4 \t", '.', Verdict::Right,
                  CheckNote::WithinTolerance},
        CheckCase{"CommaSeparator", 50.0, "50,4", ',', Verdict::Right, CheckNote::WithinTolerance},
        CheckCase{"PointUnderComma", 50.0, "50.4", ',', Verdict::Right, CheckNote::WithinTolerance},
        CheckCase{"Empty", 50.0, "", '.', Verdict::Invalid, CheckNote::Empty},
        CheckCase{"OnlySpaces", 50.0, "  ", '.', Verdict::Invalid, CheckNote::Empty},
        CheckCase{"Letters", 50.0, "fifty", '.', Verdict::Invalid, CheckNote::NotANumber},
        CheckCase{"Unit", 50.0, "50 px", '.', Verdict::Invalid, CheckNote::NotANumber},
        CheckCase{"Negative", 50.0, "-50", '.', Verdict::Invalid, CheckNote::Negative},
        CheckCase{"NumberForNoFiniteValue", std::nullopt, "1000", '.', Verdict::Wrong,
                  CheckNote::NoFiniteValue}),
    [](const testing::TestParamInfo<CheckCase>& param) { return param.param.name; });

TEST(AnswerCheck, ToleranceIsOnePixelOrTwoPercentWhicheverIsLarger) {
    EXPECT_EQ(ToleranceFor(0.0), 1.0);
    // The two rules meet here: 2 % of 50 is exactly one pixel.
    EXPECT_EQ(ToleranceFor(50.0), 1.0);
    EXPECT_EQ(ToleranceFor(200.0), 4.0);
    // 203.9 is off by 3.9, just inside the 4.0 allowed.
    const AnswerCheck check = CheckAnswer(Asking(200.0), "203.9");
    EXPECT_EQ(check.Tolerance, 4.0);
    EXPECT_EQ(check.Typed, 203.9);
}

// Counterpart of the table's last row, where typing a number for such a problem is wrong.
TEST(AnswerCheck, NoFiniteValueIsRightOnlyForAParallelBed) {
    EXPECT_EQ(CheckNoFiniteAnswer(Asking(std::nullopt)).Result, Verdict::Right);
    EXPECT_EQ(CheckNoFiniteAnswer(Asking(std::nullopt)).Note, CheckNote::NoFiniteValueRight);
    EXPECT_EQ(CheckNoFiniteAnswer(Asking(80.0)).Result, Verdict::Wrong);
    EXPECT_EQ(CheckNoFiniteAnswer(Asking(80.0)).Note, CheckNote::HasFiniteValue);
}

}  // namespace
}  // namespace korvalen::teaching

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/Direction.h"
#include "teaching/AnswerCheck.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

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

// The problem of seed 1247's first mixed problem: slope 30° east, dip 43° west, made from
// t = 39 and stating w = 40.78; the answer worked from that width is 40.78 · sin 73°.
const double kFromShownWidth = 40.78 * std::sin(73.0 * M_PI / 180.0);  // 38.998...

enum class Against { FromGivens, MadeFrom };

struct EdgeCase {
    const char* name;
    double fromGivens;
    std::optional<double> madeFrom;
    const char* typed;
    Verdict verdict;
    Against against;  // which value the verdict names
    int decimals;     // the decimals that show its numbers in agreement with it
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class ToleranceEdge : public testing::TestWithParam<EdgeCase> {};

// Right within the tolerance of either expected value, wrong beyond both; the verdict names
// the value it lies within or misses by least, with the decimals that decide it.
TEST_P(ToleranceEdge, CountsAgainstBothValuesAndKeepsItsNumbersInAgreement) {
    const EdgeCase& c = GetParam();
    Problem p;
    p.Find = ProblemKind::TrueThickness;
    p.Answer = c.fromGivens;
    p.MadeFrom = c.madeFrom;
    const AnswerCheck check = CheckAnswer(p, c.typed);
    EXPECT_EQ(check.Result, c.verdict);
    ASSERT_TRUE(check.Expected.has_value());
    EXPECT_EQ(*check.Expected, c.against == Against::FromGivens ? c.fromGivens : *c.madeFrom);
    EXPECT_EQ(check.Tolerance, std::max(1.0, 0.02 * *check.Expected));
    EXPECT_EQ(check.Decimals, c.decimals);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ToleranceEdge,
    testing::Values(
        EdgeCase{"WithinBoth", kFromShownWidth, 39.0, "39.5", Verdict::Right, Against::FromGivens,
                 2},
        // 0.999 from 39, 1.0009 from 38.998.
        EdgeCase{"JustInsideTheMadeFromValueOnly", kFromShownWidth, 39.0, "39.999", Verdict::Right,
                 Against::MadeFrom, 2},
        EdgeCase{"ExactlyAtTheMadeFromValuesEdge", kFromShownWidth, 39.0, "40", Verdict::Right,
                 Against::MadeFrom, 2},
        // 1.001 from 39, 1.0029 from 38.998: two decimals would read 1.00 against 1.00.
        EdgeCase{"JustOutsideBoth", kFromShownWidth, 39.0, "40.001", Verdict::Wrong,
                 Against::MadeFrom, 3},
        // Below: 0.9999 from 38.998, 1.0018 from 39.
        EdgeCase{"JustInsideTheGivensAnswerOnly", kFromShownWidth, 39.0, "37.9982", Verdict::Right,
                 Against::FromGivens, 2},
        // 1.000108 from 38.998108: only four decimals tell it from the tolerance.
        EdgeCase{"JustOutsideTheGivensAnswerBelow", kFromShownWidth, 39.0, "37.998", Verdict::Wrong,
                 Against::FromGivens, 4},
        // Without a value made from: 40 is 1.0019 from 38.998.
        EdgeCase{"OnlyTheGivensAnswer", kFromShownWidth, std::nullopt, "40", Verdict::Wrong,
                 Against::FromGivens, 3},
        // Where 2 % is more than a pixel: 80 ± 1.6 exactly, 80.004 ± 1.60008.
        EdgeCase{"ExactlyAtTwoPercentOfTheMadeFromValue", 80.004, 80.0, "78.4", Verdict::Right,
                 Against::MadeFrom, 2},
        EdgeCase{"JustBeyondTwoPercent", 80.004, 80.0, "78.39", Verdict::Wrong, Against::MadeFrom,
                 2},
        // 56.1 - 55 is a little more than the double nearest 1.1: typed at the edge, it counts.
        EdgeCase{"AtTheEdgeThroughBinaryRounding", 55.0, std::nullopt, "56.1", Verdict::Right,
                 Against::FromGivens, 2},
        EdgeCase{"AtTheEdgeThroughBinaryRoundingBelow", 55.0, std::nullopt, "53.9", Verdict::Right,
                 Against::FromGivens, 2}),
    [](const testing::TestParamInfo<EdgeCase>& param) { return param.param.name; });

// The problem itself: its answer is worked from the width it states, and the thickness it was
// made from counts too.
TEST(AnswerCheck, SeedsProblemCountsTheThicknessItWasMadeFrom) {
    const Problem p = GenerateProblems(1247, 1, ProblemOptions(Difficulty::Mixed, false)).front();
    ASSERT_EQ(p.Settings, (Setting{30, East, 43, West, 39}));
    ASSERT_EQ(p.Find, ProblemKind::TrueThickness);
    EXPECT_EQ(p.Given, 40.78);
    EXPECT_NEAR(*p.Answer, kFromShownWidth, 1e-12);
    EXPECT_EQ(p.MadeFrom, 39.0);
    EXPECT_EQ(CheckAnswer(p, "40").Result, Verdict::Right);
    EXPECT_EQ(CheckAnswer(p, "37.998").Result, Verdict::Wrong);
}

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

#include <gtest/gtest.h>

#include "TeachingPrinters.h"

#include <cmath>
#include "geometry/Direction.h"
#include "geometry/NumberText.h"
#include "teaching/PracticeRound.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

const ProblemOptions kOrdinary{Difficulty::Mixed, false, {}};

TEST(PracticeRound, FollowsTheSeedsProblemsOneByOne) {
    PracticeRound round(21, kOrdinary);
    const std::vector<Problem> expected = GenerateProblems(21, 4, kOrdinary);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(round.Number(), static_cast<int>(i) + 1);
        EXPECT_EQ(round.Current(), expected[i]);
        round.Next();
    }
    EXPECT_EQ(round.Seed(), 21u);
}

// Each problem counts once: by its first answer that can be judged, or by showing the
// solution first. Answers that cannot be judged count nothing.
TEST(PracticeRound, ScoresEachProblemOnceByItsFirstJudgedAnswer) {
    PracticeRound round(21, kOrdinary);
    const double answer = *round.Current().Answer;
    EXPECT_EQ(round.Check("").Note, CheckNote::Empty);
    EXPECT_EQ(round.Check("-3").Note, CheckNote::Negative);
    EXPECT_EQ(round.Counted(), 0);
    EXPECT_EQ(round.Check(std::to_string(answer * 2)).Result, Verdict::Wrong);
    EXPECT_EQ(round.Check(std::to_string(answer)).Result, Verdict::Right);  // too late
    EXPECT_EQ(round.Right(), 0);
    EXPECT_EQ(round.Counted(), 1);

    round.Next();
    EXPECT_FALSE(round.CurrentCounted());
    EXPECT_EQ(round.Check(std::to_string(*round.Current().Answer)).Result, Verdict::Right);
    round.RevealSolution();  // after the answer: no change
    EXPECT_EQ(round.Right(), 1);
    EXPECT_EQ(round.Counted(), 2);

    round.Next();
    round.RevealSolution();
    EXPECT_TRUE(round.SolutionRevealed());
    EXPECT_EQ(round.Check(std::to_string(*round.Current().Answer)).Result, Verdict::Right);
    EXPECT_EQ(round.Right(), 1);
    EXPECT_EQ(round.Counted(), 3);
}

// A prediction counts as a typed answer does: the first judged guess, the solution shown
// first not right; the record keeps the guess and its misses.
TEST(PracticeRound, CountsAPredictionByItsFirstGuess) {
    PracticeRound round(3, {Difficulty::Mixed, false, {}, ProblemKind::Predict}, 3);
    ASSERT_EQ(round.Current().Find, ProblemKind::Predict);
    EXPECT_FALSE(round.CheckPrediction(NAN, 10.0).has_value());
    EXPECT_EQ(round.Counted(), 0);
    const auto wrong = round.CheckPrediction(0.0, 1.0);
    ASSERT_TRUE(wrong.has_value());
    EXPECT_FALSE(wrong->Right);
    const double near = wrong->Truth.Near;
    const double far = wrong->Truth.Far;
    EXPECT_TRUE(round.CheckPrediction(far, near)->Right);  // judged, but too late
    EXPECT_EQ(round.Right(), 0);
    EXPECT_EQ(round.Counted(), 1);
    const ProblemRecord& first = round.Records().back();
    EXPECT_EQ(first.Result, Outcome::Wrong);
    EXPECT_EQ(first.Answer, "0.00 1.00");
    ASSERT_TRUE(first.Prediction.has_value());
    EXPECT_DOUBLE_EQ(first.Prediction->NearMiss, -near);
    EXPECT_DOUBLE_EQ(first.Prediction->GuessFar(), 1.0);

    round.Next();
    round.RevealSolution();
    EXPECT_TRUE(round.CheckPrediction(0.0, 0.0).has_value());  // judged, not counted
    EXPECT_EQ(round.Records().back().Result, Outcome::SolutionShown);
    EXPECT_FALSE(round.Records().back().Prediction.has_value());
    EXPECT_EQ(round.Right(), 0);
    EXPECT_EQ(round.Counted(), 2);
    const std::string csv = RoundCsv(3, round.Options(), 3, round.Records());
    EXPECT_NE(csv.find(",predict,"), std::string::npos);
    EXPECT_NE(csv.find(",0.00 1.00,wrong,"), std::string::npos);

    PracticeRound typed(3, kOrdinary);
    EXPECT_FALSE(typed.CheckPrediction(10.0, 20.0).has_value());
    EXPECT_EQ(typed.Counted(), 0);
}

TEST(PracticeRound, NoFiniteWidthIsRightOnlyForAParallelBed) {
    // Special cases asked for: find a parallel bed among the seed's problems.
    PracticeRound round(5, {Difficulty::Mixed, true, {}});
    int tried = 0;
    while (round.Current().Answer && tried++ < 200) {
        EXPECT_EQ(round.CheckNoFinite().Note, CheckNote::HasFiniteValue);
        round.Next();
    }
    ASSERT_FALSE(round.Current().Answer.has_value()) << "no parallel bed in 200 problems";
    const int right = round.Right();
    EXPECT_EQ(round.CheckNoFinite().Note, CheckNote::NoFiniteValueRight);
    EXPECT_EQ(round.Right(), right + 1);
}

}  // namespace
}  // namespace korvalen::teaching

namespace korvalen::teaching {
namespace {

// A round of three problems with scripted answers and a clock that the test moves: the
// record keeps the first judged answer and its time, and the round ends after the third.
TEST(PracticeRound, RoundWithAnEndRecordsEachProblemAsCsv) {
    double now = 100.0;
    PracticeRound round(4711, {Difficulty::Mixed, false, {}}, 3, [&now] { return now; });
    const std::vector<Problem> problems = GenerateProblems(4711, 3, {Difficulty::Mixed, false, {}});
    now += 12.5;
    round.Check("abc");  // not judged: no record yet
    now += 3.0;
    round.Check(" " + FormatTwoDecimals(*problems[0].Answer) + " ");
    now += 99.0;
    round.Check("1");  // too late to count
    round.Next();
    now += 40.25;
    round.Check("1,5", ',');  // wrong, and quoted in the file
    round.Next();
    now += 7.0;
    round.RevealSolution();
    EXPECT_FALSE(round.Over());
    round.Next();
    EXPECT_TRUE(round.Over());
    round.Next();  // nothing after the end
    ASSERT_EQ(round.Records().size(), 3u);
    EXPECT_EQ(round.Number(), 3);

    const auto row = [&problems](std::size_t i, const std::string& rest) {
        const Problem& p = problems[i];
        const Setting& s = p.Settings;
        return std::to_string(i + 1) + "," + std::string(FindKey(p.Find)) + "," +
               std::to_string(s.Slope) + "," + DirectionLetter(s.SlopeDirection) + "," +
               std::to_string(s.Dip) + "," + DirectionLetter(s.DipDirection) + "," +
               std::to_string(s.Thickness) + "," + FormatTwoDecimals(p.Given) + ",," + rest + "," +
               FormatTwoDecimals(*p.Answer);
    };
    const std::string expected =
        "seed,difficulty,kind,special cases,problems,right\n"
        "4711,mixed,mixed,no,3,1\n\n"
        "problem,kind,slope,slope direction,dip,dip direction,thickness,given,also given,answer "
        "given,result,expected,seconds\n" +
        row(0, FormatTwoDecimals(*problems[0].Answer) + ",right") + ",15.5\n" +
        row(1, "\"1,5\",wrong") + ",40.3\n" + row(2, ",solution-shown") + ",7.0\n";
    EXPECT_EQ(RoundCsv(round.Seed(), round.Options(), round.Length(), round.Records()), expected);
}

// A horizontal bed has no dip direction: its row leaves the field empty.
TEST(RoundRecord, AHorizontalBedHasNoDipDirection) {
    ProblemRecord record;
    record.Number = 1;
    record.Asked.Settings = {20, East, 0, West, 50};
    record.Asked.Given = 50.0;
    record.Asked.Answer = 146.19;
    const std::string csv = RoundCsv(3, {Difficulty::Mixed, true, {}}, 1, {record});
    EXPECT_NE(csv.find("\n1,width,20,R,0,,50,50.00,,"), std::string::npos) << csv;
    record.Asked.Settings.Dip = 1;
    EXPECT_NE(
        RoundCsv(3, {Difficulty::Mixed, true, {}}, 1, {record}).find("\n1,width,20,R,1,L,50,"),
        std::string::npos);
}

// The record's expected value is the one the answer was judged against, with the decimals
// that decide the verdict: seed 1247's first problem was made from t = 39 and states a width
// whose answer is 38.998.
TEST(RoundRecord, ExpectedIsWhatTheAnswerWasJudgedAgainst) {
    const auto rowOf = [](const char* answer) {
        PracticeRound round(1247, kOrdinary, 1, [] { return 0.0; });
        round.Check(answer);
        const std::string csv =
            RoundCsv(round.Seed(), round.Options(), round.Length(), round.Records());
        return csv.substr(csv.rfind("\n1,") + 1);
    };
    EXPECT_EQ(rowOf("40"), "1,thickness,30,R,43,L,39,40.78,,40,right,39.00,0.0\n");
    EXPECT_EQ(rowOf("37.998"), "1,thickness,30,R,43,L,39,40.78,,37.998,wrong,38.9981,0.0\n");
}

}  // namespace
}  // namespace korvalen::teaching

#include <gtest/gtest.h>

#include "TeachingPrinters.h"
#include "teaching/PracticeRound.h"

namespace korvalen::teaching {
namespace {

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

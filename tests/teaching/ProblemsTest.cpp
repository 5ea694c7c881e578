#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "TeachingPrinters.h"
#include "geometry/Direction.h"
#include "teaching/Problems.h"

namespace korvalen::teaching {
namespace {

using enum Direction;

TEST(PortableRandom, FollowsTheStandardEngineAndStaysInRange) {
    // The standard fixes mt19937's first output for seed 5489: 3499211612.
    PortableRandom full(5489);
    // The range holds 2^32 values, as many as the engine can return, so the raw output is only
    // shifted by INT32_MIN: 3499211612 - 2147483648 = 1351727964. Both literals are too large for
    // a 32-bit int and the subtraction is done in a wider type.
    EXPECT_EQ(full.Between(INT32_MIN, INT32_MAX), 3499211612 - 2147483648);
    PortableRandom small(11);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = small.Between(-2, 3);
        EXPECT_GE(value, -2);
        EXPECT_LE(value, 3);
        seen.insert(value);
    }
    // Both ends of the range count: -2, -1, 0, 1, 2 and 3 make six values. The bounds checks alone
    // would also pass for a draw that never reached an end.
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ProblemGenerator, SameSeedSameProblemsAnotherSeedOthers) {
    const ProblemOptions options{Difficulty::Mixed, true, {}};
    EXPECT_EQ(GenerateProblems(7, 30, options), GenerateProblems(7, 30, options));
    EXPECT_NE(GenerateProblems(7, 30, options), GenerateProblems(8, 30, options));
    // One generator gives the same sequence as a list made at once.
    ProblemGenerator generator(7, options);
    const std::vector<Problem> listed = GenerateProblems(7, 3, options);
    // Next is called once per listed problem and in the same order, because each call moves the
    // generator on.
    for (const Problem& p : listed) {
        EXPECT_EQ(generator.Next(), p);
    }
}

// The draws are fixed by the documented algorithm, so these hold on every platform.
TEST(ProblemGenerator, FirstProblemsOfASeedArePinned) {
    const std::vector<Problem> level = GenerateProblems(1, 2, {Difficulty::LevelGround, false, {}});
    EXPECT_EQ(level[0].Settings, (Setting{0, East, 77, East, 78}));
    EXPECT_EQ(level[1].Settings, (Setting{0, East, 55, East, 60}));
    const std::vector<Problem> opposite =
        GenerateProblems(1, 2, {Difficulty::OppositeDirections, false, {}});
    EXPECT_EQ(opposite[0].Settings, (Setting{28, East, 77, West, 78}));
    EXPECT_EQ(opposite[1].Settings, (Setting{16, East, 55, West, 60}));
    EXPECT_EQ(level[0].Find, ProblemKind::TrueThickness);
    EXPECT_EQ(level[0].Given, 80.05);
    EXPECT_EQ(level[1].Find, ProblemKind::OutcropWidth);
    EXPECT_EQ(level[1].Given, 60.0);
    EXPECT_EQ(opposite[0].Given, 80.75);
}

struct DifficultyCase {
    const char* name;
    Difficulty level;
    std::set<RelationKind> relations;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// struct's raw bytes.
void PrintTo(const DifficultyCase& c, std::ostream* os) {
    *os << c.name;
}

class Difficulties : public testing::TestWithParam<DifficultyCase> {};

TEST_P(Difficulties, OrdinaryProblemsFitHaveFiniteAnswersAndTheRelationAsked) {
    const DifficultyCase& c = GetParam();
    std::set<RelationKind> seen;
    std::set<ProblemKind> asked;
    for (const Problem& p : GenerateProblems(3, 60, {c.level, false, {}})) {
        SCOPED_TRACE(testing::PrintToString(p));
        seen.insert(p.Relation);
        asked.insert(p.Find);
        const Explanation e = Explain(p.Settings);
        EXPECT_EQ(p.Relation, e.Relation);
        EXPECT_TRUE(p.SpecialCases.empty());
        EXPECT_TRUE(e.SpecialCases.empty());
        // The thickness branch below dereferences the answer, so an empty one has to end the test
        // here.
        ASSERT_TRUE(p.Answer.has_value());
        if (p.Find == ProblemKind::OutcropWidth) {
            EXPECT_EQ(p.Given, p.Settings.Thickness);
            EXPECT_EQ(p.Answer, e.TheoreticalWidth);
        } else {
            // The given width is rounded to two decimals, so it is off by at most 0.005. Thickness
            // is width times a sine, which cannot enlarge that error, and 0.01 leaves room for it.
            EXPECT_EQ(p.Given, std::round(*e.TheoreticalWidth * 100) / 100);
            EXPECT_NEAR(*p.Answer, p.Settings.Thickness, 0.01);
        }
    }
    // Set equality works both ways: no relation outside the level's list may turn up, and each
    // listed one has to appear among the 60 problems.
    EXPECT_EQ(seen, c.relations);
    // With no kind asked for, the sample has to contain both a width problem and a thickness
    // problem.
    EXPECT_EQ(asked.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Difficulties,
    testing::Values(
        DifficultyCase{"LevelGround", Difficulty::LevelGround, {RelationKind::Level}},
        DifficultyCase{"SameDirection", Difficulty::SameDirection, {RelationKind::Same}},
        DifficultyCase{
            "OppositeDirections", Difficulty::OppositeDirections, {RelationKind::Opposite}},
        DifficultyCase{"Mixed",
                       Difficulty::Mixed,
                       {RelationKind::Level, RelationKind::Same, RelationKind::Opposite}}),
    [](const testing::TestParamInfo<DifficultyCase>& param) { return param.param.name; });

TEST(ProblemGenerator, SpecialCasesComeOnlyWhenAskedForAndParallelBedsAskTheWidth) {
    std::set<SpecialCase> seen;
    int special = 0;
    const std::vector<Problem> problems = GenerateProblems(5, 200, {Difficulty::Mixed, true, {}});
    for (const Problem& p : problems) {
        SCOPED_TRACE(testing::PrintToString(p));
        EXPECT_EQ(p.SpecialCases, Explain(p.Settings).SpecialCases);
        // A problem can carry several special cases at once. It counts once here, while the set
        // below collects each case it has.
        special += p.SpecialCases.empty() ? 0 : 1;
        seen.insert(p.SpecialCases.begin(), p.SpecialCases.end());
        // Only a bed parallel to the ground may lack an answer, since its width is not finite.
        // Such a width could not be given either, so the unknown has to be the width itself.
        if (!p.Answer) {
            EXPECT_EQ(p.Find, ProblemKind::OutcropWidth);
            EXPECT_TRUE(Explain(p.Settings).Has(SpecialCase::Parallel));
        }
    }
    // About one in four is special.
    EXPECT_GT(special, 25);
    EXPECT_LT(special, 80);
    EXPECT_EQ(seen, (std::set<SpecialCase>{SpecialCase::Parallel, SpecialCase::BeyondBlock,
                                           SpecialCase::Vertical, SpecialCase::Horizontal,
                                           SpecialCase::Cliff}));
}

struct FindCase {
    const char* name;
    ProblemKind find;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedUnknown : public testing::TestWithParam<FindCase> {};

// A teacher who asks only for widths or only for thicknesses gets the seed's settings all the
// same, and every problem has an answer to find.
TEST_P(FixedUnknown, KeepsTheSeedsSettingsAndAlwaysHasAnAnswer) {
    const ProblemKind find = GetParam().find;
    const std::vector<Problem> mixed = GenerateProblems(9, 40, {Difficulty::Mixed, false, {}});
    // The fourth option fixes the kind of unknown; the list above leaves it unset. Everything
    // else, the seed included, is equal.
    const std::vector<Problem> fixed =
        GenerateProblems(9, 40, {Difficulty::Mixed, false, {}, find});
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        SCOPED_TRACE(testing::PrintToString(fixed[i]));
        EXPECT_EQ(fixed[i].Settings, mixed[i].Settings);
        EXPECT_EQ(fixed[i].Find, find);
        ASSERT_TRUE(fixed[i].Answer.has_value());
        // Where the free choice happened to fall on the fixed kind, the whole problem has to
        // match, not just its settings.
        if (fixed[i].Find == mixed[i].Find) {
            EXPECT_EQ(fixed[i], mixed[i]);
        }
    }
    // Special cases too, but never the parallel bed when the thickness is asked for.
    int special = 0;
    for (const Problem& p : GenerateProblems(5, 200, {Difficulty::Mixed, true, {}, find})) {
        SCOPED_TRACE(testing::PrintToString(p));
        special += p.SpecialCases.empty() ? 0 : 1;
        // A kind that needs a finite width must have an answer even with special cases switched
        // on. For the others a parallel bed may leave the answer empty, so only the kind is
        // checked.
        if (KindRow(find).NeedsFiniteWidth) {
            EXPECT_EQ(p.Find, find);
            EXPECT_TRUE(p.Answer.has_value());
        } else {
            EXPECT_EQ(p.Find, find);
        }
    }
    EXPECT_GT(special, 25);
}

INSTANTIATE_TEST_SUITE_P(Asked, FixedUnknown,
                         testing::Values(FindCase{"Width", ProblemKind::OutcropWidth},
                                         FindCase{"Thickness", ProblemKind::TrueThickness},
                                         FindCase{"MapThickness", ProblemKind::ThicknessFromMap},
                                         FindCase{"MapWidth", ProblemKind::MapWidth}),
                         [](const testing::TestParamInfo<FindCase>& param) {
                             return param.param.name;
                         });

TEST(ProblemKeys, NameEveryChoiceAndReadThemBack) {
    for (const Difficulty level : {Difficulty::LevelGround, Difficulty::SameDirection,
                                   Difficulty::OppositeDirections, Difficulty::Mixed}) {
        EXPECT_EQ(DifficultyFromKey(DifficultyKey(level)), level);
    }
    EXPECT_EQ(DifficultyKey(Difficulty::OppositeDirections), "opposite");
    EXPECT_EQ(DifficultyFromKey("Level"), std::nullopt);
    using Read = std::optional<std::optional<ProblemKind>>;
    // Read is an optional inside an optional: the outer one tells whether the key was understood,
    // the inner one which kind it fixes.
    EXPECT_EQ(FindFromKey("width"), Read(ProblemKind::OutcropWidth));
    EXPECT_EQ(FindFromKey("thickness"), Read(ProblemKind::TrueThickness));
    EXPECT_EQ(FindFromKey("map-thickness"), Read(ProblemKind::ThicknessFromMap));
    EXPECT_EQ(FindFromKey("map-width"), Read(ProblemKind::MapWidth));
    for (const ProblemKindRow& row : ProblemKindTable()) {
        EXPECT_EQ(FindFromKey(FindKey(row.Kind)), Read(row.Kind));
        // Comparing addresses shows that KindRow refers to the table's own row and not to a copy.
        EXPECT_EQ(&KindRow(row.Kind), &row);
    }
    // std::in_place makes an outer optional that holds an empty inner one: a known key that fixes
    // no kind. Read() is empty on the outside, meaning the key was not understood.
    EXPECT_EQ(FindFromKey("mixed"), Read(std::in_place));
    EXPECT_EQ(FindFromKey(""), Read());
}

}  // namespace
}  // namespace korvalen::teaching

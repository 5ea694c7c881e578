#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "sheets/DiagramTexts.h"
#include "sheets/MapProblemTexts.h"
#include "sheets/TeachingTexts.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "teaching/RoundRecord.h"

namespace korvalen {
namespace {

using enum Direction;

using teaching::Explain;

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The numbers land in the right places of each sentence, with their own symbols.
TEST(TeachingTexts, FormulasCarryTheSettingsNumbers) {
    const teaching::Explanation gentle = Explain({40, East, 10, East, 50});
    EXPECT_EQ(RelationFormulaText(gentle), Utf8("Same direction: t = w · |sin(δ − α)|"));
    EXPECT_EQ(TheoreticalWidthText(gentle),
              Utf8("w = t / |sin(δ − α)| = 50 / |sin(10° − 40°)| = 100.00"));

    const teaching::Explanation beyond = Explain({0, East, 3, East, 50});
    const QString shown = NumberText(beyond.MeasuredWidth);
    EXPECT_EQ(MapWidthText(beyond), Utf8("Map width h = w · cos α = %1 · cos 0° = %1").arg(shown));
    EXPECT_EQ(
        MeasuredWidthText(beyond),
        Utf8("Measured on the diagram: %1 (the part on the block; full width 955.37)").arg(shown));
    EXPECT_EQ(SpecialCaseTexts(beyond),
              QStringList{Utf8("The outcrop reaches past the block: the width shown (%1) is "
                               "only the part on the block; the full width is 955.37.")
                              .arg(shown)});

    const teaching::Explanation negative = Explain({0, East, 45, East, -50});
    EXPECT_EQ(TheoreticalWidthText(negative), Utf8("w = |t| / sin δ = 50 / sin 45° = 70.71"));
    EXPECT_EQ(VerticalThicknessText(negative),
              Utf8("Vertical thickness v = |t| / cos δ = 50 / cos 45° = 70.71"));
    EXPECT_EQ(MeasuredWidthText(negative),
              Utf8("Measured on the diagram: 70.00 (whole-pixel construction: −0.71)"));
    EXPECT_TRUE(SpecialCaseTexts(negative).front().contains(QStringLiteral("50 thick")));

    const teaching::Explanation cliff = Explain({90, West, 90, East, 50});
    EXPECT_EQ(TheoreticalWidthText(cliff),
              Utf8("w = t / sin(δ + α) = 50 / sin(90° + 90°): sin 180° = 0, no finite width"));
    EXPECT_EQ(SpecialCaseTexts(cliff).size(), 3);
}

TEST(TeachingTexts, ProblemsAndVerdicts) {
    teaching::Problem p;
    p.Settings = {20, West, 45, East, 50};
    p.Find = teaching::ProblemKind::TrueThickness;
    p.Given = 55.17;
    p.Answer = 50.0;
    EXPECT_EQ(ProblemText(p),
              Utf8("Ground slope α = 20° towards the left (west), dip δ = 45° towards the right "
                   "(east), outcrop width w = 55.17. Find the true thickness t."));

    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "49.2"), QStringLiteral("49.2")),
              QStringLiteral("Right: 49.20 lies within 1.00 of 50.00."));
    EXPECT_EQ(
        CheckMessage(teaching::CheckAnswer(p, "53"), QStringLiteral("53")),
        QStringLiteral("Wrong: 53.00 is 3.00 away from 50.00; an answer counts within 1.00."));
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "5O"), QStringLiteral(" 5O ")),
              QStringLiteral("'5O' is not a number."));
    EXPECT_TRUE(ToleranceText().contains(QStringLiteral("1 pixel or 2 %")));
}

// The map kinds state their settings as the other kinds do, with the symbols and no capital
// in mid-sentence.
TEST(TeachingTexts, MapKindsUseTheNotationOfTheOtherKinds) {
    teaching::Problem fromMap;
    fromMap.Settings = {5, West, 64, East, 42};
    fromMap.Find = teaching::ProblemKind::ThicknessFromMap;
    fromMap.Given = 119.09;
    fromMap.AlsoGiven = 80.33;
    EXPECT_EQ(ProblemText(fromMap),
              Utf8("Ground slope α = 5° towards the left (west), dip δ = 64° towards the right "
                   "(east). On the map the outcrop is h = 119.09 wide, and its contacts lie "
                   "Δz = 80.33 apart in height. Find the true thickness t."));

    teaching::Problem toMap;
    toMap.Settings = {20, East, 50, East, 50};
    toMap.Find = teaching::ProblemKind::MapWidth;
    toMap.Given = 50.0;
    toMap.Answer = 93.97;
    EXPECT_EQ(ProblemText(toMap),
              Utf8("Ground slope α = 20° towards the right (east), dip δ = 50° towards the right "
                   "(east), true thickness t = 50. Find the width h of the outcrop on the map."));
    EXPECT_EQ(MapSolutionTexts(toMap, Explain(toMap.Settings)).value(0),
              Utf8("Same direction: t = w · sin(δ − α); map width h = w · cos α"));

    // Every kind's statement and worked solution, over problems of every relation and the
    // special cases: a comma or a semicolon is never followed by a capital.
    const QRegularExpression capitalInside(QStringLiteral("[,;] [A-Z]"));
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        for (const teaching::Problem& p : teaching::GenerateProblems(
                 11, 40,
                 teaching::ProblemOptions(teaching::Difficulty::Mixed, true, {}, row.Kind))) {
            const QStringList lines =
                QStringList{ProblemText(p)} + WorkedSolutionTexts(p, Explain(p.Settings));
            for (const QString& line : lines) {
                EXPECT_FALSE(line.contains(capitalInside)) << line.toStdString();
            }
            EXPECT_TRUE(lines.front().startsWith(Utf8("Ground slope α = ")))
                << lines.front().toStdString();
        }
    }
}

// What is said of a setting that does not hang on the measurement: the explanation's lines,
// every kind's statement, solution and answer, and the printed line.
QStringList SaidOf(const teaching::Setting& s) {
    const teaching::Explanation e = Explain(s);
    QStringList said{SlopeSettingText(s),      DipSettingText(s),      RelationKindText(e),
                     ViewSideText(s),          RelationFormulaText(e), TheoreticalWidthText(e),
                     VerticalThicknessText(e), MapFormulaText(e),      MapFormAgreementText(e)};
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        teaching::Problem p;
        p.Settings = s;
        p.Find = row.Kind;
        p.Given = teaching::StatedValue(s, row.Given).value_or(0.0);
        if (row.AlsoGiven) {
            p.AlsoGiven = teaching::StatedValue(s, *row.AlsoGiven).value_or(0.0);
        }
        p.Answer = teaching::KindAnswer(p, e);
        said << ProblemText(p) << SolutionText(p, e) << AnswerText(p);
        if (row.MapForm) {
            said << MapSolutionTexts(p, e);
        }
    }
    DiagramState state;
    state.SlopeAngle = s.Slope;
    state.SlopeDirection = s.SlopeDirection;
    state.DipAngle = s.Dip;
    state.DipDirection = s.DipDirection;
    state.TrueThickness = s.Thickness;
    state.OutcropWidth = 100.0;
    said << DrawingSummaryText(state);
    return said;
}

// A horizontal bed has no dip direction: nothing said of it changes with the direction the
// setting holds, on level ground, on gentle and steep slopes either way, and on a cliff.
TEST(TeachingTexts, AHorizontalBedIsDescribedWithoutADipDirection) {
    for (const std::int32_t slope : {0, 10, 26, 27, 60, 90}) {
        for (const Direction slopeDirection : {West, East}) {
            const teaching::Setting west{slope, slopeDirection, 0, West, 50};
            const teaching::Setting east{slope, slopeDirection, 0, East, 50};
            SCOPED_TRACE(testing::Message() << "slope " << slope << DirectionLetter(slopeDirection));
            EXPECT_EQ(SaidOf(west), SaidOf(east));
        }
    }
    const teaching::Explanation horizontal = Explain({20, West, 0, East, 50});
    EXPECT_EQ(RelationKindText(horizontal), Utf8("A horizontal bed: no dip direction"));
    EXPECT_EQ(RelationFormulaText(horizontal), Utf8("Horizontal bed: t = w · sin α"));
    // 50 / sin 20°.
    EXPECT_EQ(TheoreticalWidthText(horizontal), Utf8("w = t / sin α = 50 / sin 20° = 146.19"));
    EXPECT_EQ(MapFormulaText(horizontal),
              Utf8("Map form, horizontal bed: t = h · sin δ + Δz · cos δ"));
    // A dipping bed keeps its direction.
    EXPECT_NE(SaidOf({20, West, 1, West, 50}), SaidOf({20, West, 1, East, 50}));
}

struct ViewCase {
    const char* name;
    std::int32_t slope;
    Direction slopeDirection;
    bool fromWest;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class ViewSide : public testing::TestWithParam<ViewCase> {};

// The explanation says from which side the block is seen, both ways; the statements and the
// printed line name only the view from the west, the usual one being from the east.
TEST_P(ViewSide, IsSaidWhereTheBlockIsSeenFromTheWest) {
    const ViewCase& c = GetParam();
    const teaching::Setting s{c.slope, c.slopeDirection, 45, East, 50};
    EXPECT_EQ(ViewSideText(s),
              c.fromWest ? Utf8("Block seen from the west (the ground slopes west by 27° or more)")
                         : Utf8("Block seen from the east"));
    teaching::Problem p;
    p.Settings = s;
    p.Given = 50.0;
    const QString west = QStringLiteral(" The block is seen from the west.");
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        p.Find = row.Kind;
        EXPECT_EQ(ProblemText(p).endsWith(west), c.fromWest) << row.Key;
        EXPECT_EQ(ProblemText(p).count(QStringLiteral("seen from")), c.fromWest ? 1 : 0);
    }
    DiagramState state;
    state.SlopeAngle = c.slope;
    state.SlopeDirection = c.slopeDirection;
    EXPECT_EQ(DrawingSummaryText(state).endsWith(QStringLiteral(", block seen from the west")),
              c.fromWest);
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, ViewSide,
    testing::Values(ViewCase{"Level", 0, West, false}, ViewCase{"WestJustBelow", 26, West, false},
                    ViewCase{"WestFromWhere", 27, West, true},
                    ViewCase{"WestCliff", 90, West, true}, ViewCase{"EastSteep", 60, East, false},
                    ViewCase{"EastCliff", 90, East, false}),
    [](const testing::TestParamInfo<ViewCase>& param) { return std::string(param.param.name); });

// The first problem of seed 1247 (mixed): made from t = 39, stating w = 40.78, whose answer
// worked from that width is 38.998.
teaching::Problem SeedsThicknessProblem() {
    return teaching::GenerateProblems(1247, 1,
                                      teaching::ProblemOptions(teaching::Difficulty::Mixed, false))
        .front();
}

TEST(TeachingTexts, VerdictsShowTheDecimalsThatDecideThem) {
    const teaching::Problem p = SeedsThicknessProblem();
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "40"), QStringLiteral("40")),
              QStringLiteral("Right: 40.00 lies within 1.00 of 39.00."));
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "37.998"), QStringLiteral("37.998")),
              QStringLiteral(
                  "Wrong: 37.9980 is 1.0001 away from 38.9981; an answer counts within 1.0000."));
    teaching::Problem fromGivensOnly = p;
    fromGivensOnly.MadeFrom.reset();
    EXPECT_EQ(
        CheckMessage(teaching::CheckAnswer(fromGivensOnly, "40"), QStringLiteral("40")),
        QStringLiteral("Wrong: 40.000 is 1.002 away from 38.998; an answer counts within 1.000."));

    // The round's record gives the value the answer was judged against, in the same way.
    teaching::ProblemRecord record;
    record.Asked = p;
    record.Result = teaching::Outcome::Wrong;
    record.Check = teaching::CheckAnswer(p, "37.998");
    EXPECT_EQ(RecordedAnswerText(record), QStringLiteral("t = 38.9981"));
    record.Result = teaching::Outcome::NotAnswered;
    EXPECT_EQ(RecordedAnswerText(record), QStringLiteral("t = 39.00"));
}

// The numbers a verdict shows, as whole counts of their last decimal.
struct ShownVerdict {
    bool right = false;
    long long typed = 0;
    long long away = -1;  // only a wrong verdict says how far
    long long expected = 0;
    long long tolerance = 0;
};

std::optional<ShownVerdict> ReadVerdict(const QString& message) {
    static const QRegularExpression rightForm(
        QStringLiteral("^Right: ([0-9.]+) lies within ([0-9.]+) of ([0-9.]+)\\.$"));
    static const QRegularExpression wrongForm(
        QStringLiteral("^Wrong: ([0-9.]+) is ([0-9.]+) away from ([0-9.]+); an answer counts "
                       "within ([0-9.]+)\\.$"));
    const auto units = [](const QString& number) {
        return QString(number).remove(QLatin1Char('.')).toLongLong();
    };
    if (const auto m = rightForm.match(message); m.hasMatch()) {
        return ShownVerdict{true, units(m.captured(1)), -1, units(m.captured(3)),
                            units(m.captured(2))};
    }
    if (const auto m = wrongForm.match(message); m.hasMatch()) {
        return ShownVerdict{false, units(m.captured(1)), units(m.captured(2)), units(m.captured(3)),
                            units(m.captured(4))};
    }
    return std::nullopt;
}

// Across both edges of the tolerance, in steps finer than a student types, the numbers of a
// verdict never say otherwise than the verdict: a right answer, as shown, lies within the
// tolerance as shown of the value shown; a wrong one lies beyond it, and by the distance it
// states.
TEST(TeachingTexts, AVerdictsNumbersNeverContradictIt) {
    const teaching::Problem p = SeedsThicknessProblem();
    for (int step = -2100; step <= 2100; ++step) {
        const double typed = 39.0 + step * 0.001 + (step % 7) * 0.00003;
        if (typed < 0.0) {
            continue;
        }
        const std::string text = std::to_string(typed);
        const teaching::AnswerCheck check = teaching::CheckAnswer(p, text);
        const QString message = CheckMessage(check, QString::fromStdString(text));
        const std::optional<ShownVerdict> shown = ReadVerdict(message);
        ASSERT_TRUE(shown.has_value()) << message.toStdString();
        EXPECT_EQ(shown->right, check.Result == teaching::Verdict::Right) << text;
        const long long apart = std::llabs(shown->typed - shown->expected);
        if (shown->right) {
            EXPECT_LE(apart, shown->tolerance) << message.toStdString();
        } else {
            EXPECT_GT(apart, shown->tolerance) << message.toStdString();
            EXPECT_GT(shown->away, shown->tolerance) << message.toStdString();
            EXPECT_LE(std::llabs(shown->away - apart), 1) << message.toStdString();
        }
        // Right exactly when within 1 of 39 or of the answer from the shown width.
        const double answer = 40.78 * std::sin(73.0 * M_PI / 180.0);
        const bool expectRight =
            std::fabs(typed - 39.0) <= 1.0 + 1e-9 || std::fabs(typed - answer) <= 1.0 + 1e-9;
        EXPECT_EQ(check.Result == teaching::Verdict::Right, expectRight) << text;
    }
}

}  // namespace
}  // namespace korvalen

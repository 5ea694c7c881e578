// The words of the problems on a turned strike, with their numbers, for one bed worked by hand:
// slope 20° east, dip 40° towards 120°, t = 50. The strike is 030°, at β = 60° to the front
// edge; tan δa = tan 40° · sin 60° gives 36.01° on the front face, tan 40° · cos 60° 22.76° on
// the side face; along the front edge (cos 20°, 0, −sin 20°) · (sin 120° sin 40°, cos 120° sin
// 40°, cos 40°) = 0.2611, so w = 50 / 0.2611 = 191.50.
#include <gtest/gtest.h>

#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/ProblemFigure.h"
#include "sheets/TeachingTexts.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "words/ProblemLabels.h"

namespace korvalen {
namespace {

using enum Direction;
using teaching::ProblemKind;

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// A problem of the kind on the hand-worked bed, as the generator states it.
teaching::Problem HandWorked(ProblemKind kind) {
    teaching::Problem p;
    p.Settings = WithDipAzimuth({20, East, 40, East, 50}, 120);
    p.Find = kind;
    const teaching::ProblemKindRow& row = teaching::KindRow(kind);
    p.Given = teaching::StatedValue(p.Settings, row.Given).value_or(0.0);
    if (row.AlsoGiven) {
        p.AlsoGiven = teaching::StatedValue(p.Settings, *row.AlsoGiven).value_or(0.0);
    }
    p.Answer = teaching::KindAnswer(p, teaching::Explain(p.Settings));
    p.MadeFrom = teaching::ExactValue(p.Settings, row.Asked);
    return p;
}

struct TextCase {
    const char* name;
    ProblemKind kind;
    const char* statement;
    std::vector<const char*> solution;
    std::vector<const char*> legend;
    const char* widthTag;  // what the outcrop-width tag shows
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class TurnedProblemTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(TurnedProblemTexts, StateGivensAndWorkTheAnswerWithTheNumbers) {
    const TextCase& c = GetParam();
    const teaching::Problem p = HandWorked(c.kind);
    EXPECT_EQ(ProblemText(p), Utf8(c.statement));
    QStringList solution;
    for (const char* line : c.solution) {
        solution << Utf8(line);
    }
    EXPECT_EQ(WorkedSolutionTexts(p, teaching::Explain(p.Settings)).mid(0, solution.size()),
              solution);
    QStringList legend{Utf8("Ground slope 20° towards the right (east)")};
    for (const char* line : c.legend) {
        legend << Utf8(line);
    }
    EXPECT_EQ(ProblemLegend(p), legend);
    EXPECT_EQ(ProblemValueShown(p, true), Utf8(c.widthTag));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TurnedProblemTexts,
    ::testing::Values(
        TextCase{"ApparentDip",
                 ProblemKind::ApparentDip,
                 "Ground slope α = 20° towards the right (east), strike 030° by the right-hand "
                 "rule, true dip δ = 40° (strike/dip 030/40). Find the apparent dip δa of the "
                 "bed's trace on the front face, which runs west–east.",
                 {"tan δa = tan δ · sin β, β the angle between the strike and the face",
                  "Strike 030° by the right-hand rule (strike/dip 030/40)",
                  "The front edge makes β = 60° with the strike",
                  "δa = arctan(tan 40° · sin 60°) = 36.01°", "Answer: δa = 36.01°",
                  "On the front face the trace dips 36.01° down to the east."},
                 {"Strike/dip 030/40 (right-hand rule)", "Front face: AD ?"},
                 ""},
        TextCase{"TrueDip",
                 ProblemKind::TrueDip,
                 "Ground slope α = 20° towards the right (east). On the front face, which runs "
                 "west–east, the bed's trace dips 36.01° down to the east; on the side face, "
                 "which runs south–north, it dips 22.76° down to the south. Find the true dip δ.",
                 {"tan δ = √(tan² δa front + tan² δa side): the two faces are vertical sections "
                  "at right angles",
                  "δ = arctan √(tan² 36.01° + tan² 22.76°) = 40.00°",
                  "The bed dips towards 120°, between the ends of the faces that the traces go "
                  "down to.",
                  "Answer: δ = 40.00°"},
                 {"Front face: AD 36.01° down to the east",
                  "Side face: AD 22.76° down to the south", "Dip ?"},
                 ""},
        TextCase{"ObliqueThickness",
                 ProblemKind::ObliqueThickness,
                 "Ground slope α = 20° towards the right (east), dip δ = 40° towards 120°. Along "
                 "the front edge the outcrop is w = 191.50 wide. Find the true thickness t.",
                 {"Strike 030° by the right-hand rule (strike/dip 030/40)",
                  "The front edge makes β = 60° with the strike",
                  "Along the front edge: t = w · |sin δ · cos α · sin β − cos δ · sin α|",
                  "t = 191.50 · |sin 40° · cos 20° · sin 60° − cos 40° · sin 20°| = 50.00",
                  "Answer: t = 50.00"},
                 {"Dip 40° towards 120°"},
                 "191.50"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The verdict on an angle names degrees and the angle's tolerance; a negative angle is refused
// as a dip; the key of a round of angles says how angles are judged.
TEST(TurnedProblemTexts, AngleVerdictsAreInDegrees) {
    const teaching::Problem p = HandWorked(ProblemKind::ApparentDip);
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "36.9"), QStringLiteral("36.9")),
              Utf8("Right: 36.90° lies within 1.00° of 36.01°."));
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "37.2"), QStringLiteral("37.2")),
              Utf8("Wrong: 37.20° is 1.19° away from 36.01°; an answer counts within 1.00°."));
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "-36"), QStringLiteral("-36")),
              Utf8("Dips are not negative."));
    EXPECT_EQ(ToleranceText(ProblemKind::TrueDip),
              Utf8("An angle counts as right when it lies within 1° of the expected value."));
    EXPECT_EQ(ToleranceText(ProblemKind::ObliqueThickness), ToleranceText());
    // A thickness is a length, judged as every length is.
    const teaching::Problem t = HandWorked(ProblemKind::ObliqueThickness);
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(t, "50.9"), QStringLiteral("50.9")),
              Utf8("Right: 50.90 lies within 1.00 of 50.00."));
}

// The problem's figure is drawn at its dip azimuth, not as the strike running into the block.
TEST(TurnedProblemTexts, TheFigureShowsTheTurnedStrike) {
    const teaching::Problem p = HandWorked(ProblemKind::ObliqueThickness);
    teaching::Problem straight = p;
    straight.Settings.DipAzimuth.reset();
    EXPECT_NE(DrawProblemFigure(p), DrawProblemFigure(straight));
}

// The figure asks what the problem asks: "AD ?" on the front face for its apparent dip, "?"
// beside the strike symbol for the true dip; otherwise the bed's own.
TEST(TurnedProblemTexts, TheFigureAsksWhatTheProblemAsks) {
    const auto labels = [](ProblemKind kind) {
        return words::ProblemLabelsOf(InterfaceTextLanguage(), HandWorked(kind));
    };
    EXPECT_EQ(labels(ProblemKind::ApparentDip).DipTag, "AD ?");
    EXPECT_EQ(labels(ProblemKind::ApparentDip).SymbolDip, "");
    EXPECT_EQ(labels(ProblemKind::TrueDip).DipTag, "");
    EXPECT_EQ(labels(ProblemKind::TrueDip).SymbolDip, "?");
    EXPECT_EQ(labels(ProblemKind::ObliqueThickness).DipTag, "");
    EXPECT_EQ(labels(ProblemKind::ObliqueThickness).SymbolDip, "");
}

}  // namespace
}  // namespace korvalen

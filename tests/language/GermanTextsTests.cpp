// The sentences and value texts that the windows build from numbers, in every translated
// language, and German's own numbers and words.
#include <gtest/gtest.h>
#include <QImage>
#include <QPrinter>
#include <functional>
#include <ostream>
#include <set>

#include "LanguageFixture.h"
#include "files/DrawingFile.h"
#include "geometry/Direction.h"
#include "sheets/DiagramTexts.h"
#include "sheets/TeachingTexts.h"
#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "ui/DrawingPrint.h"

namespace korvalen::testing {
namespace {

using enum Direction;

using teaching::Explain;
using teaching::SpecialCase;

// Builds the texts of one case, each under a name.
using TextBuilder = std::function<ShownTexts()>;

// The texts in English and in each translated language, and every translated one that stayed
// English, named with its language.
QStringList UntranslatedTexts(const TextBuilder& build) {
    UseLanguage(Language::English);
    const ShownTexts english = build();
    EXPECT_FALSE(english.empty());
    QStringList untranslated;
    for (const Language language : kLanguages) {
        if (language == Language::English) {
            continue;
        }
        UseLanguage(language);
        const ShownTexts translated = build();
        for (const QString& found : Untranslated(english, translated)) {
            if (!SameAsEnglish(language).contains(found.section(QStringLiteral(": "), -1))) {
                untranslated << QString::fromLatin1(LanguageName(language)) + QLatin1Char(' ') +
                                    found;
            }
        }
    }
    UseLanguage(Language::English);
    return untranslated;
}

// In kSettings the setting is filled by position: slope angle and direction, dip angle and
// direction, then thickness. So {20, 'L', 45, 'R', 50} is ground sloping left at 20 degrees over a
// bed dipping right at 45. The name becomes part of a test name, so it must be unique and hold
// only letters, digits or underscores.
struct SettingCase {
    const char* name;
    teaching::Setting setting;
};

// GoogleTest finds this function through the namespace of SettingCase and shows the name for a
// failing parameter; without it the report would print the raw bytes of the struct.
void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.name;
}

ShownTexts ExplanationTexts(const teaching::Setting& setting) {
    const teaching::Explanation e = Explain(setting);
    ShownTexts texts{{"title", ExplanationWindowTitle()},
                     {"slope", SlopeSettingText(setting)},
                     {"dip", DipSettingText(setting)},
                     {"thickness", ThicknessSettingText(setting)},
                     {"kind", RelationKindText(e)},
                     {"view", ViewSideText(setting)},
                     {"relation", RelationFormulaText(e)},
                     {"theoretical", TheoreticalWidthText(e)},
                     {"measured", MeasuredWidthText(e)},
                     {"vertical", VerticalThicknessText(e)},
                     {"map", MapWidthText(e)},
                     {"plotDip", PlotDipAxisTitle()},
                     {"plotWidth", PlotWidthAxisTitle()},
                     {"plotCurve", PlotCurveName()},
                     {"plotMeasured", PlotMeasuredName()},
                     {"plotCurrent", PlotCurrentName()}};
    const QStringList special = SpecialCaseTexts(e);
    for (qsizetype i = 0; i < special.size(); ++i) {
        texts[QStringLiteral("special#%1").arg(i)] = special[i];
    }
    return texts;
}

// Between them the settings bring in every relation and every special case.
const SettingCase kSettings[] = {
    {"SameWay", {20, East, 50, East, 50}},
    {"SameWayGentlerDip", {40, East, 10, East, 50}},
    {"OppositeWays", {20, West, 45, East, 50}},
    {"LevelGround", {0, East, 45, West, 50}},
    {"Parallel", {30, East, 30, East, 50}},
    {"BeyondBlock", {0, East, 3, East, 50}},
    {"Vertical", {20, East, 90, East, 50}},
    {"Horizontal", {20, West, 0, East, 50}},
    {"Cliff", {90, West, 60, East, 50}},
    {"ZeroThickness", {20, East, 50, East, 0}},
    {"NegativeThickness", {20, East, 50, East, -50}},
    {"SeenFromTheWest", {40, West, 50, East, 50}},
};

// Guards the table that feeds the parameterized test below: a special case that no setting reaches
// would leave its sentence unchecked. The sets are compared for equality, so a setting that brings
// in a case not listed here fails as well.
TEST(GermanExplanation, SettingsCoverEverySpecialCase) {
    std::set<SpecialCase> met;
    for (const SettingCase& c : kSettings) {
        for (const SpecialCase s : Explain(c.setting).SpecialCases) {
            met.insert(s);
        }
    }
    // The extra parentheses keep the preprocessor from taking the commas in the braced list as
    // separators between macro arguments.
    EXPECT_EQ(met, (std::set<SpecialCase>{SpecialCase::Parallel, SpecialCase::BeyondBlock,
                                          SpecialCase::Vertical, SpecialCase::Horizontal,
                                          SpecialCase::Cliff, SpecialCase::ThicknessNotPositive}));
}

// The plain tests named GermanExplanation do not clash with this fixture, because its
// parameterized tests are registered with the instantiation's prefix, as
// Settings/GermanExplanation.
class GermanExplanation : public ::testing::TestWithParam<SettingCase> {};

TEST_P(GermanExplanation, EverySentenceIsTranslated) {
    const teaching::Setting setting = GetParam().setting;
    const QStringList untranslated = UntranslatedTexts([&] { return ExplanationTexts(setting); });
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Settings, GermanExplanation, ::testing::ValuesIn(kSettings),
                         [](const ::testing::TestParamInfo<SettingCase>& param) {
                             // Replaces the parameter's index in the test name, giving for example
                             // Settings/GermanExplanation.EverySentenceIsTranslated/SameWay.
                             return std::string(param.param.name);
                         });

TEST(GermanExplanation, NumbersTakeTheDecimalComma) {
    UseLanguage(Language::German);
    const teaching::Explanation e = Explain({20, East, 50, East, 50});
    EXPECT_EQ(TheoreticalWidthText(e),
              QString::fromUtf8("w = t / sin(δ − α) = 50 / sin(50° − 20°) = 100,00"));
    EXPECT_EQ(NumberText(-0.5), QString::fromUtf8("−0,50"));
    UseLanguage(Language::English);
    EXPECT_EQ(NumberText(-0.5), QString::fromUtf8("−0.50"));
}

TEST(GermanPractice, ProblemsAndVerdictsAreTranslated) {
    teaching::Problem p;
    p.Settings = {20, West, 45, East, 50};
    p.Given = 55.17;
    p.Answer = 50.0;
    teaching::Problem parallel;
    parallel.Settings = {30, East, 30, East, 50};
    parallel.Given = 50.0;
    const QStringList untranslated = UntranslatedTexts([&] {
        teaching::Problem width = p;
        width.Find = teaching::ProblemKind::OutcropWidth;
        teaching::Problem thickness = p;
        thickness.Find = teaching::ProblemKind::TrueThickness;
        teaching::Problem fromWest = p;
        fromWest.Settings.Slope = 40;
        return ShownTexts{
            {"tolerance", ToleranceText()},
            {"findWidth", ProblemText(width)},
            {"findThickness", ProblemText(thickness)},
            {"seenFromWest", ProblemText(fromWest)},
            {"right", CheckMessage(teaching::CheckAnswer(p, "49.2"), "49.2")},
            {"wrong", CheckMessage(teaching::CheckAnswer(p, "53"), "53")},
            {"empty", CheckMessage(teaching::CheckAnswer(p, ""), "")},
            {"notANumber", CheckMessage(teaching::CheckAnswer(p, "5O"), "5O")},
            {"negative", CheckMessage(teaching::CheckAnswer(p, "-3"), "-3")},
            {"noFinite", CheckMessage(teaching::CheckNoFiniteAnswer(p), "")},
            {"parallelNumber", CheckMessage(teaching::CheckAnswer(parallel, "50"), "50")},
            {"parallelRight", CheckMessage(teaching::CheckNoFiniteAnswer(parallel), "")}};
    });
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();
}

// The kinds on a turned strike: statements, worked solutions, legends and the verdicts on
// angles, with the degrees and the decimal comma.
TEST(GermanPractice, TurnedKindsAndAngleVerdictsAreTranslated) {
    for (const teaching::ProblemKind kind :
         {teaching::ProblemKind::ApparentDip, teaching::ProblemKind::TrueDip,
          teaching::ProblemKind::ObliqueThickness}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const teaching::Problem p =
            teaching::GenerateProblems(3, 1, {teaching::Difficulty::Mixed, false, {}, kind})
                .front();
        const QStringList untranslated = UntranslatedTexts([&] {
            ShownTexts texts{{"statement", ProblemText(p)},
                             {"find", FindText(kind)},
                             {"right", CheckMessage(teaching::CheckAnswer(p, "45"), "45")},
                             {"negative", CheckMessage(teaching::CheckAnswer(p, "-3"), "-3")}};
            const QStringList lines = WorkedSolutionTexts(p, Explain(p.Settings));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                texts[QStringLiteral("solution %1").arg(i)] = lines[i];
            }
            if (teaching::AsksAngle(kind)) {
                texts[QStringLiteral("tolerance")] = ToleranceText(kind);
            }
            return texts;
        });
        EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();
    }
    UseLanguage(Language::German);
    teaching::Problem p;
    p.Find = teaching::ProblemKind::TrueDip;
    p.Answer = 40.0036;
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "39,2", ','), QStringLiteral("39,2")),
              QString::fromUtf8("Richtig: 39,20° weicht um höchstens 1,00° von 40,00° ab."));
    EXPECT_EQ(CheckMessage(teaching::CheckAnswer(p, "-3"), QStringLiteral("-3")),
              QString::fromUtf8("Einfallwinkel sind nicht negativ."));
    UseLanguage(Language::English);
}

TEST(GermanValueTexts, LinesStatusCaptionsAndSummaryAreTranslated) {
    DiagramState state;
    state.SlopeAngle = 20;
    state.SlopeDirection = West;
    state.OutcropWidth = 57.7351;
    DiagramState horizontal = state;
    horizontal.SlopeAngle = 30;
    horizontal.DipAngle = 0;
    const QStringList untranslated = UntranslatedTexts([&] {
        return ShownTexts{{"slopeLabel", SlopeLabelText(20)},
                          {"dipLabel", DipLabelText(45)},
                          {"slopeStatus", SlopeStatusText(20)},
                          {"dipStatus", DipStatusText(45)},
                          {"thickness", ThicknessLabelText(QStringLiteral("50"))},
                          {"width", OutcropWidthLabelText(57.7351)},
                          {"slopeGroup", DirectionGroupCaption(0)},
                          {"dipGroup", DirectionGroupCaption(1)},
                          {"pointer", PointerStatusText(120, 45)},
                          {"summary", DrawingSummaryText(state)},
                          {"summaryHorizontalFromWest", DrawingSummaryText(horizontal)}};
    });
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();

    UseLanguage(Language::German);
    EXPECT_EQ(OutcropWidthLabelText(57.7351), QStringLiteral("Ausstrichbreite: 57,74"));
    EXPECT_EQ(PointerStatusText(120, 45), QStringLiteral("X:120  Y:45"));
    UseLanguage(Language::English);
}

TEST(GermanFileAndPrintMessages, AreTranslated) {
    // The constructor leaves the pixels uninitialized, hence the fill. This image is a proper one,
    // so that the BMP message comes from the path and not from an empty drawing.
    QImage drawing(4, 4, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    // These messages appear only when something fails, so the folder must not exist on the machine
    // that runs the test.
    const QString missing = QStringLiteral("/nonexistent-korvalen-folder/figure");
    const QStringList untranslated = UntranslatedTexts([&] {
        QPrinter printer;
        return ShownTexts{
            {"bmp", WriteDrawingFile(drawing, missing + QStringLiteral(".bmp")).value_or("")},
            {"emptyPng", WriteDrawingFile(QImage(), missing + QStringLiteral(".png")).value_or("")},
            {"print", PrintDrawing(printer, QImage(), QString()).value_or("")}};
    });
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();
}

}  // namespace
}  // namespace korvalen::testing

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "teaching/RoundRecord.h"

// The sentences that the teaching features show, as the windows take them: the explanation
// of a setting, the plot's titles, problem statements and the verdicts on answers. Each is
// the words room's (words/ExplanationTexts.h, words/ProblemTexts.h), which makes it once for
// every front end, here as a QString in the language of the installed translation
// (InterfaceTextLanguage). Numbers are written with two decimals and "." whatever the
// regional settings, or with the regional separator once the texts are translated
// (sheets/InterfaceLanguage.h).
namespace korvalen {

QString ExplanationWindowTitle();  // "Explanation"

// The settings with their symbols, one line each.
QString SlopeSettingText(const teaching::Setting& s);  // "Ground slope α = 20° towards ..."
QString DipSettingText(const teaching::Setting& s);    // "Dip δ = 45° towards the right (east)"
QString ThicknessSettingText(const teaching::Setting& s);  // "True thickness t = 50"
// "Slope and dip point the same way" (or opposite ways, or the ground is level; for a
// horizontal bed on sloping ground, that it has no dip direction).
QString RelationKindText(const teaching::Explanation& e);
// From which side the block is seen, for the explanation: "Block seen from the east", or from
// the west with the reason.
QString ViewSideText(const teaching::Setting& s);
// The values alone, as the statements put them after "α =" and "δ =": "20° towards the right
// (east)", "0° (level ground)"; "45° towards the left (west)", "0° (horizontal bed)".
QString SlopeValueText(const teaching::Setting& s);
QString DipValueText(const teaching::Setting& s);
// The same without symbols, for the small type of the drawing's legend:
// "Ground slope 20° towards the right (east)", "Dip 45° towards the left (west)".
QString SlopeLegendText(const teaching::Setting& s);
QString DipLegendText(const teaching::Setting& s);

// The relation in use: "Same direction: t = w · sin(δ − α)"; "Horizontal bed: t = w · sin α".
QString RelationFormulaText(const teaching::Explanation& e);
// The relation with the numbers put in:
// "w = t / sin(δ − α) = 50 / sin(50° − 20°) = 100.00".
QString TheoreticalWidthText(const teaching::Explanation& e);
// "Measured on the diagram: 99.02 (whole-pixel construction: −0.98)".
QString MeasuredWidthText(const teaching::Explanation& e);
// "Vertical thickness v = t / cos δ = 50 / cos 50° = 77.79".
QString VerticalThicknessText(const teaching::Explanation& e);
// "Map width h = w · cos α = 99.02 · cos 20° = 93.05" (of the measured width).
QString MapWidthText(const teaching::Explanation& e);
// One sentence for each special case of the explanation, in its order.
QStringList SpecialCaseTexts(const teaching::Explanation& e);

// The plot of outcrop width against dip.
QString PlotDipAxisTitle();
QString PlotAzimuthAxisTitle();
QString PlotWidthAxisTitle();
QString PlotCurveName();
QString PlotMeasuredName();
// The legend of the widths measured where the block shows only part of the outcrop.
QString PlotMeasuredCutName();
QString PlotCurrentName();

// Practice and worksheets.
QString ToleranceText();
// The tolerance of what the choice of kind asks for: lengths, or angles (within 1°).
QString ToleranceText(std::optional<teaching::ProblemKind> find);
// The statement of a problem, ending in "The block is seen from the west." where it is.
QString ProblemText(const teaching::Problem& p);
// The verdict on an answer, with the typed text for "not a number"; its numbers with the
// check's decimals, which agree with the verdict ("Wrong: 40.000 is 1.002 away from 38.998;
// an answer counts within 1.000.").
QString CheckMessage(const teaching::AnswerCheck& check, const QString& typed);
// A verdict's number with the given decimals, as NumberText writes numbers otherwise.
QString VerdictNumber(double value, int decimals);

// The relation with the problem's numbers put in, ending in its answer:
// "w = t / sin(δ − α) = 50 / sin(50° − 20°) = 100.00" when the width is asked for,
// "t = w · sin(δ − α) = 100.00 · sin(50° − 20°) = 50.00" when the thickness is.
QString SolutionText(const teaching::Problem& p, const teaching::Explanation& e);
// "w = 100.00", "t = 50.00", "h = 93.97" or "no finite width".
QString AnswerText(const teaching::Problem& p);
// The expected answer as a round's record gives it: for a judged answer the value it was
// judged against, with the decimals of its verdict ("t = 39.00", "t = 38.998"); otherwise
// AnswerText.
QString RecordedAnswerText(const teaching::ProblemRecord& r);
// The worked solution of a problem, one line each: the relation in use, the numbers put into
// it, the answer, the width measured on the diagram and the special cases in words. `e` is
// the explanation of the problem's setting.
QStringList WorkedSolutionTexts(const teaching::Problem& p, const teaching::Explanation& e);
// The choices of a round or a sheet: "Level ground only", "Slope and dip the same way",
// "Slope and dip opposite ways", "Mixed"; "Find the outcrop width", "Find the true
// thickness", "Mixed".
QString DifficultyText(teaching::Difficulty level);
QString FindText(std::optional<teaching::ProblemKind> find);
// The relation's sine as the formulas write it: "sin(δ − α)", "|sin(δ − α)|", "sin(δ + α)",
// "sin δ", "sin α" (a horizontal bed on sloping ground).
QString RelationSineSymbol(const teaching::Explanation& e);

// A number as the texts show it: two decimals, "−" (minus sign) for negatives, the separator
// of ShownDecimalSeparator().
QString NumberText(double value);

}  // namespace korvalen

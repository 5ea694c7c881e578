// The teaching texts as the windows take them: each in the language of the installed
// translation (InterfaceTextLanguage), made by the words room.
#include "sheets/TeachingTexts.h"

#include "sheets/InterfaceLanguage.h"
#include "words/ExplanationTexts.h"
#include "words/Numbers.h"
#include "words/ProblemTexts.h"

namespace korvalen {

namespace {

using teaching::Explanation;

}  // namespace

QString NumberText(double value) {
    return ToQString(words::NumberText(InterfaceTextLanguage(), value));
}

QString ExplanationWindowTitle() {
    return ToQString(words::ExplanationWindowTitle(InterfaceTextLanguage()));
}

QString SlopeValueText(const teaching::Setting& s) {
    return ToQString(words::SlopeValueText(InterfaceTextLanguage(), s));
}

QString DipValueText(const teaching::Setting& s) {
    return ToQString(words::DipValueText(InterfaceTextLanguage(), s));
}

QString SlopeSettingText(const teaching::Setting& s) {
    return ToQString(words::SlopeSettingText(InterfaceTextLanguage(), s));
}

QString DipSettingText(const teaching::Setting& s) {
    return ToQString(words::DipSettingText(InterfaceTextLanguage(), s));
}

QString ThicknessSettingText(const teaching::Setting& s) {
    return ToQString(words::ThicknessSettingText(InterfaceTextLanguage(), s));
}

QString ViewSideText(const teaching::Setting& s) {
    return ToQString(words::ViewSideText(InterfaceTextLanguage(), s));
}

QString SlopeLegendText(const teaching::Setting& s) {
    return ToQString(words::SlopeLegendText(InterfaceTextLanguage(), s));
}

QString DipLegendText(const teaching::Setting& s) {
    return ToQString(words::DipLegendText(InterfaceTextLanguage(), s));
}

QString RelationKindText(const Explanation& e) {
    return ToQString(words::RelationKindText(InterfaceTextLanguage(), e));
}

QString RelationFormulaText(const Explanation& e) {
    return ToQString(words::RelationFormulaText(InterfaceTextLanguage(), e));
}

QString TheoreticalWidthText(const Explanation& e) {
    return ToQString(words::TheoreticalWidthText(InterfaceTextLanguage(), e));
}

QString MeasuredWidthText(const Explanation& e) {
    return ToQString(words::MeasuredWidthText(InterfaceTextLanguage(), e));
}

QString VerticalThicknessText(const Explanation& e) {
    return ToQString(words::VerticalThicknessText(InterfaceTextLanguage(), e));
}

QString MapWidthText(const Explanation& e) {
    return ToQString(words::MapWidthText(InterfaceTextLanguage(), e));
}

QStringList SpecialCaseTexts(const Explanation& e) {
    return ToQStringList(words::SpecialCaseTexts(InterfaceTextLanguage(), e));
}

QString PlotAzimuthAxisTitle() {
    return ToQString(words::PlotAzimuthAxisTitle(InterfaceTextLanguage()));
}

QString PlotDipAxisTitle() {
    return ToQString(words::PlotDipAxisTitle(InterfaceTextLanguage()));
}

QString PlotWidthAxisTitle() {
    return ToQString(words::PlotWidthAxisTitle(InterfaceTextLanguage()));
}

QString PlotCurveName() {
    return ToQString(words::PlotCurveName(InterfaceTextLanguage()));
}

QString PlotMeasuredName() {
    return ToQString(words::PlotMeasuredName(InterfaceTextLanguage()));
}

QString PlotMeasuredCutName() {
    return ToQString(words::PlotMeasuredCutName(InterfaceTextLanguage()));
}

QString PlotCurrentName() {
    return ToQString(words::PlotCurrentName(InterfaceTextLanguage()));
}

QString ToleranceText() {
    return ToQString(words::ToleranceText(InterfaceTextLanguage()));
}

QString ToleranceText(std::optional<teaching::ProblemKind> find) {
    return ToQString(words::ToleranceText(InterfaceTextLanguage(), find));
}

QString ProblemText(const teaching::Problem& p) {
    return ToQString(words::ProblemText(InterfaceTextLanguage(), p));
}

QString VerdictNumber(double value, int decimals) {
    return ToQString(words::VerdictNumber(InterfaceTextLanguage(), value, decimals));
}

QString CheckMessage(const teaching::AnswerCheck& check, const QString& typed) {
    return ToQString(words::CheckMessage(InterfaceTextLanguage(), check, typed.toStdString()));
}

QString SolutionText(const teaching::Problem& p, const Explanation& e) {
    return ToQString(words::SolutionText(InterfaceTextLanguage(), p, e));
}

QString AnswerText(const teaching::Problem& p) {
    return ToQString(words::AnswerText(InterfaceTextLanguage(), p));
}

QString RecordedAnswerText(const teaching::ProblemRecord& r) {
    return ToQString(words::RecordedAnswerText(InterfaceTextLanguage(), r));
}

QStringList WorkedSolutionTexts(const teaching::Problem& p, const Explanation& e) {
    return ToQStringList(words::WorkedSolutionTexts(InterfaceTextLanguage(), p, e));
}

QString DifficultyText(teaching::Difficulty level) {
    return ToQString(words::DifficultyText(InterfaceTextLanguage(), level));
}

QString FindText(std::optional<teaching::ProblemKind> find) {
    return ToQString(words::FindText(InterfaceTextLanguage(), find));
}

QString RelationSineSymbol(const Explanation& e) {
    return ToQString(words::RelationSineSymbol(e));
}

}  // namespace korvalen

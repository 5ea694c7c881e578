#include "sheets/TeachingTexts.h"

#include <QCoreApplication>
#include <cmath>

#include "geometry/NumberText.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/MapProblemTexts.h"

namespace korvalen {

namespace {

using teaching::Explanation;
using teaching::RelationKind;
using teaching::SpecialCase;

const QString kMinus = QStringLiteral("\u2212");

QString Degrees(std::int64_t value) {
    return QString::number(value) + QStringLiteral("\u00B0");
}

QString Towards(char direction) {
    return direction == 'L'
               ? QCoreApplication::translate("TeachingTexts", "towards the left (west)")
               : QCoreApplication::translate("TeachingTexts", "towards the right (east)");
}

// "20° towards the right (east)", "0° (level ground)".
QString SlopeValue(const teaching::Setting& s) {
    if (s.Slope == 0) {
        return QCoreApplication::translate("TeachingTexts", "0\u00B0 (level ground)");
    }
    return QStringLiteral("%1 %2").arg(Degrees(s.Slope), Towards(s.SlopeDirection));
}

// "45° towards the left (west)", "0° (horizontal bed)".
QString DipValue(const teaching::Setting& s) {
    if (s.Dip == 0) {
        return QCoreApplication::translate("TeachingTexts", "0\u00B0 (horizontal bed)");
    }
    return QStringLiteral("%1 %2").arg(Degrees(s.Dip), Towards(s.DipDirection));
}

// The thickness as the formulas use it: t, or |t| where t is negative.
QString ThicknessSymbol(const Explanation& e) {
    return e.Settings.Thickness < 0 ? QStringLiteral("|t|") : QStringLiteral("t");
}

// "sin(δ − α)", "|sin(δ − α)|", "sin(δ + α)", "sin δ", or "sin α" for a horizontal bed on
// sloping ground, which has no dip direction to choose between the first three.
QString SineSymbol(const Explanation& e) {
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return QStringLiteral("sin \u03B1");
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return e.AbsoluteSine ? QStringLiteral("|sin(\u03B4 \u2212 \u03B1)|")
                                  : QStringLiteral("sin(\u03B4 \u2212 \u03B1)");
        case RelationKind::Opposite:
            return QStringLiteral("sin(\u03B4 + \u03B1)");
        case RelationKind::Level:
            break;
    }
    return QStringLiteral("sin \u03B4");
}

// The sine with the setting's angles put in: "sin(50° − 20°)", "sin 60°".
QString SineNumbers(const Explanation& e) {
    const QString dip = Degrees(e.Settings.Dip);
    const QString slope = Degrees(e.Settings.Slope);
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return QStringLiteral("sin ") + slope;
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return (e.AbsoluteSine ? QStringLiteral("|sin(%1 \u2212 %2)|")
                                   : QStringLiteral("sin(%1 \u2212 %2)"))
                .arg(dip, slope);
        case RelationKind::Opposite:
            return QStringLiteral("sin(%1 + %2)").arg(dip, slope);
        case RelationKind::Level:
            break;
    }
    return QStringLiteral("sin ") + dip;
}

QString SpecialCaseText(const Explanation& e, SpecialCase c) {
    switch (c) {
        case SpecialCase::Parallel:
            return QCoreApplication::translate(
                "TeachingTexts",
                "The bed is parallel to the ground surface: its outcrop has no finite width, and "
                "the block shows only what lies inside it.");
        case SpecialCase::BeyondBlock:
            return QCoreApplication::translate(
                       "TeachingTexts",
                       "The outcrop reaches past the block: the width shown (%1) is only the part "
                       "on the block; the full width is %2.")
                .arg(NumberText(e.MeasuredWidth),
                     e.FullWidth ? NumberText(*e.FullWidth)
                                 : QCoreApplication::translate("TeachingTexts", "not finite"));
        case SpecialCase::Vertical:
            return QCoreApplication::translate(
                "TeachingTexts",
                "A vertical bed: w = t / cos \u03B1 (both forms of the relation agree), and it "
                "has no vertical thickness.");
        case SpecialCase::Horizontal:
            return QCoreApplication::translate(
                "TeachingTexts",
                "A horizontal bed: its vertical thickness equals its true thickness. On sloping "
                "ground the diagram draws its outcrop as a band across the slope, w = t / sin "
                "\u03B1 wide.");
        case SpecialCase::Cliff:
            return QCoreApplication::translate(
                "TeachingTexts",
                "A ground slope of 90\u00B0: the ground is a vertical cliff, w = t / cos "
                "\u03B4 and the map width is 0.");
        case SpecialCase::ThicknessNotPositive:
            break;
    }
    if (e.Settings.Thickness == 0) {
        return QCoreApplication::translate(
            "TeachingTexts",
            "A thickness of 0: the two contacts coincide, the bed is drawn as a single line and "
            "its outcrop has no width.");
    }
    return QCoreApplication::translate(
               "TeachingTexts",
               "A negative thickness: the upper contact is drawn on the other side of the lower "
               "one, as a bed %1 thick; the numbers use that size.")
        .arg(e.ThicknessUsed);
}

}  // namespace

QString NumberText(double value) {
    QString text = ShownNumber(QString::fromStdString(FormatTwoDecimals(value)));
    if (text.startsWith(QLatin1Char('-'))) {
        text.replace(0, 1, kMinus);
    }
    return text;
}

QString ExplanationWindowTitle() {
    return QCoreApplication::translate("TeachingTexts", "Explanation");
}

QString SlopeValueText(const teaching::Setting& s) {
    return SlopeValue(s);
}

QString DipValueText(const teaching::Setting& s) {
    return DipValue(s);
}

QString SlopeSettingText(const teaching::Setting& s) {
    return QCoreApplication::translate("TeachingTexts", "Ground slope \u03B1 = %1")
        .arg(SlopeValue(s));
}

QString DipSettingText(const teaching::Setting& s) {
    return QCoreApplication::translate("TeachingTexts", "Dip \u03B4 = %1").arg(DipValue(s));
}

QString ThicknessSettingText(const teaching::Setting& s) {
    return QCoreApplication::translate("TeachingTexts", "True thickness t = %1").arg(s.Thickness);
}

QString ViewSideText(const teaching::Setting& s) {
    if (!teaching::BlockSeenFromWest(s)) {
        return QCoreApplication::translate("TeachingTexts", "Block seen from the east");
    }
    return QCoreApplication::translate(
               "TeachingTexts",
               "Block seen from the west (the ground slopes west by %1\u00B0 or more)")
        .arg(kSeenFromWestFromSlope);
}

QString SlopeLegendText(const teaching::Setting& s) {
    return QCoreApplication::translate("TeachingTexts", "Ground slope %1").arg(SlopeValue(s));
}

QString DipLegendText(const teaching::Setting& s) {
    return QCoreApplication::translate("TeachingTexts", "Dip %1").arg(DipValue(s));
}

QString RelationKindText(const Explanation& e) {
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return QCoreApplication::translate("TeachingTexts", "A horizontal bed: no dip direction");
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return QCoreApplication::translate("TeachingTexts", "Slope and dip point the same way");
        case RelationKind::Opposite:
            return QCoreApplication::translate("TeachingTexts",
                                               "Slope and dip point opposite ways");
        case RelationKind::Level:
            break;
    }
    return QCoreApplication::translate("TeachingTexts", "The ground is level");
}

QString RelationFormulaText(const Explanation& e) {
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return QCoreApplication::translate("TeachingTexts", "Horizontal bed: t = w \u00B7 %1")
            .arg(SineSymbol(e));
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return QCoreApplication::translate("TeachingTexts", "Same direction: t = w \u00B7 %1")
                .arg(SineSymbol(e));
        case RelationKind::Opposite:
            return QCoreApplication::translate("TeachingTexts",
                                               "Opposite directions: t = w \u00B7 %1")
                .arg(SineSymbol(e));
        case RelationKind::Level:
            break;
    }
    return QCoreApplication::translate("TeachingTexts", "Level ground: t = w \u00B7 %1")
        .arg(SineSymbol(e));
}

QString TheoreticalWidthText(const Explanation& e) {
    const QString start = QStringLiteral("w = %1 / %2 = %3 / %4")
                              .arg(ThicknessSymbol(e), SineSymbol(e))
                              .arg(e.ThicknessUsed)
                              .arg(SineNumbers(e));
    if (!e.TheoreticalWidth) {
        return start + QCoreApplication::translate("TeachingTexts", ": sin %1 = 0, no finite width")
                           .arg(Degrees(e.Angle));
    }
    return start + QStringLiteral(" = ") + NumberText(*e.TheoreticalWidth);
}

QString MeasuredWidthText(const Explanation& e) {
    const QString measured =
        QCoreApplication::translate("TeachingTexts", "Measured on the diagram: %1")
            .arg(NumberText(e.MeasuredWidth));
    if (e.Has(SpecialCase::BeyondBlock) && e.FullWidth) {
        return measured + QCoreApplication::translate("TeachingTexts",
                                                      " (the part on the block; full width %1)")
                              .arg(NumberText(*e.FullWidth));
    }
    if (!e.Difference) {
        return measured;
    }
    const QString sign = *e.Difference >= 0.0 ? QStringLiteral("+") : QString();
    return measured +
           QCoreApplication::translate("TeachingTexts", " (whole-pixel construction: %1%2)")
               .arg(sign, NumberText(*e.Difference));
}

QString VerticalThicknessText(const Explanation& e) {
    if (!e.VerticalThickness) {
        return QCoreApplication::translate("TeachingTexts",
                                           "Vertical thickness: none (the bed is vertical)");
    }
    return QCoreApplication::translate("TeachingTexts",
                                       "Vertical thickness v = %1 / cos \u03B4 = %2 / cos %3 = %4")
        .arg(ThicknessSymbol(e))
        .arg(e.ThicknessUsed)
        .arg(Degrees(e.Settings.Dip), NumberText(*e.VerticalThickness));
}

QString MapWidthText(const Explanation& e) {
    return QCoreApplication::translate("TeachingTexts",
                                       "Map width h = w \u00B7 cos \u03B1 = %1 \u00B7 cos %2 = %3")
        .arg(NumberText(e.MeasuredWidth), Degrees(e.Settings.Slope), NumberText(e.MapWidth));
}

QStringList SpecialCaseTexts(const Explanation& e) {
    QStringList texts;
    for (const SpecialCase c : e.SpecialCases) {
        texts << SpecialCaseText(e, c);
    }
    return texts;
}

QString PlotDipAxisTitle() {
    return QCoreApplication::translate("TeachingTexts", "Dip \u03B4 (degrees)");
}

QString PlotWidthAxisTitle() {
    return QCoreApplication::translate("TeachingTexts", "Outcrop width w (pixels)");
}

QString PlotCurveName() {
    return QCoreApplication::translate("TeachingTexts", "Relation");
}

QString PlotMeasuredName() {
    return QCoreApplication::translate("TeachingTexts", "Measured on the diagram");
}

QString PlotMeasuredCutName() {
    return QCoreApplication::translate("TeachingTexts",
                                       "Measured, only part of the outcrop on the block");
}

QString PlotCurrentName() {
    return QCoreApplication::translate("TeachingTexts", "Current dip");
}

QString ToleranceText() {
    return QCoreApplication::translate(
        "TeachingTexts",
        "An answer counts as right when it lies within 1 pixel or 2 % of the expected value, "
        "whichever is larger.");
}

namespace {

// The statement without the side from which the block is seen.
QString StatementText(const teaching::Problem& p) {
    if (teaching::KindRow(p.Find).MapForm) {
        return MapProblemText(p);
    }
    const teaching::Setting& s = p.Settings;
    if (p.Find == teaching::ProblemKind::OutcropWidth) {
        return QCoreApplication::translate(
                   "TeachingTexts",
                   "Ground slope \u03B1 = %1, dip \u03B4 = %2, true thickness t = %3. Find the "
                   "outcrop width w.")
            .arg(SlopeValue(s), DipValue(s), QString::number(std::llround(p.Given)));
    }
    return QCoreApplication::translate(
               "TeachingTexts",
               "Ground slope \u03B1 = %1, dip \u03B4 = %2, outcrop width w = %3. Find the true "
               "thickness t.")
        .arg(SlopeValue(s), DipValue(s), NumberText(p.Given));
}

}  // namespace

QString ProblemText(const teaching::Problem& p) {
    // The usual view from the east goes without saying; the other one is named, since its
    // picture recedes the other way.
    if (!teaching::BlockSeenFromWest(p.Settings)) {
        return StatementText(p);
    }
    return StatementText(p) + QLatin1Char(' ') +
           QCoreApplication::translate("TeachingTexts", "The block is seen from the west.");
}

QString VerdictNumber(double value, int decimals) {
    QString text =
        ShownNumber(QString::fromStdString(teaching::VerdictNumberText(value, decimals)));
    if (text.startsWith(QLatin1Char('-'))) {
        text.replace(0, 1, kMinus);
    }
    return text;
}

QString CheckMessage(const teaching::AnswerCheck& check, const QString& typed) {
    using teaching::CheckNote;
    // The numbers with as many decimals as decide the verdict, so that they agree with it.
    const auto shown = [&check](double value) { return VerdictNumber(value, check.Decimals); };
    const QString expected = check.Expected ? shown(*check.Expected) : QString();
    const QString answer = check.Typed ? shown(*check.Typed) : QString();
    switch (check.Note) {
        case CheckNote::WithinTolerance:
            return QCoreApplication::translate("TeachingTexts", "Right: %1 lies within %2 of %3.")
                .arg(answer, shown(check.Tolerance), expected);
        case CheckNote::OutsideTolerance:
            return QCoreApplication::translate(
                       "TeachingTexts", "Wrong: %1 is %2 away from %3; an answer counts within %4.")
                .arg(answer, shown(std::fabs(*check.Typed - *check.Expected)), expected,
                     shown(check.Tolerance));
        case CheckNote::Empty:
            return QCoreApplication::translate("TeachingTexts", "Type a number as your answer.");
        case CheckNote::NotANumber:
            return QCoreApplication::translate("TeachingTexts", "'%1' is not a number.")
                .arg(typed.trimmed());
        case CheckNote::Negative:
            return QCoreApplication::translate("TeachingTexts",
                                               "Widths and thicknesses are not negative.");
        case CheckNote::NoFiniteValue:
            return QCoreApplication::translate(
                "TeachingTexts",
                "Wrong: the bed is parallel to the ground, so its outcrop has no finite width.");
        case CheckNote::NoFiniteValueRight:
            return QCoreApplication::translate(
                "TeachingTexts",
                "Right: the bed is parallel to the ground, so its outcrop has no finite width.");
        case CheckNote::HasFiniteValue:
            break;
    }
    return QCoreApplication::translate("TeachingTexts", "Wrong: the answer has a finite value, %1.")
        .arg(expected);
}

QString SolutionText(const teaching::Problem& p, const Explanation& e) {
    if (teaching::KindRow(p.Find).MapForm) {
        return MapSolutionTexts(p, e).value(1);
    }
    if (p.Find == teaching::ProblemKind::OutcropWidth || !p.Answer) {
        return TheoreticalWidthText(e);
    }
    return QCoreApplication::translate("TeachingTexts", "t = w \u00B7 %1 = %2 \u00B7 %3 = %4")
        .arg(SineSymbol(e), NumberText(p.Given), SineNumbers(e), NumberText(*p.Answer));
}

namespace {

// "w = 100.00", "t = 50.00", "h = 93.97" with the value written as given.
QString ValueOfAskedText(const teaching::Problem& p, const QString& value) {
    switch (teaching::KindRow(p.Find).Asked) {
        case teaching::Quantity::OutcropWidth:
            return QCoreApplication::translate("TeachingTexts", "w = %1").arg(value);
        case teaching::Quantity::MapWidth:
            return QStringLiteral("h = %1").arg(value);
        case teaching::Quantity::TrueThickness:
        case teaching::Quantity::ElevationDifference:
            break;
    }
    return QCoreApplication::translate("TeachingTexts", "t = %1").arg(value);
}

}  // namespace

QString AnswerText(const teaching::Problem& p) {
    if (!p.Answer) {
        return QCoreApplication::translate("TeachingTexts", "no finite width");
    }
    return ValueOfAskedText(p, NumberText(*p.Answer));
}

QString RecordedAnswerText(const teaching::ProblemRecord& r) {
    const bool judged =
        r.Result == teaching::Outcome::Right || r.Result == teaching::Outcome::Wrong;
    if (!judged || !r.Check.Expected) {
        return AnswerText(r.Asked);
    }
    return ValueOfAskedText(r.Asked, VerdictNumber(*r.Check.Expected, r.Check.Decimals));
}

QStringList WorkedSolutionTexts(const teaching::Problem& p, const Explanation& e) {
    QStringList lines;
    if (teaching::KindRow(p.Find).MapForm) {
        lines = MapSolutionTexts(p, e);
    } else {
        lines = {RelationFormulaText(e), SolutionText(p, e),
                 QCoreApplication::translate("TeachingTexts", "Answer: %1").arg(AnswerText(p))};
    }
    lines << MeasuredWidthText(e) << SpecialCaseTexts(e);
    return lines;
}

QString DifficultyText(teaching::Difficulty level) {
    switch (level) {
        case teaching::Difficulty::LevelGround:
            return QCoreApplication::translate("TeachingTexts", "Level ground only");
        case teaching::Difficulty::SameDirection:
            return QCoreApplication::translate("TeachingTexts", "Slope and dip the same way");
        case teaching::Difficulty::OppositeDirections:
            return QCoreApplication::translate("TeachingTexts", "Slope and dip opposite ways");
        case teaching::Difficulty::Mixed:
            break;
    }
    return QCoreApplication::translate("TeachingTexts", "Mixed");
}

QString FindText(std::optional<teaching::ProblemKind> find) {
    if (!find) {
        return QCoreApplication::translate("TeachingTexts", "Mixed");
    }
    switch (*find) {
        case teaching::ProblemKind::OutcropWidth:
            return QCoreApplication::translate("TeachingTexts", "Find the outcrop width");
        case teaching::ProblemKind::TrueThickness:
            return QCoreApplication::translate("TeachingTexts", "Find the true thickness");
        case teaching::ProblemKind::ThicknessFromMap:
            return QCoreApplication::translate("TeachingTexts",
                                               "Find the true thickness from a map");
        case teaching::ProblemKind::MapWidth:
            break;
    }
    return QCoreApplication::translate("TeachingTexts", "Find the width on a map");
}

QString RelationSineSymbol(const Explanation& e) {
    return SineSymbol(e);
}

}  // namespace korvalen

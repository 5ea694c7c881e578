#include "sheets/MapProblemTexts.h"

#include <QCoreApplication>
#include <cmath>

#include "sheets/TeachingTexts.h"
#include "teaching/ProblemKinds.h"
#include "teaching/Relations.h"

namespace korvalen {

namespace {

using teaching::Explanation;
using teaching::ProblemKind;
using teaching::RelationKind;

QString Degrees(std::int64_t value) {
    return QString::number(value) + QStringLiteral("\u00B0");
}

// The form the texts write for the setting: a horizontal bed on sloping ground has no dip
// direction, and there the sum, which then gives Δz as both forms do, is written.
RelationKind WrittenForm(const Explanation& e) {
    return teaching::HorizontalBedOnSlope(e.Settings) ? RelationKind::Opposite : e.Relation;
}

// "h · sin δ + Δz · cos δ", "|h · sin δ − Δz · cos δ|", "h · sin δ".
QString MapFormSymbols(const Explanation& e) {
    switch (WrittenForm(e)) {
        case RelationKind::Same:
            return QStringLiteral("|h \u00B7 sin \u03B4 \u2212 \u0394z \u00B7 cos \u03B4|");
        case RelationKind::Opposite:
            return QStringLiteral("h \u00B7 sin \u03B4 + \u0394z \u00B7 cos \u03B4");
        case RelationKind::Level:
            break;
    }
    return QStringLiteral("h \u00B7 sin \u03B4");
}

// The map form with the numbers put in: "93.97 · sin 50° + 34.20 · cos 50°".
QString MapFormNumbers(const Explanation& e, double h, double dz) {
    const QString dip = Degrees(e.Settings.Dip);
    switch (WrittenForm(e)) {
        case RelationKind::Same:
            return QStringLiteral("|%1 \u00B7 sin %2 \u2212 %3 \u00B7 cos %2|")
                .arg(NumberText(h), dip, NumberText(dz));
        case RelationKind::Opposite:
            return QStringLiteral("%1 \u00B7 sin %2 + %3 \u00B7 cos %2")
                .arg(NumberText(h), dip, NumberText(dz));
        case RelationKind::Level:
            break;
    }
    return QStringLiteral("%1 \u00B7 sin %2").arg(NumberText(h), dip);
}

// "t = h · sin δ + Δz · cos δ = 93.97 · sin 50° + 34.20 · cos 50° = 50.00".
QString MapFormWorking(const Explanation& e, double h, double dz) {
    return QStringLiteral("t = %1 = %2 = %3")
        .arg(MapFormSymbols(e), MapFormNumbers(e, h, dz),
             NumberText(teaching::ThicknessFromMapWidth(h, dz, e.Settings)));
}

}  // namespace

QString MapFormulaText(const Explanation& e) {
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return QCoreApplication::translate("TeachingTexts", "Map form, horizontal bed: t = %1")
            .arg(MapFormSymbols(e));
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return QCoreApplication::translate("TeachingTexts", "Map form, same direction: t = %1")
                .arg(MapFormSymbols(e));
        case RelationKind::Opposite:
            return QCoreApplication::translate("TeachingTexts",
                                               "Map form, opposite directions: t = %1")
                .arg(MapFormSymbols(e));
        case RelationKind::Level:
            break;
    }
    return QCoreApplication::translate("TeachingTexts",
                                       "Map form, level ground (\u0394z = 0): t = %1")
        .arg(MapFormSymbols(e));
}

QString MapFormAgreementText(const Explanation& e) {
    const auto h = teaching::StatedValue(e.Settings, teaching::Quantity::MapWidth);
    const auto dz = teaching::StatedValue(e.Settings, teaching::Quantity::ElevationDifference);
    if (!h || !dz) {
        return {};
    }
    // The map's numbers come from the relation's width, not from the measured one shown
    // above them, so the line says so: otherwise two different values of h stand together.
    return QCoreApplication::translate("TeachingTexts",
                                       "From the map, with the relation's width w = %4: "
                                       "h = w \u00B7 cos \u03B1 = %1 and \u0394z = w \u00B7 "
                                       "sin \u03B1 = %2, so %3, as the slope form gives.")
        .arg(NumberText(*h), NumberText(*dz), MapFormWorking(e, *h, *dz),
             NumberText(e.TheoreticalWidth.value_or(std::hypot(*h, *dz))));
}

QString MapProblemText(const teaching::Problem& p) {
    const teaching::Setting& s = p.Settings;
    const QString slope = SlopeValueText(s);
    const QString dip = DipValueText(s);
    if (p.Find == ProblemKind::ThicknessFromMap) {
        return QCoreApplication::translate(
                   "TeachingTexts",
                   "Ground slope \u03B1 = %1, dip \u03B4 = %2. On the map the outcrop is h = %3 "
                   "wide, and its contacts lie \u0394z = %4 apart in height. Find the true "
                   "thickness t.")
            .arg(slope, dip, NumberText(p.Given), NumberText(p.AlsoGiven));
    }
    return QCoreApplication::translate(
               "TeachingTexts",
               "Ground slope \u03B1 = %1, dip \u03B4 = %2, true thickness t = %3. Find the width h "
               "of the outcrop on the map.")
        .arg(slope, dip, QString::number(std::llround(p.Given)));
}

QStringList MapSolutionTexts(const teaching::Problem& p, const Explanation& e) {
    const QString answer =
        QCoreApplication::translate("TeachingTexts", "Answer: %1").arg(AnswerText(p));
    if (p.Find == ProblemKind::ThicknessFromMap) {
        // The slope form from the same numbers: the width along the ground is the
        // hypotenuse of h and Δz.
        const double w = std::hypot(p.Given, p.AlsoGiven);
        const double t = static_cast<double>(w * teaching::SinDegrees(e.Angle));
        return {MapFormulaText(e), MapFormWorking(e, p.Given, p.AlsoGiven), answer,
                QCoreApplication::translate(
                    "TeachingTexts",
                    "Slope form: w = \u221A(h\u00B2 + \u0394z\u00B2) = %1, t = w \u00B7 %2 = %3, "
                    "the same.")
                    .arg(NumberText(w), RelationSineSymbol(e), NumberText(t))};
    }
    if (!p.Answer) {
        return {RelationFormulaText(e), TheoreticalWidthText(e), answer};
    }
    const double w = *e.TheoreticalWidth;
    const auto dz = teaching::StatedValue(e.Settings, teaching::Quantity::ElevationDifference);
    return {QCoreApplication::translate("TeachingTexts", "%1; map width h = w \u00B7 cos \u03B1")
                .arg(RelationFormulaText(e)),
            TheoreticalWidthText(e),
            QStringLiteral("h = w \u00B7 cos \u03B1 = %1 \u00B7 cos %2 = %3")
                .arg(NumberText(w), Degrees(e.Settings.Slope), NumberText(*p.Answer)),
            answer,
            QCoreApplication::translate(
                "TeachingTexts", "Check by the map form: \u0394z = w \u00B7 sin \u03B1 = %1, %2.")
                .arg(NumberText(dz.value_or(0.0)), MapFormWorking(e, *p.Answer, dz.value_or(0.0)))};
}

}  // namespace korvalen

#include "words/MapFormTexts.h"

#include <cmath>

#include "teaching/ProblemKinds.h"
#include "teaching/Relations.h"
#include "words/ExplanationTexts.h"
#include "words/Fill.h"
#include "words/Numbers.h"
#include "words/ProblemTexts.h"

namespace korvalen::words {

namespace {

using teaching::Explanation;
using teaching::ProblemKind;
using teaching::RelationKind;

// The form the texts write for the setting: a horizontal bed on sloping ground has no dip
// direction, and there the sum, which then gives Δz as both forms do, is written.
RelationKind WrittenForm(const Explanation& e) {
    return teaching::HorizontalBedOnSlope(e.Settings) ? RelationKind::Opposite : e.Relation;
}

// "h · sin δ + Δz · cos δ", "|h · sin δ − Δz · cos δ|", "h · sin δ".
std::string MapFormSymbols(const Explanation& e) {
    switch (WrittenForm(e)) {
        case RelationKind::Same:
            return "|h \u00B7 sin \u03B4 \u2212 \u0394z \u00B7 cos \u03B4|";
        case RelationKind::Opposite:
            return "h \u00B7 sin \u03B4 + \u0394z \u00B7 cos \u03B4";
        case RelationKind::Level:
            break;
    }
    return "h \u00B7 sin \u03B4";
}

// The map form with the numbers put in: "93.97 · sin 50° + 34.20 · cos 50°".
std::string MapFormNumbers(const TextLanguage& l, const Explanation& e, double h, double dz) {
    const std::string dip = Degrees(e.Settings.Dip);
    switch (WrittenForm(e)) {
        case RelationKind::Same:
            return Fill("|%1 \u00B7 sin %2 \u2212 %3 \u00B7 cos %2|",
                        {NumberText(l, h), dip, NumberText(l, dz)});
        case RelationKind::Opposite:
            return Fill("%1 \u00B7 sin %2 + %3 \u00B7 cos %2",
                        {NumberText(l, h), dip, NumberText(l, dz)});
        case RelationKind::Level:
            break;
    }
    return Fill("%1 \u00B7 sin %2", {NumberText(l, h), dip});
}

// "t = h · sin δ + Δz · cos δ = 93.97 · sin 50° + 34.20 · cos 50° = 50.00".
std::string MapFormWorking(const TextLanguage& l, const Explanation& e, double h, double dz) {
    return Fill("t = %1 = %2 = %3",
                {MapFormSymbols(e), MapFormNumbers(l, e, h, dz),
                 NumberText(l, teaching::ThicknessFromMapWidth(h, dz, e.Settings))});
}

}  // namespace

std::string MapFormulaText(const TextLanguage& l, const Explanation& e) {
    const std::string symbols = MapFormSymbols(e);
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return Fill(l.Tr("TeachingTexts", "Map form, horizontal bed: t = %1"), symbols);
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return Fill(l.Tr("TeachingTexts", "Map form, same direction: t = %1"), symbols);
        case RelationKind::Opposite:
            return Fill(l.Tr("TeachingTexts", "Map form, opposite directions: t = %1"), symbols);
        case RelationKind::Level:
            break;
    }
    return Fill(l.Tr("TeachingTexts", "Map form, level ground (\u0394z = 0): t = %1"), symbols);
}

std::string MapFormAgreementText(const TextLanguage& l, const Explanation& e) {
    const auto h = teaching::StatedValue(e.Settings, teaching::Quantity::MapWidth);
    const auto dz = teaching::StatedValue(e.Settings, teaching::Quantity::ElevationDifference);
    if (!h || !dz) {
        return {};
    }
    // The map's numbers come from the relation's width, not from the measured one shown
    // above them, so the line says so: otherwise two different values of h stand together.
    return Fill(l.Tr("TeachingTexts",
                     "From the map, with the relation's width w = %4: "
                     "h = w \u00B7 cos \u03B1 = %1 and \u0394z = w \u00B7 "
                     "sin \u03B1 = %2, so %3, as the slope form gives."),
                {NumberText(l, *h), NumberText(l, *dz), MapFormWorking(l, e, *h, *dz),
                 NumberText(l, e.TheoreticalWidth.value_or(std::hypot(*h, *dz)))});
}

std::string MapProblemText(const TextLanguage& l, const teaching::Problem& p) {
    const teaching::Setting& s = p.Settings;
    const std::string slope = SlopeValueText(l, s);
    const std::string dip = DipValueText(l, s);
    if (p.Find == ProblemKind::ThicknessFromMap) {
        return Fill(l.Tr("TeachingTexts",
                         "Ground slope \u03B1 = %1, dip \u03B4 = %2. On the map the outcrop is h "
                         "= %3 wide, and its contacts lie \u0394z = %4 apart in height. Find the "
                         "true thickness t."),
                    {slope, dip, NumberText(l, p.Given), NumberText(l, p.AlsoGiven)});
    }
    return Fill(l.Tr("TeachingTexts",
                     "Ground slope \u03B1 = %1, dip \u03B4 = %2, true thickness t = %3. Find the "
                     "width h of the outcrop on the map."),
                {slope, dip, std::to_string(std::llround(p.Given))});
}

std::vector<std::string> MapSolutionTexts(const TextLanguage& l, const teaching::Problem& p,
                                          const Explanation& e) {
    const std::string answer = Fill(l.Tr("TeachingTexts", "Answer: %1"), AnswerText(l, p));
    if (p.Find == ProblemKind::ThicknessFromMap) {
        // The slope form from the same numbers: the width along the ground is the
        // hypotenuse of h and Δz.
        const double w = std::hypot(p.Given, p.AlsoGiven);
        const double t = static_cast<double>(w * teaching::SinDegrees(e.Angle));
        return {MapFormulaText(l, e), MapFormWorking(l, e, p.Given, p.AlsoGiven), answer,
                Fill(l.Tr("TeachingTexts",
                          "Slope form: w = \u221A(h\u00B2 + \u0394z\u00B2) = %1, t = w \u00B7 %2 "
                          "= %3, the same."),
                     {NumberText(l, w), RelationSineSymbol(e), NumberText(l, t)})};
    }
    if (!p.Answer) {
        return {RelationFormulaText(l, e), TheoreticalWidthText(l, e), answer};
    }
    const double w = *e.TheoreticalWidth;
    const auto dz = teaching::StatedValue(e.Settings, teaching::Quantity::ElevationDifference);
    return {
        Fill(l.Tr("TeachingTexts", "%1; map width h = w \u00B7 cos \u03B1"),
             RelationFormulaText(l, e)),
        TheoreticalWidthText(l, e),
        Fill("h = w \u00B7 cos \u03B1 = %1 \u00B7 cos %2 = %3",
             {NumberText(l, w), Degrees(e.Settings.Slope), NumberText(l, *p.Answer)}),
        answer,
        Fill(
            l.Tr("TeachingTexts", "Check by the map form: \u0394z = w \u00B7 sin \u03B1 = %1, %2."),
            {NumberText(l, dz.value_or(0.0)), MapFormWorking(l, e, *p.Answer, dz.value_or(0.0))})};
}

}  // namespace korvalen::words

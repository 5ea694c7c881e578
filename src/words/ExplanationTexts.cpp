#include "words/ExplanationTexts.h"

#include "words/Fill.h"
#include "words/MapFormTexts.h"
#include "words/Numbers.h"
#include "words/ObliqueTexts.h"
#include "words/ValleyTexts.h"

namespace korvalen::words {

namespace {

using teaching::Explanation;
using teaching::RelationKind;
using teaching::SpecialCase;

std::string Towards(const TextLanguage& l, Direction direction) {
    return std::string(direction == Direction::West
                           ? l.Tr("TeachingTexts", "towards the left (west)")
                           : l.Tr("TeachingTexts", "towards the right (east)"));
}

// The thickness as the formulas use it: t, or |t| where t is negative.
std::string ThicknessSymbol(const Explanation& e) {
    return e.Settings.Thickness < 0 ? "|t|" : "t";
}

std::string SpecialCaseText(const TextLanguage& l, const Explanation& e, SpecialCase c) {
    switch (c) {
        case SpecialCase::Parallel:
            return std::string(l.Tr(
                "TeachingTexts",
                "The bed is parallel to the ground surface: its outcrop has no finite width, and "
                "the block shows only what lies inside it."));
        case SpecialCase::BeyondBlock:
            return Fill(l.Tr("TeachingTexts",
                             "The outcrop reaches past the block: the width shown (%1) is only "
                             "the part on the block; the full width is %2."),
                        {NumberText(l, e.MeasuredWidth),
                         e.FullWidth ? NumberText(l, *e.FullWidth)
                                     : std::string(l.Tr("TeachingTexts", "not finite"))});
        case SpecialCase::Vertical:
            return std::string(
                l.Tr("TeachingTexts",
                     "A vertical bed: w = t / cos \u03B1 (both forms of the relation agree), and "
                     "it has no vertical thickness."));
        case SpecialCase::Horizontal:
            return std::string(
                l.Tr("TeachingTexts",
                     "A horizontal bed: its vertical thickness equals its true thickness. On "
                     "sloping ground the diagram draws its outcrop as a band across the slope, w "
                     "= t / sin \u03B1 wide."));
        case SpecialCase::Cliff:
            return std::string(
                l.Tr("TeachingTexts",
                     "A ground slope of 90\u00B0: the ground is a vertical cliff, w = t / cos "
                     "\u03B4 and the map width is 0."));
        case SpecialCase::AlongStrike:
            return std::string(
                l.Tr("TeachingTexts",
                     "The front edge runs along the bed's trace on the ground: a traverse along "
                     "the strike never leaves the bed, so the width along the front edge is not "
                     "finite."));
        case SpecialCase::ThicknessNotPositive:
            break;
    }
    if (e.Settings.Thickness == 0) {
        return std::string(l.Tr("TeachingTexts",
                                "A thickness of 0: the two contacts coincide, the bed is drawn as "
                                "a single line and its outcrop has no width."));
    }
    return Fill(l.Tr("TeachingTexts",
                     "A negative thickness: the upper contact is drawn on the other side of the "
                     "lower one, as a bed %1 thick; the numbers use that size."),
                e.ThicknessUsed);
}

}  // namespace

std::string ExplanationWindowTitle(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "Explanation"));
}

std::string SlopeValueText(const TextLanguage& l, const teaching::Setting& s) {
    if (s.Slope == 0) {
        return std::string(l.Tr("TeachingTexts", "0\u00B0 (level ground)"));
    }
    return Degrees(s.Slope) + " " + Towards(l, s.SlopeDirection);
}

std::string DipValueText(const TextLanguage& l, const teaching::Setting& s) {
    if (s.Dip == 0) {
        return std::string(l.Tr("TeachingTexts", "0\u00B0 (horizontal bed)"));
    }
    if (s.DipAzimuth) {
        return Degrees(s.Dip) + " " + TowardsAzimuthText(l, *s.DipAzimuth);
    }
    return Degrees(s.Dip) + " " + Towards(l, s.DipDirection);
}

std::string SlopeSettingText(const TextLanguage& l, const teaching::Setting& s) {
    return Fill(l.Tr("TeachingTexts", "Ground slope \u03B1 = %1"), SlopeValueText(l, s));
}

std::string DipSettingText(const TextLanguage& l, const teaching::Setting& s) {
    return Fill(l.Tr("TeachingTexts", "Dip \u03B4 = %1"), DipValueText(l, s));
}

std::string ThicknessSettingText(const TextLanguage& l, const teaching::Setting& s) {
    return Fill(l.Tr("TeachingTexts", "True thickness t = %1"), std::int64_t{s.Thickness});
}

std::string SlopeLegendText(const TextLanguage& l, const teaching::Setting& s) {
    return Fill(l.Tr("TeachingTexts", "Ground slope %1"), SlopeValueText(l, s));
}

std::string DipLegendText(const TextLanguage& l, const teaching::Setting& s) {
    return Fill(l.Tr("TeachingTexts", "Dip %1"), DipValueText(l, s));
}

std::string RelationKindText(const TextLanguage& l, const Explanation& e) {
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return std::string(l.Tr("TeachingTexts", "A horizontal bed: no dip direction"));
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return std::string(l.Tr("TeachingTexts", "Slope and dip point the same way"));
        case RelationKind::Opposite:
            return std::string(l.Tr("TeachingTexts", "Slope and dip point opposite ways"));
        case RelationKind::Level:
            break;
    }
    return std::string(l.Tr("TeachingTexts", "The ground is level"));
}

std::string ViewSideText(const TextLanguage& l, const teaching::Setting& s) {
    if (!teaching::BlockSeenFromWest(s)) {
        return std::string(l.Tr("TeachingTexts", "Block seen from the east"));
    }
    return Fill(l.Tr("TeachingTexts",
                     "Block seen from the west (the ground slopes west by %1\u00B0 or more)"),
                std::int64_t{kSeenFromWestFromSlope});
}

std::string RelationSineSymbol(const Explanation& e) {
    // A horizontal bed on sloping ground has no dip direction to choose between the forms.
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return "sin \u03B1";
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return e.AbsoluteSine ? "|sin(\u03B4 \u2212 \u03B1)|" : "sin(\u03B4 \u2212 \u03B1)";
        case RelationKind::Opposite:
            return "sin(\u03B4 + \u03B1)";
        case RelationKind::Level:
            break;
    }
    return "sin \u03B4";
}

std::string RelationSineNumbers(const Explanation& e) {
    const std::string dip = Degrees(e.Settings.Dip);
    const std::string slope = Degrees(e.Settings.Slope);
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return "sin " + slope;
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return e.AbsoluteSine ? "|sin(" + dip + " \u2212 " + slope + ")|"
                                  : "sin(" + dip + " \u2212 " + slope + ")";
        case RelationKind::Opposite:
            return "sin(" + dip + " + " + slope + ")";
        case RelationKind::Level:
            break;
    }
    return "sin " + dip;
}

std::string RelationFormulaText(const TextLanguage& l, const Explanation& e) {
    const std::string sine = RelationSineSymbol(e);
    if (teaching::HorizontalBedOnSlope(e.Settings)) {
        return Fill(l.Tr("TeachingTexts", "Horizontal bed: t = w \u00B7 %1"), sine);
    }
    switch (e.Relation) {
        case RelationKind::Same:
            return Fill(l.Tr("TeachingTexts", "Same direction: t = w \u00B7 %1"), sine);
        case RelationKind::Opposite:
            return Fill(l.Tr("TeachingTexts", "Opposite directions: t = w \u00B7 %1"), sine);
        case RelationKind::Level:
            break;
    }
    return Fill(l.Tr("TeachingTexts", "Level ground: t = w \u00B7 %1"), sine);
}

std::string TheoreticalWidthText(const TextLanguage& l, const Explanation& e) {
    const std::string start =
        Fill("w = %1 / %2 = %3 / %4", {ThicknessSymbol(e), RelationSineSymbol(e),
                                       std::to_string(e.ThicknessUsed), RelationSineNumbers(e)});
    if (!e.TheoreticalWidth) {
        return start +
               Fill(l.Tr("TeachingTexts", ": sin %1 = 0, no finite width"), Degrees(e.Angle));
    }
    return start + " = " + NumberText(l, *e.TheoreticalWidth);
}

std::string MeasuredWidthText(const TextLanguage& l, const Explanation& e) {
    const std::string measured =
        Fill(l.Tr("TeachingTexts", "Measured on the diagram: %1"), NumberText(l, e.MeasuredWidth));
    if (e.Has(SpecialCase::BeyondBlock) && e.FullWidth) {
        return measured + Fill(l.Tr("TeachingTexts", " (the part on the block; full width %1)"),
                               NumberText(l, *e.FullWidth));
    }
    if (!e.Difference) {
        return measured;
    }
    return measured + Fill(l.Tr("TeachingTexts", " (whole-pixel construction: %1%2)"),
                           {*e.Difference >= 0.0 ? "+" : "", NumberText(l, *e.Difference)});
}

std::string VerticalThicknessText(const TextLanguage& l, const Explanation& e) {
    if (!e.VerticalThickness) {
        return std::string(l.Tr("TeachingTexts", "Vertical thickness: none (the bed is vertical)"));
    }
    return Fill(l.Tr("TeachingTexts", "Vertical thickness v = %1 / cos \u03B4 = %2 / cos %3 = %4"),
                {ThicknessSymbol(e), std::to_string(e.ThicknessUsed), Degrees(e.Settings.Dip),
                 NumberText(l, *e.VerticalThickness)});
}

std::string MapWidthText(const TextLanguage& l, const Explanation& e) {
    return Fill(
        l.Tr("TeachingTexts", "Map width h = w \u00B7 cos \u03B1 = %1 \u00B7 cos %2 = %3"),
        {NumberText(l, e.MeasuredWidth), Degrees(e.Settings.Slope), NumberText(l, e.MapWidth)});
}

std::vector<std::string> SpecialCaseTexts(const TextLanguage& l, const Explanation& e) {
    std::vector<std::string> texts;
    for (const SpecialCase c : e.SpecialCases) {
        texts.push_back(SpecialCaseText(l, e, c));
    }
    return texts;
}

std::string PlotDipAxisTitle(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "Dip \u03B4 (degrees)"));
}

std::string PlotAzimuthAxisTitle(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "Dip azimuth (degrees)"));
}

std::string PlotWidthAxisTitle(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "Outcrop width w (pixels)"));
}

std::string PlotCurveName(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "Relation"));
}

std::string PlotMeasuredName(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "Measured on the diagram"));
}

std::string PlotMeasuredCutName(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "Measured, only part of the outcrop on the block"));
}

std::string PlotCurrentName(const TextLanguage& l) {
    return std::string(l.Tr("TeachingTexts", "Current dip"));
}

std::vector<std::string> ExplanationTexts::Lines() const {
    std::vector<std::string> lines = Settings;
    for (const std::string* part : {&RuleOfVs, &Relation, &Width, &Measured}) {
        if (!part->empty()) {
            lines.push_back(*part);
        }
    }
    lines.insert(lines.end(), Apparent.begin(), Apparent.end());
    if (!Perpendicular.empty()) {
        lines.push_back(Perpendicular);
    }
    lines.push_back(Vertical);
    lines.insert(lines.end(), MapWidth.begin(), MapWidth.end());
    lines.insert(lines.end(), SpecialCases.begin(), SpecialCases.end());
    return lines;
}

ExplanationTexts ExplanationTextsOf(const TextLanguage& l, const Explanation& e) {
    if (e.Valley) {
        return ValleyExplanationTextsOf(l, e);
    }
    if (e.StrikeTurned) {
        return ObliqueExplanationTextsOf(l, e);
    }
    const teaching::Setting& s = e.Settings;
    ExplanationTexts texts;
    texts.Settings = {SlopeSettingText(l, s), DipSettingText(l, s), ThicknessSettingText(l, s),
                      RelationKindText(l, e), ViewSideText(l, s)};
    texts.Relation = RelationFormulaText(l, e);
    texts.Width = TheoreticalWidthText(l, e);
    texts.Measured = MeasuredWidthText(l, e);
    texts.Vertical = VerticalThicknessText(l, e);
    texts.MapWidth = {MapWidthText(l, e)};
    if (std::string agreement = MapFormAgreementText(l, e); !agreement.empty()) {
        texts.MapWidth.push_back(std::move(agreement));
    }
    texts.SpecialCases = SpecialCaseTexts(l, e);
    return texts;
}

}  // namespace korvalen::words

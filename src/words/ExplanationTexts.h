#pragma once

#include <string>
#include <vector>

#include "teaching/Explanation.h"
#include "words/TextLanguage.h"

// The sentences that explain a setting: the settings with their symbols, the relation in use
// with its numbers, the measured width, the vertical thickness, the map width and the special
// cases; the teaching core hands over numbers only. Numbers with two decimals in the
// language's separator.
namespace korvalen::words {

std::string ExplanationWindowTitle(const TextLanguage& l);  // "Explanation"

// The values alone, as the statements put them after "α =" and "δ =": "20° towards the right
// (east)", "0° (level ground)"; "45° towards the left (west)", "0° (horizontal bed)".
std::string SlopeValueText(const TextLanguage& l, const teaching::Setting& s);
std::string DipValueText(const TextLanguage& l, const teaching::Setting& s);
// The settings with their symbols: "Ground slope α = 20° towards ...", "Dip δ = 45° towards
// the right (east)", "True thickness t = 50".
std::string SlopeSettingText(const TextLanguage& l, const teaching::Setting& s);
std::string DipSettingText(const TextLanguage& l, const teaching::Setting& s);
std::string ThicknessSettingText(const TextLanguage& l, const teaching::Setting& s);
// The same without symbols, for the small type of the drawing's legend:
// "Ground slope 20° towards the right (east)", "Dip 45° towards the left (west)".
std::string SlopeLegendText(const TextLanguage& l, const teaching::Setting& s);
std::string DipLegendText(const TextLanguage& l, const teaching::Setting& s);
// "Slope and dip point the same way" (or opposite ways, or the ground is level; for a
// horizontal bed on sloping ground, that it has no dip direction).
std::string RelationKindText(const TextLanguage& l, const teaching::Explanation& e);
// "Block seen from the east", or from the west with the reason.
std::string ViewSideText(const TextLanguage& l, const teaching::Setting& s);

// The relation's sine as the formulas write it: "sin(δ − α)", "|sin(δ − α)|", "sin(δ + α)",
// "sin δ", "sin α" (a horizontal bed on sloping ground); and with the angles put in:
// "sin(50° − 20°)", "sin 60°".
std::string RelationSineSymbol(const teaching::Explanation& e);
std::string RelationSineNumbers(const teaching::Explanation& e);
// The relation in use: "Same direction: t = w · sin(δ − α)"; "Horizontal bed: t = w · sin α".
std::string RelationFormulaText(const TextLanguage& l, const teaching::Explanation& e);
// "w = t / sin(δ − α) = 50 / sin(50° − 20°) = 100.00".
std::string TheoreticalWidthText(const TextLanguage& l, const teaching::Explanation& e);
// "Measured on the diagram: 99.02 (whole-pixel construction: −0.98)".
std::string MeasuredWidthText(const TextLanguage& l, const teaching::Explanation& e);
// "Vertical thickness v = t / cos δ = 50 / cos 50° = 77.79".
std::string VerticalThicknessText(const TextLanguage& l, const teaching::Explanation& e);
// "Map width h = w · cos α = 99.02 · cos 20° = 93.05" (of the measured width).
std::string MapWidthText(const TextLanguage& l, const teaching::Explanation& e);
// One sentence for each special case of the explanation, in its order.
std::vector<std::string> SpecialCaseTexts(const TextLanguage& l, const teaching::Explanation& e);

// The plot of outcrop width against dip.
std::string PlotDipAxisTitle(const TextLanguage& l);
std::string PlotAzimuthAxisTitle(const TextLanguage& l);
std::string PlotWidthAxisTitle(const TextLanguage& l);
std::string PlotCurveName(const TextLanguage& l);
std::string PlotMeasuredName(const TextLanguage& l);
std::string PlotMeasuredCutName(const TextLanguage& l);  // only part of the outcrop shown
std::string PlotCurrentName(const TextLanguage& l);

// Everything an explanation of a setting says, in its parts: the settings (slope, dip,
// thickness, the relation's kind, the side the block is seen from), the relation, the width
// it gives, the measured width, the vertical thickness, the map width (with the map form's
// agreement where the width is finite) and the special cases.
struct ExplanationTexts {
    std::vector<std::string> Settings;
    // On a valley, the case of the rule of Vs with its reason; empty on a plane.
    std::string RuleOfVs;
    std::string Relation;
    std::string Width;
    std::string Measured;
    // A turned strike's: the apparent dips on the front and the side face, and the width at
    // right angles to the contacts; empty where the strike runs straight into the block.
    std::vector<std::string> Apparent;
    std::string Perpendicular;
    std::string Vertical;
    std::vector<std::string> MapWidth;
    std::vector<std::string> SpecialCases;

    // Every line in that order, the rule of Vs after the settings; a part left empty (a
    // valley's width that has no single value) is no line.
    std::vector<std::string> Lines() const;
};
ExplanationTexts ExplanationTextsOf(const TextLanguage& l, const teaching::Explanation& e);

}  // namespace korvalen::words

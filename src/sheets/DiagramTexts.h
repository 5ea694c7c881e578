#pragma once

#include <QString>
#include <cstdint>

#include "geometry/DiagramState.h"
#include "render/SceneLanguage.h"

// The captions and status texts that show the diagram's values, in the language of the
// installed translation (English, as given here, when there is none); numbers with the
// separator of ShownDecimalSeparator(). The words are the words room's and the scene's
// (words/DiagramWords.h, render/SceneWords.h).
namespace korvalen {

QString DegreeText(std::int32_t degrees);             // "21°"
QString SlopeLabelText(std::int32_t slope);           // "Slope : 21°"
QString DipLabelText(std::int32_t dip);               // "Dip : 45°"
QString SlopeStatusText(std::int32_t slope);          // "Ground Slope - 21°"
QString DipStatusText(std::int32_t dip);              // "Dip of bed - 45°"
QString ThicknessLabelText(const QString& value);     // "True Thickness   : 50"
QString OutcropWidthLabelText(double width);          // "Width of Outcrop : 50.00"
QString OutcropWidthLabelText(const QString& value);  // "Width of Outcrop : ?"
QString DirectionGroupCaption(
    std::uint8_t setTarget);  // "Set Slope Direction" / "Set Dip Direction"
QString PointerStatusText(std::int32_t x, std::int32_t y);  // "X:120  Y:45"

// The settings and the measured width in one line, for screen readers and printed copies:
// "Ground slope 20° to the east, dip 50° to the east, true thickness 50, outcrop width 99.02";
// a horizontal bed's dip is "0° (horizontal bed)", and where the block is seen from the west
// the line ends in ", block seen from the west".
QString DrawingSummaryText(const DiagramState& state);

// The label of the outcrop-width line: "OW " and the value, "OW 117.05" or "OW ?".
QString OutcropWidthTag(const QString& value);
// The label of the true-thickness line: " TT " and the value right-aligned in three
// characters: " TT  50".
QString ThicknessTag(const QString& value);
// The label of a true-thickness line whose value is asked for: " TT ?".
QString AskedThicknessTag();

// The words of the texts above, in the language of the installed translation, for the
// painter and the annotation.
SceneLanguage TranslatedSceneLanguage();

}  // namespace korvalen

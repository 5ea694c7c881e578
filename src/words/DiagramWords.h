#pragma once

#include <string>
#include <string_view>

#include "teaching/Setting.h"
#include "words/TextLanguage.h"

// The words about the diagram itself: its value lines, the tags of its labels, and the
// description of the whole drawing in one line.
namespace korvalen::words {

// "True Thickness   : 50", "Width of Outcrop : ?" with the value as given.
std::string ThicknessLineText(const TextLanguage& l, std::string_view value);
std::string WidthLineText(const TextLanguage& l, std::string_view value);

// The label of the outcrop-width line: "OW " and the value, "OW 117.05" or "OW ?".
std::string WidthTagText(const TextLanguage& l, std::string_view value);
// The label of the true-thickness line: " TT " and the value right-aligned in three
// characters: " TT  50".
std::string ThicknessTagText(const TextLanguage& l, std::string_view value);
// The label of a true-thickness line whose value is asked for: " TT ?".
std::string AskedThicknessTagText(const TextLanguage& l);

// The settings and the measured width in one line, for screen readers and printed copies:
// "Ground slope 20° to the east, dip 50° to the east, true thickness 50, outcrop width 99.02";
// a horizontal bed's dip is "0° (horizontal bed)", and where the block is seen from the west
// the line ends in ", block seen from the west".
std::string DrawingSummaryText(const TextLanguage& l, const teaching::Setting& s,
                               double outcropWidth);

}  // namespace korvalen::words

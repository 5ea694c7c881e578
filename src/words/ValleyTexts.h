#pragma once

#include <string>

#include "geometry/GroundValley.h"
#include "teaching/Explanation.h"
#include "words/ExplanationTexts.h"
#include "words/TextLanguage.h"

// The sentences that explain a bed across a valley: the valley as set, the case of the rule of
// Vs the picture shows with its reason in numbers, and what becomes of the outcrop width where
// the front edge bends at the floor.
namespace korvalen::words {

// "Ground: a valley, its sides sloping 20°, its floor falling 10° towards the north (into the
// block)"; "..., its floor level".
std::string ValleySettingText(const TextLanguage& l, const GroundValley& valley);

// The case of the rule of Vs, then why, from the bed's apparent dip along the floor against
// the floor's gradient (or, where it makes no V, its apparent dip across the valley against
// the sides): "Rule of Vs: the bed dips downstream more steeply than the floor falls, so its
// outcrop Vs downstream (north). Along the floor its apparent dip is 30.00° downstream,
// steeper than the floor's gradient of 10°." Empty where the ground is no valley.
std::string RuleOfVsText(const TextLanguage& l, const teaching::Explanation& e);

// Where the front edge bends at the valley's floor: that the outcrop has no single width along
// it and the plane's relation does not give one.
std::string NoSingleWidthText(const TextLanguage& l);

// The explanation of a setting on a valley (e.Valley holds one), in the parts of any other.
ExplanationTexts ValleyExplanationTextsOf(const TextLanguage& l, const teaching::Explanation& e);

}  // namespace korvalen::words

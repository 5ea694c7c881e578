#pragma once

#include <string>

#include "teaching/Problems.h"
#include "words/TextLanguage.h"

// What a problem's pictures show, in words, for a reader who cannot see them (the alternative
// text of a worksheet's figures): the same givens the pictures carry and the same "?" for
// what is asked, never the answer.
namespace korvalen::words {

// "Block diagram: Ground slope 20° towards the right (east); Dip 50° towards the right
// (east); Width of Outcrop : ?; True Thickness   : 50", with ", block seen from the west"
// where it is.
std::string ProblemFigureDescription(const TextLanguage& l, const teaching::Problem& p);

// "Map of the ground surface", followed by what it writes on its front edge where it writes
// anything: "Map of the ground surface: h = 93.97, Δz = ?".
std::string ProblemMapDescription(const TextLanguage& l, const teaching::Problem& p);

}  // namespace korvalen::words

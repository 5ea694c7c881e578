#pragma once

#include <string>

#include "teaching/Explanation.h"
#include "words/TextLanguage.h"

// The explanation's sentences for a bed whose strike is turned from the block's front face:
// the attitude in both notations, the angle between strike and front edge, the apparent dips
// on the faces, the width along the front edge by the relation of an oblique traverse, and the
// width at right angles to the contacts.
namespace korvalen::words {

struct ExplanationTexts;

// "towards 120°": where a turned bed dips.
std::string TowardsAzimuthText(const TextLanguage& l, std::int32_t azimuth);

// The whole explanation of a turned strike, in the parts of ExplanationTexts.
ExplanationTexts ObliqueExplanationTextsOf(const TextLanguage& l, const teaching::Explanation& e);

}  // namespace korvalen::words

#pragma once

#include <string>
#include <vector>

#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "words/TextLanguage.h"

// The texts of the relation's map form, t = h · sin δ ± Δz · cos δ, where h is the outcrop's
// width measured on a map and Δz the elevation difference between the contacts: the problems
// that start from it or ask for the map width, their worked solutions, and the line of the
// explanation that shows the map form agreeing with the slope form.
namespace korvalen::words {

// "Map form, opposite ways: t = h · sin δ + Δz · cos δ" (and its same-way and level forms).
std::string MapFormulaText(const TextLanguage& l, const teaching::Explanation& e);

// The map form with the relation's width put in, for the explanation: "From the map, with the
// relation's width w = 100.00: h = ... so t = ... = 50.00, as the slope form gives." Empty
// where the outcrop has no finite width.
std::string MapFormAgreementText(const TextLanguage& l, const teaching::Explanation& e);

// The statement of a problem of a map kind.
std::string MapProblemText(const TextLanguage& l, const teaching::Problem& p);
// The worked solution of a problem of a map kind, before the measured width and the special
// cases: the form used, the numbers put in, the answer and the other form's check.
std::vector<std::string> MapSolutionTexts(const TextLanguage& l, const teaching::Problem& p,
                                          const teaching::Explanation& e);

}  // namespace korvalen::words

#pragma once

#include <QString>
#include <QStringList>

#include "teaching/Explanation.h"
#include "teaching/Problems.h"

// The texts of the relation's map form, t = h · sin δ ± Δz · cos δ, where h is the outcrop's
// width measured on a map and Δz the elevation difference between the contacts: the problems
// that start from it or ask for the map width, their worked solutions, and the line of the
// explanation that shows the map form agreeing with the slope form. The words room's
// (words/MapFormTexts.h), in the language of the installed translation.
namespace korvalen {

// "Map form, opposite ways: t = h · sin δ + Δz · cos δ" (and its same-way and level forms).
QString MapFormulaText(const teaching::Explanation& e);

// The map form with the relation's width put in, for the explanation: "From the map: h =
// 93.97, Δz = 34.20; t = h · sin δ + Δz · cos δ = ... = 50.00, as the slope form gives".
// Empty where the outcrop has no finite width.
QString MapFormAgreementText(const teaching::Explanation& e);

// The statement of a problem of a map kind.
QString MapProblemText(const teaching::Problem& p);
// The worked solution of a problem of a map kind, before the measured width and the special
// cases: the form used, the numbers put in, the answer and the other form's check.
QStringList MapSolutionTexts(const teaching::Problem& p, const teaching::Explanation& e);

}  // namespace korvalen

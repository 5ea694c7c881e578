#pragma once

#include <optional>
#include <string>
#include <vector>

#include "teaching/Attitude.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "words/TextLanguage.h"

// The texts of the problems on a bed whose strike is turned from the block's front face: the
// apparent dip on the front face from the true dip and the strike, the true dip from the
// apparent dips on both faces, and the true thickness from the width along the front edge.
namespace korvalen::words {

// An apparent dip with the end of the face its trace goes down towards: "23.41° down to the
// east"; the angle alone where the trace has no lower end.
std::string DownTowardsText(const TextLanguage& l, double dip,
                            std::optional<teaching::Compass> downTowards);

// The statement of a problem of a turned kind.
std::string TurnedProblemText(const TextLanguage& l, const teaching::Problem& p);

// The lines at the drawing's top left for a turned kind, after the ground's slope: what the
// problem gives, and "?" for an asked angle ("Front face: AD ?", "Dip ?").
std::vector<std::string> TurnedLegend(const TextLanguage& l, const teaching::Problem& p);

// The worked solution of a problem of a turned kind: the relation, the angles it takes, the
// numbers put in and the answer. `e` is the explanation of the problem's setting.
std::vector<std::string> TurnedSolutionTexts(const TextLanguage& l, const teaching::Problem& p,
                                             const teaching::Explanation& e);

// The line of the solution with the numbers put in, ending in the answer.
std::string TurnedWorkingText(const TextLanguage& l, const teaching::Problem& p,
                              const teaching::Explanation& e);

}  // namespace korvalen::words

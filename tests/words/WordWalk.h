#pragma once

#include <string>
#include <vector>

#include "words/TextLanguage.h"

namespace korvalen::words::testing {

// Every kind of text the words room writes, in `language`: the explanation of settings that
// hold every relation and special case, problems of every kind with their labels, value
// lines, statements and worked solutions, every verdict with and without what the score
// keeps, the round's results, the refusals of typed values, the worksheet's words, the
// drawing's description and the scene's words.
std::vector<std::string> EveryText(const TextLanguage& language);

}  // namespace korvalen::words::testing

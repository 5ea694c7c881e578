#pragma once

#include <optional>
#include <string>
#include <vector>

#include "teaching/Explanation.h"
#include "teaching/Prediction.h"
#include "teaching/RoundRecord.h"
#include "words/TextLanguage.h"

// The sentences of "predict, then see": what the student is asked to do, the verdict on the
// two marked crossings with each one's miss, the misses as a round's summary and the drawing
// write them, and the reason where the contacts meet the front edge.
namespace korvalen::words {

// "Drag the two markers along the front edge to where the bed's contacts cross it, then
// check." with the keys that move them.
std::string PredictionHowText(const TextLanguage& l);
// "near crossing off by 3.00 px (2.61 %), far crossing off by 0.50 px (0.43 %)".
std::string PredictionMissesText(const TextLanguage& l, const teaching::PredictionScore& score);
// The verdict: "Right: ..." or "Wrong: ..." with the misses and the tolerance; where the
// problem was counted before, followed by what the score keeps of it.
std::string PredictionVerdictText(const TextLanguage& l, const teaching::PredictionScore& score,
                                  std::optional<teaching::Outcome> countedBefore = std::nullopt);
// A miss as the drawing writes it beside its crossing: "3.00 px (2.61 %)".
std::string PredictionMissTag(const TextLanguage& l, double miss, double percent);
// The worked reason, one line each: the contacts carried up to the ground, the relation with
// the problem's numbers (w from t and sin(δ ± α)), and the width between the crossings
// against the markers'. Without a score (the solution shown before a guess), without the
// markers' line.
std::vector<std::string> PredictionReasonTexts(
    const TextLanguage& l, const teaching::Explanation& e,
    const std::optional<teaching::PredictionScore>& score);
// A round summary's answer given for a judged prediction: the misses; empty otherwise.
std::string RecordedPredictionText(const TextLanguage& l, const teaching::ProblemRecord& r);

}  // namespace korvalen::words

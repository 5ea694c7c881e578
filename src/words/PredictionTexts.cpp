#include "words/PredictionTexts.h"

#include <cmath>

#include "words/ExplanationTexts.h"
#include "words/Fill.h"
#include "words/Numbers.h"
#include "words/PracticeTexts.h"

namespace korvalen::words {

std::string PredictionHowText(const TextLanguage& l) {
    return std::string(
        l.Tr("PracticeTexts",
             "Drag the two markers along the front edge to where the bed's contacts cross it, "
             "then check. The arrow keys move the chosen marker (with Shift by 10 pixels), Tab "
             "chooses the other."));
}

std::string PredictionMissesText(const TextLanguage& l, const teaching::PredictionScore& score) {
    return Fill(
        l.Tr("PracticeTexts",
             "near crossing off by %1 px (%2 %), far crossing off by %3 px (%4 %)"),
        {NumberText(l, std::fabs(score.NearMiss)), NumberText(l, std::fabs(score.NearPercent)),
         NumberText(l, std::fabs(score.FarMiss)), NumberText(l, std::fabs(score.FarPercent))});
}

std::string PredictionVerdictText(const TextLanguage& l, const teaching::PredictionScore& score,
                                  std::optional<teaching::Outcome> countedBefore) {
    const std::string misses = PredictionMissesText(l, score);
    const std::string tolerance = NumberText(l, score.Tolerance);
    std::string verdict = score.Right
                              ? Fill(l.Tr("PracticeTexts", "Right: %1; each counts within %2 px."),
                                     {misses, tolerance})
                              : Fill(l.Tr("PracticeTexts", "Wrong: %1; each counts within %2 px."),
                                     {misses, tolerance});
    // A later guess is judged too, but the score keeps what counted the problem first.
    if (countedBefore) {
        verdict += " ";
        verdict += CountedBeforeText(l, *countedBefore);
    }
    return verdict;
}

std::string PredictionMissTag(const TextLanguage& l, double miss, double percent) {
    return Fill(l.Tr("PracticeTexts", "%1 px (%2 %)"),
                {NumberText(l, std::fabs(miss)), NumberText(l, std::fabs(percent))});
}

std::vector<std::string> PredictionReasonTexts(
    const TextLanguage& l, const teaching::Explanation& e,
    const std::optional<teaching::PredictionScore>& score) {
    std::vector<std::string> lines;
    lines.emplace_back(
        l.Tr("PracticeTexts",
             "Carried up from the section at the dip, the bed's contacts meet the ground's front "
             "edge where the outcrop begins and ends; they lie the outcrop width apart:"));
    lines.push_back(RelationFormulaText(l, e));
    lines.push_back(TheoreticalWidthText(l, e));
    if (score) {
        lines.push_back(Fill(l.Tr("PracticeTexts",
                                  "On the block the contacts cross the edge %1 px apart, your "
                                  "markers were %2 px apart."),
                             {NumberText(l, score->Truth.Width()),
                              NumberText(l, score->GuessFar() - score->GuessNear())}));
    }
    return lines;
}

std::string RecordedPredictionText(const TextLanguage& l, const teaching::ProblemRecord& r) {
    return r.Prediction ? PredictionMissesText(l, *r.Prediction) : std::string();
}

}  // namespace korvalen::words

#include "WordWalk.h"

#include <span>

#include "geometry/Direction.h"
#include "teaching/AnswerCheck.h"
#include "teaching/Explanation.h"
#include "teaching/ProblemKinds.h"
#include "teaching/Problems.h"
#include "words/DiagramWords.h"
#include "words/ExplanationTexts.h"
#include "words/MapFormTexts.h"
#include "words/PracticeTexts.h"
#include "words/PredictionTexts.h"
#include "words/ProblemLabels.h"
#include "words/ProblemTexts.h"
#include "words/TurnedProblemTexts.h"
#include "words/WorksheetTexts.h"

namespace korvalen::words::testing {

namespace {

using enum Direction;

using teaching::CheckNote;
using teaching::Outcome;

void Add(std::vector<std::string>& texts, const std::vector<std::string>& more) {
    texts.insert(texts.end(), more.begin(), more.end());
}

// Between them: every relation, every special case, both views, a horizontal bed on a slope.
const teaching::Setting kSettings[] = {
    {20, East, 50, East, 50},
    {40, East, 10, East, 50},
    {30, West, 40, East, 50},
    {0, East, 45, West, 50},
    {30, East, 30, East, 50},
    {0, East, 3, East, 50},
    {20, East, 90, East, -40},
    {20, West, 0, East, 50},
    {90, West, 90, East, 50},
    {20, East, 50, East, 0},
    // Turned strikes: an oblique one, a vertical bed in the front face's plane, the front edge
    // along the strike, a cliff.
    {20, East, 40, East, 50, 120},
    {20, East, 90, East, 50, 0},
    {0, East, 40, East, 50, 180},
    {90, West, 40, West, 50, 200},
    // Valleys: every case of the rule of Vs, level sides with one width and a level floor.
    {0, East, 30, East, 50, 0, GroundValley{20, 10, ValleyFalls::South}},
    {0, East, 30, East, 50, 180, GroundValley{20, 10, ValleyFalls::South}},
    {0, East, 5, East, 50, 180, GroundValley{20, 10, ValleyFalls::South}},
    {0, East, 10, East, 50, 180, GroundValley{20, 10, ValleyFalls::South}},
    {0, East, 0, East, 50, std::nullopt, GroundValley{20, 10, ValleyFalls::North}},
    {0, East, 0, East, 50, std::nullopt, GroundValley{20, 0, ValleyFalls::North}},
    {0, East, 90, East, 50, std::nullopt, GroundValley{20, 10, ValleyFalls::North}},
    {0, East, 40, East, 50, std::nullopt, GroundValley{20, 10, ValleyFalls::North}},
    {0, East, 30, East, 50, 0, GroundValley{0, 10, ValleyFalls::North}},
};

void ExplanationTexts(const TextLanguage& l, std::vector<std::string>& texts) {
    for (const teaching::Setting& s : kSettings) {
        const teaching::Explanation e = teaching::Explain(s);
        Add(texts, ExplanationTextsOf(l, e).Lines());
        texts.push_back(MapFormulaText(l, e));
        texts.push_back(SlopeLegendText(l, s));
        texts.push_back(DipLegendText(l, s));
        texts.push_back(DrawingSummaryText(l, s, 99.5));
    }
    // An outcrop past the block whose full width is not finite, as the special case words it.
    teaching::Explanation beyond = teaching::Explain(kSettings[5]);
    beyond.FullWidth.reset();
    Add(texts, SpecialCaseTexts(l, beyond));
    texts.push_back(ExplanationWindowTitle(l));
    for (const std::string& name :
         {PlotDipAxisTitle(l), PlotAzimuthAxisTitle(l), PlotWidthAxisTitle(l), PlotCurveName(l),
          PlotMeasuredName(l), PlotMeasuredCutName(l), PlotCurrentName(l)}) {
        texts.push_back(name);
    }
}

void ProblemTexts(const TextLanguage& l, std::vector<std::string>& texts) {
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        const teaching::ProblemOptions options(teaching::Difficulty::Mixed, true, {}, row.Kind);
        for (const teaching::Problem& p : teaching::GenerateProblems(11, 40, options)) {
            const teaching::Explanation e = teaching::Explain(p.Settings);
            texts.push_back(ProblemText(l, p));
            Add(texts, WorkedSolutionTexts(l, p, e));
            const ProblemLabels labels = ProblemLabelsOf(l, p);
            Add(texts, labels.Givens());
            texts.push_back(ProblemWidthLine(l, p));
            texts.push_back(ProblemThicknessLine(l, p));
            teaching::ProblemRecord record;
            record.Asked = p;
            texts.push_back(RecordedAnswerText(l, record));
            // The answer of a bed parallel to the ground.
            teaching::Problem parallel = p;
            parallel.Answer.reset();
            texts.push_back(AnswerText(l, parallel));
        }
        texts.push_back(FindText(l, row.Kind));
        texts.push_back(ToleranceText(l, row.Kind));
        // A turned kind's problems are drawn on ordinary settings only; its words hold for
        // every setting, a horizontal bed's too.
        for (const teaching::Setting& s :
             row.Turned ? std::span(kSettings) : std::span<const teaching::Setting>()) {
            teaching::Problem p;
            p.Settings = s;
            p.Find = row.Kind;
            p.Given = teaching::StatedValue(s, row.Given).value_or(0.0);
            if (row.AlsoGiven) {
                p.AlsoGiven = teaching::StatedValue(s, *row.AlsoGiven).value_or(0.0);
            }
            const teaching::Explanation e = teaching::Explain(s);
            p.Answer = teaching::KindAnswer(p, e);
            texts.push_back(ProblemText(l, p));
            Add(texts, WorkedSolutionTexts(l, p, e));
            Add(texts, ProblemLabelsOf(l, p).Givens());
        }
    }
    for (const teaching::Compass end : {teaching::Compass::North, teaching::Compass::East,
                                        teaching::Compass::South, teaching::Compass::West}) {
        texts.push_back(DownTowardsText(l, 23.4, end));
    }
    texts.push_back(FindText(l, std::nullopt));
    for (const teaching::Difficulty level :
         {teaching::Difficulty::LevelGround, teaching::Difficulty::SameDirection,
          teaching::Difficulty::OppositeDirections, teaching::Difficulty::Mixed}) {
        texts.push_back(DifficultyText(l, level));
    }
}

void PracticeTexts(const TextLanguage& l, std::vector<std::string>& texts) {
    texts.push_back(ToleranceText(l));
    for (const CheckNote note :
         {CheckNote::WithinTolerance, CheckNote::OutsideTolerance, CheckNote::Empty,
          CheckNote::NotANumber, CheckNote::Negative, CheckNote::NoFiniteValue,
          CheckNote::NoFiniteValueRight, CheckNote::HasFiniteValue}) {
        teaching::AnswerCheck check;
        check.Note = note;
        check.Result = teaching::Verdict::Wrong;
        check.Typed = 40.0;
        check.Expected = 39.0;
        check.Tolerance = 1.0;
        texts.push_back(VerdictText(l, check, "5O"));
        check.Angle = true;
        texts.push_back(VerdictText(l, check, "-5"));
        check.Angle = false;
        for (const Outcome o :
             {Outcome::Right, Outcome::Wrong, Outcome::SolutionShown, Outcome::NotAnswered}) {
            texts.push_back(VerdictText(l, check, "40", o));
        }
    }
    for (const Outcome o :
         {Outcome::Right, Outcome::Wrong, Outcome::SolutionShown, Outcome::NotAnswered}) {
        texts.push_back(OutcomeText(l, o));
    }
    teaching::PredictionScore score;
    score.Truth = {100.0, 160.0};
    score.NearMiss = -3.0;
    score.FarMiss = 0.5;
    score.Tolerance = 1.2;
    texts.push_back(PredictionHowText(l));
    for (const bool right : {false, true}) {
        score.Right = right;
        texts.push_back(PredictionVerdictText(l, score));
        texts.push_back(PredictionVerdictText(l, score, Outcome::Wrong));
    }
    texts.push_back(PredictionMissTag(l, -3.0, -5.0));
    Add(texts, PredictionReasonTexts(
                   l, teaching::Explain({20, Direction::East, 40, Direction::West, 50}), score));
    texts.push_back(RoundText(l, 4711, 3));
    texts.push_back(RoundText(l, 4711, 3, 10));
    texts.push_back(ScoreText(l, 2, 3));
    for (const RefusedValue refused :
         {RefusedValue::NotAnInteger, RefusedValue::NotANumber, RefusedValue::WidthTooLarge}) {
        texts.push_back(RefusalText(l, refused, "abc"));
    }
}

void WorksheetTexts(const TextLanguage& l, std::vector<std::string>& texts) {
    texts.push_back(
        WorksheetSettingsText(l, 1, 6, std::nullopt, teaching::Difficulty::Mixed, true, 30));
    for (const std::string& text :
         {SheetTitleText(l), SheetTitleText(l, teaching::ProblemKind::TrueDip), NameLineText(l),
          StudentText(l, 3), ProblemHeadingText(l, 2), WorkingText(l), AnswerLineText(l),
          DiagramUnitsText(l), PageText(l, 1, 3), AnswerKeyText(l), KeyHeadingText(l, 0, 2),
          KeyHeadingText(l, 3, 2), RulerText(l, 39.36, 99.02), SheetDocumentTitle(l, 1),
          KeyDocumentTitle(l, 1)}) {
        texts.push_back(text);
    }
}

void SceneWords(const TextLanguage& l, std::vector<std::string>& texts) {
    const SceneLanguage scene = SceneLanguageOf(l);
    for (const std::string& text :
         {scene.SlopeLine, scene.DipLine, scene.SlopeStatus, scene.DipStatus, scene.ThicknessLine,
          scene.WidthLine, scene.SlopeDirectionCaption, scene.DipDirectionCaption, scene.WidthTag,
          scene.ThicknessTag}) {
        texts.push_back(text);
    }
}

}  // namespace

std::vector<std::string> EveryText(const TextLanguage& language) {
    std::vector<std::string> texts;
    ExplanationTexts(language, texts);
    ProblemTexts(language, texts);
    PracticeTexts(language, texts);
    WorksheetTexts(language, texts);
    SceneWords(language, texts);
    return texts;
}

}  // namespace korvalen::words::testing

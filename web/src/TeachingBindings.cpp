// The page's entry points into the teaching core and its texts: the languages and their
// catalogues, the explanation of a setting, practice rounds from a seed, the drawing's
// description and the refusals of typed values. Every sentence is the words room's, in the
// page's language (kv_use_language), so the page shows the desktop's texts; numbers go to the
// script as JSON (17 digits, the same double back).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "geometry/NumberText.h"
#include "teaching/Explanation.h"
#include "teaching/PracticeRound.h"
#include "teaching/ProblemKinds.h"
#include "web/src/JsonText.h"
#include "web/src/PageDirection.h"
#include "web/src/PageLanguage.h"
#include "web/src/PagePractice.h"
#include "web/src/PageScene.h"
#include "words/Catalogue.h"
#include "words/DiagramWords.h"
#include "words/ExplanationTexts.h"
#include "words/Numbers.h"
#include "words/PageAccessTexts.h"
#include "words/PracticeTexts.h"
#include "words/PredictionTexts.h"
#include "words/ProblemLabels.h"
#include "words/ProblemTexts.h"

namespace {

using namespace korvalen::teaching;
using korvalen::web::DirectionOfLetter;
using korvalen::web::JsonList;
using korvalen::web::JsonObject;
using korvalen::web::LetterOf;
namespace words = korvalen::words;

struct TeachingPage {
    words::TextLanguage Language;
    std::optional<PracticeRound> Round;
    std::string Json;
    std::string Text;
};

TeachingPage& Page() {
    static TeachingPage page;
    return page;
}

const words::TextLanguage& L() {
    return Page().Language;
}

Setting MakeSetting(int slope, int slopeDirection, int dip, int dipDirection, int thickness) {
    Setting s;
    s.Slope = slope;
    s.SlopeDirection = DirectionOfLetter(slopeDirection);
    s.Dip = dip;
    s.DipDirection = DirectionOfLetter(dipDirection);
    s.Thickness = thickness;
    return s;
}

void Optional(JsonObject& json, std::string_view key, const std::optional<double>& value) {
    if (value) {
        json.Number(key, *value);
    }
}

void SettingFields(JsonObject& json, const Setting& s) {
    json.Number("slope", s.Slope);
    json.Text("slopeDirection", LetterOf(s.SlopeDirection));
    json.Number("dip", s.Dip);
    json.Text("dipDirection", LetterOf(s.DipDirection));
    json.Number("thickness", s.Thickness);
}

std::vector<std::string> CaseKeys(const std::vector<SpecialCase>& cases) {
    std::vector<std::string> keys;
    for (const SpecialCase c : cases) {
        keys.emplace_back(SpecialCaseKey(c));
    }
    return keys;
}

// The numbers of an explanation, and its lines as the explanation window shows them.
void ExplanationFields(JsonObject& json, const Explanation& e) {
    SettingFields(json, e.Settings);
    // A horizontal bed on sloping ground has no dip direction to pick a form of the relation.
    json.Text("relation",
              HorizontalBedOnSlope(e.Settings) ? "horizontal" : RelationKey(e.Relation));
    json.Flag("seenFromWest", BlockSeenFromWest(e.Settings));
    json.Number("angle", e.Angle);
    json.Number("thicknessUsed", static_cast<double>(e.ThicknessUsed));
    Optional(json, "theoreticalWidth", e.TheoreticalWidth);
    json.Number("measuredWidth", e.MeasuredWidth);
    Optional(json, "difference", e.Difference);
    Optional(json, "fullWidth", e.FullWidth);
    Optional(json, "verticalThickness", e.VerticalThickness);
    json.Number("mapWidth", e.MapWidth);
    json.Texts("specialCases", CaseKeys(e.SpecialCases));
    json.Texts("lines", words::ExplanationTextsOf(L(), e).Lines());
}

const char* Finish(JsonObject& json) {
    Page().Json = json.Finish();
    return Page().Json.c_str();
}

const char* Finish(std::string text) {
    Page().Text = std::move(text);
    return Page().Text.c_str();
}

// The verdict and its sentence; `counted` is whether an earlier answer, or the solution
// shown, counted the problem before this answer.
const char* CheckJson(const AnswerCheck& check, std::string_view typed, bool counted) {
    std::optional<Outcome> countedBefore;
    if (counted) {
        countedBefore = Page().Round->Records().back().Result;
    }
    JsonObject json;
    json.Text("verdict", check.Result == Verdict::Right   ? "right"
                         : check.Result == Verdict::Wrong ? "wrong"
                                                          : "invalid");
    json.Text("text", words::VerdictText(L(), check, typed, countedBefore));
    return Finish(json);
}

// The page's own texts, which no window has: the page finds them under "web" with the
// catalogue's other texts.
void PageOwnTexts(JsonObject& web) {
    web.Text("Save as PNG", L().Tr("web", "Save as PNG"));
    web.Text("Language", L().Tr("web", "Language", "the menu's choice of the page's language"));
}

std::string ChoiceJson(int value, const std::string& text) {
    JsonObject json;
    json.Number("value", value);
    json.Text("text", text);
    return json.Finish();
}

}  // namespace

namespace korvalen::web {

const words::TextLanguage& PageTextLanguage() {
    return L();
}

std::optional<MapGivens> PracticeMapGivens() {
    if (!Page().Round) {
        return std::nullopt;
    }
    return words::ProblemLabelsOf(L(), Page().Round->Current()).Map;
}

}  // namespace korvalen::web

extern "C" {

// The languages the page speaks, English first: their codes, names and decimal separators.
EMSCRIPTEN_KEEPALIVE const char* kv_languages() {
    std::vector<std::string> languages;
    for (const words::Catalogue* catalogue : words::Catalogues()) {
        JsonObject language;
        language.Text("code", catalogue->Code());
        language.Text("name", catalogue->Name());
        language.Text("decimalSeparator", std::string(1, catalogue->DecimalSeparator()));
        languages.push_back(language.Finish());
    }
    JsonObject json;
    json.Raw("languages", JsonList(languages));
    return Finish(json);
}

// Chooses the page's language by its code, before any scene is made; 0 for a language the
// page does not speak (the language stays as it was).
EMSCRIPTEN_KEEPALIVE int kv_use_language(const char* code) {
    const words::Catalogue* catalogue = words::FindCatalogue(code);
    if (catalogue == nullptr) {
        return 0;
    }
    Page().Language = words::LanguageOf(*catalogue);
    return 1;
}

// The page's language's translations of the windows' and the page's own texts, by context
// ("TForm1", "PracticeWindow", ... without the program's namespace):
// { "<context>": { "<English text>": "<translation>" } }.
EMSCRIPTEN_KEEPALIVE const char* kv_catalogue() {
    std::map<std::string, JsonObject> contexts;
    for (const words::Message& m : L().Words->Messages()) {
        std::string_view context = m.Context;
        if (context.starts_with("korvalen::")) {
            context.remove_prefix(10);
        }
        if (context != "web") {
            contexts[std::string(context)].Text(m.Source, m.Translation);
        }
    }
    PageOwnTexts(contexts["web"]);
    JsonObject json;
    for (auto& [context, messages] : contexts) {
        json.Raw(context, messages.Finish());
    }
    return Finish(json);
}

// The explanation of a setting, for a drawing of the given size: its numbers and its lines.
EMSCRIPTEN_KEEPALIVE const char* kv_explain(int slope, int slopeDirection, int dip,
                                            int dipDirection, int thickness, int width,
                                            int height) {
    JsonObject json;
    ExplanationFields(json,
                      Explain(MakeSetting(slope, slopeDirection, dip, dipDirection, thickness),
                              ImageSize{width, height}));
    return Finish(json);
}

// The explanation of the setting the page shows, its dip azimuth and its ground included, for
// the scene's drawing size.
EMSCRIPTEN_KEEPALIVE const char* kv_explain_shown() {
    const korvalen::DiagramScene& scene = korvalen::web::PageScene();
    JsonObject json;
    ExplanationFields(
        json, Explain(CurrentSetting(scene.State()), ImageSize{scene.Width(), scene.Height()}));
    return Finish(json);
}

// The drawing described in one line, for screen readers.
EMSCRIPTEN_KEEPALIVE const char* kv_drawing_summary(int slope, int slopeDirection, int dip,
                                                    int dipDirection, int thickness,
                                                    double outcropWidth) {
    return Finish(words::DrawingSummaryText(
        L(), MakeSetting(slope, slopeDirection, dip, dipDirection, thickness), outcropWidth));
}

// What the page says of the press a key makes on the drawing: the keys, and what the press
// and the release did.
EMSCRIPTEN_KEEPALIVE const char* kv_press_words() {
    const words::PressWords w = words::PressWordsOf(L());
    JsonObject json;
    json.Text("keys", w.Keys);
    json.Text("labelled", w.Labelled);
    json.Text("released", w.Released);
    json.Text("noBed", w.NoBed);
    return Finish(json);
}

// A number with two decimals and the given separator, halves away from zero.
EMSCRIPTEN_KEEPALIVE const char* kv_two_decimals(double value, int separator) {
    return Finish(
        words::TwoDecimals(words::TextLanguage{L().Words, static_cast<char>(separator)}, value));
}

// Why a typed value was refused, as the entry functions give it (0 not a whole number, 1 not
// a number, 2 a width whose thickness does not fit), with the text as typed.
EMSCRIPTEN_KEEPALIVE const char* kv_refusal_text(int refusal, const char* typed) {
    const words::RefusedValue refused = refusal == 0   ? words::RefusedValue::NotAnInteger
                                        : refusal == 1 ? words::RefusedValue::NotANumber
                                                       : words::RefusedValue::WidthTooLarge;
    return Finish(words::RefusalText(L(), refused, typed));
}

// The choices of a round as the practice window offers them: the difficulties and the kinds
// of problem (every kind of the table; -1 for either), each with
// its value and text, and the tolerance's sentence.
EMSCRIPTEN_KEEPALIVE const char* kv_practice_choices() {
    std::vector<std::string> levels;
    for (const Difficulty level : {Difficulty::Mixed, Difficulty::LevelGround,
                                   Difficulty::SameDirection, Difficulty::OppositeDirections}) {
        levels.push_back(ChoiceJson(static_cast<int>(level), words::DifficultyText(L(), level)));
    }
    std::vector<std::string> kinds{ChoiceJson(-1, words::FindText(L(), std::nullopt))};
    for (const ProblemKindRow& row : ProblemKindTable()) {
        kinds.push_back(ChoiceJson(static_cast<int>(row.Kind), words::FindText(L(), row.Kind)));
    }
    JsonObject json;
    json.Raw("difficulties", JsonList(levels));
    json.Raw("kinds", JsonList(kinds));
    json.Text("tolerance", words::ToleranceText(L()));
    return Finish(json);
}

// A new round, with the problems of the desktop's practice for the same seed and choices:
// `level` a difficulty and `find` a kind as kv_practice_choices gives them (-1: either).
EMSCRIPTEN_KEEPALIVE void kv_practice_start(std::uint32_t seed, int level, int special, int find) {
    std::optional<ProblemKind> unknown;
    if (find >= 0 && find < static_cast<int>(ProblemKindTable().size())) {
        unknown = static_cast<ProblemKind>(find);
    }
    if (level < 0 || level > static_cast<int>(Difficulty::Mixed)) {
        level = static_cast<int>(Difficulty::Mixed);
    }
    Page().Round.emplace(
        seed, ProblemOptions(static_cast<Difficulty>(level), special != 0, ImageSize{}, unknown));
}

// The round's problem and everything the page says of it: the statement, the round and the
// score, the labels on its drawing, the value lines, and the worked solution for a drawing of
// the given size.
EMSCRIPTEN_KEEPALIVE const char* kv_practice_problem(int width, int height) {
    const PracticeRound& round = *Page().Round;
    const Problem& p = round.Current();
    const words::ProblemLabels labels = words::ProblemLabelsOf(L(), p);
    JsonObject labelsJson;
    labelsJson.Text("widthTag", labels.WidthTag);
    labelsJson.Text("thicknessTag", labels.ThicknessTag);
    labelsJson.Texts("legend", labels.Legend);
    labelsJson.Text("dipTag", labels.DipTag);
    labelsJson.Text("symbolDip", labels.SymbolDip);
    JsonObject json;
    SettingFields(json, p.Settings);
    // The dip azimuth of a problem on a turned strike; -1 where the strike runs into the block.
    json.Number("dipAzimuth", p.Settings.DipAzimuth.value_or(-1));
    json.Text("find", KindRow(p.Find).Key);
    // A prediction is answered by the markers on the drawing, not by a typed number.
    const bool predict = KindRow(p.Find).MarkedOnDrawing;
    json.Flag("predict", predict);
    json.Number("seed", round.Seed());
    json.Number("number", round.Number());
    json.Flag("revealed", round.SolutionRevealed());
    json.Text("statement", words::ProblemText(L(), p));
    // Lengths or angles, as the round asks for.
    json.Text("tolerance", predict ? words::ToleranceText(L()) + " " + words::PredictionHowText(L())
                                   : words::ToleranceText(L(), round.Options().Find));
    json.Text("round", words::RoundText(L(), round.Seed(), round.Number(), round.Length()));
    json.Text("score", words::ScoreText(L(), round.Right(), round.Counted()));
    json.Raw("labels", labelsJson.Finish());
    json.Text("widthLine", words::ProblemWidthLine(L(), p));
    json.Text("thicknessLine", words::ProblemThicknessLine(L(), p));
    const Explanation e = Explain(p.Settings, ImageSize{width, height});
    json.Texts("solution",
               predict ? words::PredictionReasonTexts(L(), e, round.Records().back().Prediction)
                       : words::WorkedSolutionTexts(L(), p, e));
    return Finish(json);
}

// The verdict on a typed answer, read with the language's decimal separator besides ".".
EMSCRIPTEN_KEEPALIVE const char* kv_practice_check(const char* typed) {
    PracticeRound& round = *Page().Round;
    const bool counted = round.CurrentCounted();
    return CheckJson(round.Check(typed, L().DecimalSeparator), typed, counted);
}
EMSCRIPTEN_KEEPALIVE const char* kv_practice_check_no_finite() {
    PracticeRound& round = *Page().Round;
    const bool counted = round.CurrentCounted();
    return CheckJson(round.CheckNoFinite(), "", counted);
}
// The check of the markers on the page's drawing as a prediction: the verdict with the misses,
// and each miss as the drawing writes it beside its marker (for kv_reveal_prediction).
EMSCRIPTEN_KEEPALIVE const char* kv_practice_check_prediction() {
    PracticeRound& round = *Page().Round;
    const bool counted = round.CurrentCounted();
    std::optional<Outcome> countedBefore;
    if (counted) {
        countedBefore = round.Records().back().Result;
    }
    const std::optional<korvalen::DiagramScene::MarkerState> markers =
        korvalen::web::PageScene().Markers();
    const std::optional<korvalen::teaching::PredictionScore> score =
        markers ? round.CheckPrediction(markers->Along[0], markers->Along[1]) : std::nullopt;
    JsonObject json;
    if (!score) {
        json.Text("verdict", "invalid");
        return Finish(json);
    }
    json.Text("verdict", score->Right ? "right" : "wrong");
    json.Text("text", words::PredictionVerdictText(L(), *score, countedBefore));
    json.Text("nearTag", words::PredictionMissTag(L(), score->NearMiss, score->NearPercent));
    json.Text("farTag", words::PredictionMissTag(L(), score->FarMiss, score->FarPercent));
    return Finish(json);
}
EMSCRIPTEN_KEEPALIVE void kv_practice_reveal() {
    Page().Round->RevealSolution();
}
EMSCRIPTEN_KEEPALIVE void kv_practice_next() {
    Page().Round->Next();
}

}  // extern "C"

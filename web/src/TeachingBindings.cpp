// The page's entry points into the teaching core: the explanation of a setting, practice
// rounds from a seed and the numbers as the texts show them. Numbers go to the script as
// JSON (17 digits, the same double back); the wording is the page's, from the same texts
// and translation as the desktop's.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/NumberText.h"
#include "teaching/Explanation.h"
#include "teaching/PracticeRound.h"
#include "web/src/JsonText.h"

namespace {

using namespace korvalen::teaching;
using korvalen::web::JsonObject;

struct TeachingPage {
    std::optional<PracticeRound> Round;
    std::string Json;
    std::string Number;
};

TeachingPage& Page() {
    static TeachingPage page;
    return page;
}

Setting MakeSetting(int slope, int slopeDirection, int dip, int dipDirection, int thickness) {
    Setting s;
    s.Slope = slope;
    s.SlopeDirection = static_cast<char>(slopeDirection);
    s.Dip = dip;
    s.DipDirection = static_cast<char>(dipDirection);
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
    json.Text("slopeDirection", std::string(1, s.SlopeDirection));
    json.Number("dip", s.Dip);
    json.Text("dipDirection", std::string(1, s.DipDirection));
    json.Number("thickness", s.Thickness);
}

std::vector<std::string> CaseKeys(const std::vector<SpecialCase>& cases) {
    std::vector<std::string> keys;
    for (const SpecialCase c : cases) {
        keys.emplace_back(SpecialCaseKey(c));
    }
    return keys;
}

void ExplanationFields(JsonObject& json, const Explanation& e) {
    SettingFields(json, e.Settings);
    // A horizontal bed on sloping ground has no dip direction to pick a form of the relation.
    json.Text("relation",
              HorizontalBedOnSlope(e.Settings) ? "horizontal" : RelationKey(e.Relation));
    json.Flag("seenFromWest", BlockSeenFromWest(e.Settings));
    json.Number("westViewFromSlope", korvalen::kSeenFromWestFromSlope);
    json.Number("angle", e.Angle);
    json.Flag("absoluteSine", e.AbsoluteSine);
    json.Number("thicknessUsed", static_cast<double>(e.ThicknessUsed));
    Optional(json, "theoreticalWidth", e.TheoreticalWidth);
    json.Number("measuredWidth", e.MeasuredWidth);
    Optional(json, "difference", e.Difference);
    Optional(json, "fullWidth", e.FullWidth);
    Optional(json, "verticalThickness", e.VerticalThickness);
    json.Number("mapWidth", e.MapWidth);
    json.Texts("specialCases", CaseKeys(e.SpecialCases));
}

const char* Finish(JsonObject& json) {
    Page().Json = json.Finish();
    return Page().Json.c_str();
}

std::string_view NoteKey(CheckNote note) {
    switch (note) {
        case CheckNote::WithinTolerance:
            return "within";
        case CheckNote::OutsideTolerance:
            return "outside";
        case CheckNote::Empty:
            return "empty";
        case CheckNote::NotANumber:
            return "not-a-number";
        case CheckNote::Negative:
            return "negative";
        case CheckNote::NoFiniteValue:
            return "no-finite";
        case CheckNote::NoFiniteValueRight:
            return "no-finite-right";
        case CheckNote::HasFiniteValue:
            break;
    }
    return "has-finite";
}

const char* CheckJson(const AnswerCheck& check) {
    JsonObject json;
    json.Text("verdict", check.Result == Verdict::Right   ? "right"
                         : check.Result == Verdict::Wrong ? "wrong"
                                                          : "invalid");
    json.Text("note", NoteKey(check.Note));
    Optional(json, "typed", check.Typed);
    Optional(json, "expected", check.Expected);
    json.Number("tolerance", check.Tolerance);
    json.Number("decimals", check.Decimals);
    return Finish(json);
}

}  // namespace

extern "C" {

// The explanation of a setting, for a drawing of the given size.
EMSCRIPTEN_KEEPALIVE const char* kv_explain(int slope, int slopeDirection, int dip,
                                            int dipDirection, int thickness, int width,
                                            int height) {
    JsonObject json;
    ExplanationFields(json,
                      Explain(MakeSetting(slope, slopeDirection, dip, dipDirection, thickness),
                              ImageSize{width, height}));
    return Finish(json);
}

// Whether the block of a setting with this ground slope is seen from the west.
EMSCRIPTEN_KEEPALIVE int kv_seen_from_west(int slope, int slopeDirection) {
    Setting s;
    s.Slope = slope;
    s.SlopeDirection = static_cast<char>(slopeDirection);
    return BlockSeenFromWest(s) ? 1 : 0;
}

// A number with two decimals and the given separator, halves away from zero.
EMSCRIPTEN_KEEPALIVE const char* kv_two_decimals(double value, int separator) {
    std::string& text = Page().Number;
    text = korvalen::FormatTwoDecimals(value);
    for (char& c : text) {
        if (c == '.') {
            c = static_cast<char>(separator);
        }
    }
    return text.c_str();
}

// A verdict's number with the given decimals and separator, as the desktop writes it.
EMSCRIPTEN_KEEPALIVE const char* kv_verdict_number(double value, int decimals, int separator) {
    std::string& text = Page().Number;
    text = VerdictNumberText(value, decimals);
    for (char& c : text) {
        if (c == '.') {
            c = static_cast<char>(separator);
        }
    }
    return text.c_str();
}

// A new round, with the problems of the desktop's practice for the same seed and choices.
// level: 0 level ground, 1 same way, 2 opposite ways, 3 mixed; find: 0 the width, 1 the
// thickness, 2 either.
EMSCRIPTEN_KEEPALIVE void kv_practice_start(std::uint32_t seed, int level, int special, int find) {
    std::optional<ProblemKind> unknown;
    if (find == 0) {
        unknown = ProblemKind::OutcropWidth;
    } else if (find == 1) {
        unknown = ProblemKind::TrueThickness;
    }
    Page().Round.emplace(
        seed, ProblemOptions(static_cast<Difficulty>(level), special != 0, ImageSize{}, unknown));
}

// The round's problem, with the explanation of its setting in a drawing of the given size
// for the worked solution.
EMSCRIPTEN_KEEPALIVE const char* kv_practice_problem(int width, int height) {
    const PracticeRound& round = *Page().Round;
    const Problem& p = round.Current();
    JsonObject json;
    json.Number("seed", round.Seed());
    json.Number("number", round.Number());
    json.Text("find", p.Find == ProblemKind::OutcropWidth ? "width" : "thickness");
    json.Number("given", p.Given);
    Optional(json, "answer", p.Answer);
    json.Number("right", round.Right());
    json.Number("counted", round.Counted());
    json.Flag("revealed", round.SolutionRevealed());
    ExplanationFields(json, Explain(p.Settings, ImageSize{width, height}));
    return Finish(json);
}

EMSCRIPTEN_KEEPALIVE const char* kv_practice_check(const char* typed, int separator) {
    return CheckJson(Page().Round->Check(typed, static_cast<char>(separator)));
}
EMSCRIPTEN_KEEPALIVE const char* kv_practice_check_no_finite() {
    return CheckJson(Page().Round->CheckNoFinite());
}
EMSCRIPTEN_KEEPALIVE void kv_practice_reveal() {
    Page().Round->RevealSolution();
}
EMSCRIPTEN_KEEPALIVE void kv_practice_next() {
    Page().Round->Next();
}

}  // extern "C"

#include "cli/RenderOptions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "cli/CommandText.h"
#include "cli/OptionRules.h"
#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "geometry/GroundValley.h"
#include "model/ObliqueView.h"
#include "model/ValleyDiagram.h"
#include "sheets/HtmlWorksheet.h"
#include "teaching/ThicknessFromWidth.h"
#include "teaching/ValueConversion.h"

namespace korvalen {

namespace {

using namespace options;

// The steepest valley sides and floor the renderer takes, in degrees.
constexpr std::int64_t kMaxValleySideSlope = 60;
constexpr std::int64_t kMaxValleyGradient = 45;

// A plain decimal number such as "117.05" or "1e3": no "inf", "nan" or hexadecimal forms.
bool IsPlainNumber(std::string_view text) {
    // The test of the characters comes first because from_chars would take "inf" and "nan". What
    // passes may still fail below: "1e999" is out of range, and "+5" is refused although
    // ParseWhole takes it.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return false;
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(value);
}

std::optional<std::pair<std::int32_t, std::int32_t>> ParsePair(std::string_view text,
                                                               char separator, std::int64_t low,
                                                               std::int64_t high) {
    // Cuts at the first separator. A second one stays in the second part and makes it fail:
    // 800x640x2 leaves "640x2", which is no whole number.
    const auto split = text.find(separator);
    if (split == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = ParseInRange(text.substr(0, split), low, high);
    const auto second = ParseInRange(text.substr(split + 1), low, high);
    if (!first || !second) {
        return std::nullopt;
    }
    return std::make_pair(*first, *second);
}

std::optional<Direction> ParseDirection(std::string_view text) {
    if (text.size() != 1) {
        return std::nullopt;
    }
    return DirectionFromLetter(text[0]);
}

// Takes one item off the front in each round and keeps the order, since the steps are moves made
// one after the other. One bad item refuses the whole list. An empty text gives an empty list,
// which is no problem: there are no moves.
std::optional<std::vector<RenderOptions::SliderStep>> ParseSteps(std::string_view text) {
    std::vector<RenderOptions::SliderStep> steps;
    while (!text.empty()) {
        const auto comma = text.find(',');
        // Without a comma the position is npos, and substr then gives the whole rest.
        const std::string_view item = text.substr(0, comma);
        const auto colon = item.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view what = item.substr(0, colon);
        const auto angle = ParseInRange(item.substr(colon + 1), 0, 90);
        if ((what != "slope" && what != "dip") || !angle) {
            return std::nullopt;
        }
        // The flag is true for dip, false for slope: "slope:10,dip:30" becomes {false, 10} and
        // {true, 30}.
        steps.push_back({what == "dip", *angle});
        // The last item must leave the loop here: npos + 1 wraps to 0, so remove_prefix would take
        // nothing away and the same item would be read for ever.
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
        if (text.empty()) {
            return std::nullopt;  // a trailing comma
        }
    }
    return steps;
}

// Shared by --slope and --dip, which hand over the field to set and their own name for the
// message. A refused value leaves the field as it was.
Outcome ApplyAngle(std::int32_t& angle, const char* option, const std::string& value) {
    const auto parsed = ParseInRange(value, 0, 90);
    if (!parsed) {
        return Refuse(std::string(option) + " must be a whole number of degrees from 0 to 90",
                      value);
    }
    angle = *parsed;
    return std::nullopt;
}

Outcome ApplyDirection(Direction& direction, const char* option, const std::string& value) {
    const auto parsed = ParseDirection(value);
    if (!parsed) {
        return Refuse(std::string(option) + " must be L or R", value);
    }
    direction = *parsed;
    return std::nullopt;
}

const std::vector<OptionRule>& Rules() {
    // The figure's options, the worksheet's (a file of their own), then the run's.
    static const std::vector<OptionRule> rules = [] {
        std::vector<OptionRule> all = {
            {"--size", "WxH", "drawing size in pixels, each from 1 to 16384 (default 800x640)",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 // A drawing needs at least one pixel each way, whatever is written of it.
                 const auto size = ParsePair(v, 'x', 1, kMaxRenderSize);
                 if (!size) {
                     return Refuse("--size must be WxH with both from 1 to 16384", v);
                 }
                 s.options.Width = size->first;
                 s.options.Height = size->second;
                 return std::nullopt;
             }},
            {"--slope", "N", "ground slope in degrees, 0 to 90 (default 0)", false,
             [](ParseState& s, const std::string& v) {
                 return ApplyAngle(s.options.Slope, "--slope", v);
             }},
            {"--slope-dir", "L|R",
             "ground slopes down to the left (west) or right (east) (default R)", false,
             [](ParseState& s, const std::string& v) {
                 return ApplyDirection(s.options.SlopeDirection, "--slope-dir", v);
             }},
            {"--dip", "N", "dip of the bed in degrees, 0 to 90 (default 90)", false,
             [](ParseState& s, const std::string& v) {
                 return ApplyAngle(s.options.Dip, "--dip", v);
             }},
            {"--dip-dir", "L|R|N",
             "bed dips to the left (west), right (east) or towards the azimuth N, 0 to 359, the "
             "front face looking south: 90 is R, 270 L, 0 into the block (default R)",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 if (const auto direction = ParseDirection(v)) {
                     s.options.DipDirection = *direction;
                     s.options.DipAzimuth.reset();
                     return std::nullopt;
                 }
                 const auto azimuth = ParseInRange(v, 0, 359);
                 if (!azimuth) {
                     return Refuse(
                         "--dip-dir must be L, R or a whole number of degrees from 0 to 359", v);
                 }
                 const DiagramSettings turned =
                     WithDipAzimuth({.DipDirection = s.options.DipDirection}, *azimuth);
                 s.options.DipDirection = turned.DipDirection;
                 s.options.DipAzimuth = turned.DipAzimuth;
                 return std::nullopt;
             }},
            {"--ground", "plane|valley",
             "the ground: the plane of --slope, or a valley whose floor runs into the block "
             "(default plane)",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 if (v != "plane" && v != "valley") {
                     return Refuse("--ground must be plane or valley", v);
                 }
                 s.groundValley = v == "valley";
                 return std::nullopt;
             }},
            {"--valley-slope", "N",
             "the valley's sides' slope across it in degrees, 0 to 60 (default 0)", false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 const auto angle = ParseInRange(v, 0, kMaxValleySideSlope);
                 if (!angle) {
                     return Refuse("--valley-slope must be a whole number of degrees from 0 to 60",
                                   v);
                 }
                 s.valley.SideSlope = *angle;
                 return std::nullopt;
             }},
            {"--valley-gradient", "N",
             "the valley floor's gradient in degrees, 0 to 45 (default 0)", false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 const auto angle = ParseInRange(v, 0, kMaxValleyGradient);
                 if (!angle) {
                     return Refuse(
                         "--valley-gradient must be a whole number of degrees from 0 to 45", v);
                 }
                 s.valley.FloorGradient = *angle;
                 return std::nullopt;
             }},
            {"--valley-falls", "N|S",
             "the valley floor falls north (into the block) or south (towards the viewer) "
             "(default N)",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 const auto falls = v.size() == 1 ? ValleyFallsFromLetter(v.front()) : std::nullopt;
                 if (!falls) {
                     return Refuse("--valley-falls must be N or S", v);
                 }
                 s.valley.Falls = *falls;
                 return std::nullopt;
             }},
            {"--thickness", "N", "true thickness typed in the entry dialog (default 50)", false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 const auto thickness = ParseInRange(v, INT32_MIN, INT32_MAX);
                 if (!thickness) {
                     return Refuse("--thickness must be a whole number in the 32-bit range", v);
                 }
                 s.options.Thickness = *thickness;
                 s.thicknessGiven = true;
                 return std::nullopt;
             }},
            {"--outcrop-width", "X", "outcrop width typed instead; the thickness follows from it",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 if (!IsPlainNumber(v)) {
                     return Refuse("--outcrop-width must be a decimal number such as 117.05", v);
                 }
                 s.options.OutcropWidth = v;
                 return std::nullopt;
             }},
            {"--steps", "LIST", "slider moves after the settings, e.g. slope:10,dip:30", false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 auto steps = ParseSteps(v);
                 if (!steps) {
                     return Refuse(
                         "--steps must be a comma-separated list of slope:N and dip:N with N from "
                         "0 "
                         "to 90",
                         v);
                 }
                 s.options.Steps = std::move(*steps);
                 return std::nullopt;
             }},
            {"--press", "X,Y", "hold the mouse button at X,Y on the drawing (labels the bed)",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 const auto press = ParsePair(v, ',', INT32_MIN, INT32_MAX);
                 if (!press) {
                     return Refuse("--press must be X,Y in whole pixels", v);
                 }
                 s.options.Press = press;
                 return std::nullopt;
             }},
            {"--out", "FILE",
             "write the drawing: PNG when FILE ends in .png, otherwise BMP (for --worksheet, the "
             "sheet)",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 s.options.OutFile = v;
                 return CheckPath("--out", v);
             }},
            {"--map", "FILE",
             "write the map of the final setting's ground surface: PNG when FILE ends in .png, "
             "otherwise BMP",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 s.options.MapFile = v;
                 return CheckPath("--map", v);
             }},
            {"--map-size", "WxH",
             "the map's size in pixels, each from 1 to 16384 (default 400x400)", false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 const auto size = ParsePair(v, 'x', 1, kMaxRenderSize);
                 if (!size) {
                     return Refuse("--map-size must be WxH with both from 1 to 16384", v);
                 }
                 s.options.MapWidth = size->first;
                 s.options.MapHeight = size->second;
                 return std::nullopt;
             }},
            {"--map-scale", "N",
             "the map's texts N times as large, each glyph pixel an N x N square, as on a screen "
             "of N device pixels a logical one (1 to 4, default 1)",
             false,
             [](ParseState& s, const std::string& v) -> Outcome {
                 const auto scale = ParseInRange(v, 1, 4);
                 if (!scale) {
                     return Refuse("--map-scale must be a whole number from 1 to 4", v);
                 }
                 s.options.MapScale = *scale;
                 return std::nullopt;
             }},
            {"--json", nullptr, "print the construction and the window's texts as JSON", false,
             [](ParseState& s, const std::string&) -> Outcome {
                 s.options.Json = true;
                 return std::nullopt;
             }},
            {"--explain", nullptr,
             "print the explanation of the final setting (relation, widths, special cases) as JSON",
             false,
             [](ParseState& s, const std::string&) -> Outcome {
                 s.options.Explain = true;
                 return std::nullopt;
             }},
        };
        const std::vector<OptionRule> sheet = WorksheetRules();
        all.insert(all.end(), sheet.begin(), sheet.end());
        const std::vector<OptionRule> quiz = QuizRules();
        all.insert(all.end(), quiz.begin(), quiz.end());
        all.insert(all.end(),
                   {
                       {"--batch", "FILE",
                        "one figure per line of FILE (\"-\": standard input), same options", true,
                        [](ParseState& s, const std::string& v) -> Outcome {
                            s.options.BatchFile = v;
                            return CheckPath("--batch", v);
                        }},
                       {"--help", nullptr, "print this help and exit", true,
                        [](ParseState& s, const std::string&) -> Outcome {
                            s.options.ShowHelp = true;
                            return std::nullopt;
                        }},
                       {"--version", nullptr, "print the version and exit", true,
                        [](ParseState& s, const std::string&) -> Outcome {
                            s.options.ShowVersion = true;
                            return std::nullopt;
                        }},
                   });
        return all;
    }();
    return rules;
}

// The name must match in full, so neither a shortened name nor --dip=30 is found. Gives nullptr
// for an unknown option.
const OptionRule* FindRule(const std::string& name) {
    for (const OptionRule& rule : Rules()) {
        if (name == rule.name) {
            return &rule;
        }
    }
    return nullptr;
}

// The checks that need every option read.
Outcome CheckTogether(const RenderOptions& options, bool thicknessGiven, OptionSource source) {
    if (thicknessGiven && options.OutcropWidth) {
        return "give either --thickness or --outcrop-width, not both";
    }
    if (options.OutcropWidth) {
        const auto width = ParseFloat(*options.OutcropWidth, '.');
        const teaching::Setting angles{
            options.Slope,     options.SlopeDirection, options.Dip, options.DipDirection, 0,
            options.DipAzimuth};
        if (!width || !ThicknessFromOutcropWidth(*width, angles)) {
            return "--outcrop-width " + Shortened(*options.OutcropWidth) +
                   " gives a true thickness beyond the 32-bit range";
        }
    }
    if (options.Json && options.Explain) {
        return "give either --json or --explain, not both: each prints one JSON object";
    }
    if (options.MapFile && options.OutFile && *options.MapFile == *options.OutFile) {
        return "--map must name another file than --out: '" + Shortened(*options.MapFile) + "'";
    }
    if (!options.BatchFile && !options.OutFile && !options.MapFile && !options.Json &&
        !options.Explain) {
        return source == OptionSource::BatchLine
                   ? "nothing to do: add --out FILE, --json or --explain to the line"
                   : "nothing to do: add --out FILE to write the drawing, or --json or "
                     "--explain to print its state (--help lists every option)";
    }
    return std::nullopt;
}

// The valley's options belong to --ground valley, whose numbers must give a valley the block
// can show.
Outcome CheckGround(ParseState& state) {
    if (!state.groundValley) {
        for (const std::string& option : state.seen) {
            if (option.starts_with("--valley-")) {
                return option + " belongs to --ground valley";
            }
        }
        return std::nullopt;
    }
    if (state.options.OutcropWidth) {
        return std::string(
            "--outcrop-width belongs to the plane ground: across a valley the outcrop has no "
            "single width");
    }
    switch (model::FitOfValley(model::BoxOf(model::BlockPixels{}), model::BlockPixels{},
                               state.valley)) {
        case model::ValleyFit::FacesAway:
            return "--valley-slope " + std::to_string(state.valley.SideSlope) +
                   " with --valley-gradient " + std::to_string(state.valley.FloorGradient) +
                   " turns a side of the valley away from the view";
        case model::ValleyFit::BelowBase:
            return "--valley-slope " + std::to_string(state.valley.SideSlope) +
                   " with --valley-gradient " + std::to_string(state.valley.FloorGradient) +
                   " takes the valley's floor below the block's base";
        case model::ValleyFit::Fits:
            break;
    }
    state.options.Valley = state.valley;
    return std::nullopt;
}

Outcome CheckWorksheet(ParseState& state) {
    if (!state.sheetAsked && state.quizQuestions > 0) {
        // CheckQuiz has read the choices the quiz shares with a worksheet.
        return std::nullopt;
    }
    if (!state.sheetAsked) {
        for (const std::string& option : state.seen) {
            if (OnlyForWorksheet(option)) {
                return option + (BelongsToQuiz(option) ? " belongs to --worksheet or --quiz"
                                                       : " belongs to --worksheet");
            }
        }
        return std::nullopt;
    }
    for (const std::string& option : state.seen) {
        if (!BelongsToWorksheet(option)) {
            return "--worksheet takes only --seed, --kind, --difficulty, --special, --students, "
                   "--key, --no-key and --out, not " +
                   option;
        }
    }
    if (!state.options.OutFile) {
        return "--worksheet needs --out FILE for the sheet";
    }
    const auto count = [&state](const char* name) {
        return std::count(state.seen.begin(), state.seen.end(), std::string(name));
    };
    if (count("--key") + count("--no-key") > 1) {
        return std::string("--key FILE and --no-key are one choice: give one of them once");
    }
    if (state.options.KeyFile && *state.options.KeyFile == *state.options.OutFile) {
        return "--key must name another file than --out: '" + Shortened(*state.options.KeyFile) +
               "'";
    }
    // The sheet and its key are made in one form: a key cannot be a web page beside a PDF.
    if (state.options.KeyFile &&
        WorksheetFormOf(QString::fromStdString(*state.options.KeyFile)) !=
            WorksheetFormOf(QString::fromStdString(*state.options.OutFile))) {
        return "--key must end like --out, both .html (or .htm) or neither: '" +
               Shortened(*state.options.KeyFile) + "'";
    }
    state.options.Worksheet = state.sheet;
    return std::nullopt;
}

}  // namespace

std::variant<RenderOptions, std::string> ParseRenderOptions(const std::vector<std::string>& args,
                                                            OptionSource source) {
    ParseState state;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        const OptionRule* rule = FindRule(option);
        if (rule == nullptr) {
            return "unknown option '" + Shortened(option) + "'";
        }
        if (rule->commandLineOnly && source == OptionSource::BatchLine) {
            return option + " is not allowed on a line of a batch";
        }
        if (rule->value != nullptr && i + 1 >= args.size()) {
            return "option " + option + " needs a value";
        }
        state.seen.push_back(option);
        const std::string& value = rule->value != nullptr ? args[++i] : option;
        if (auto problem = rule->apply(state, value)) {
            return *problem;
        }
        if (state.options.ShowHelp || state.options.ShowVersion) {
            return state.options;
        }
    }
    if (state.options.BatchFile && args.size() != 2) {
        return "--batch takes no other options; give them on the lines of the batch";
    }
    if (auto problem = CheckQuiz(state)) {
        return *problem;
    }
    if (auto problem = CheckWorksheet(state)) {
        return *problem;
    }
    if (auto problem = CheckGround(state)) {
        return *problem;
    }
    for (const char* option : {"--map-size", "--map-scale"}) {
        if (!state.options.MapFile &&
            std::find(state.seen.begin(), state.seen.end(), option) != state.seen.end()) {
            return std::string(option) + " belongs to --map";
        }
    }
    if (auto problem = CheckTogether(state.options, state.thicknessGiven, source)) {
        return *problem;
    }
    return state.options;
}

std::string RenderOptionsHelp() {
    std::string text =
        "Usage: korvalen-render [OPTION]...\n"
        "       korvalen-render --batch FILE\n"
        "       korvalen-render --worksheet N [--seed S] [--kind K] [--difficulty D] [--special]\n"
        "                       [--students N] [--key FILE | --no-key] --out FILE\n"
        "       korvalen-render --quiz N [--seed S] [--kind K] [--difficulty D] [--special]\n"
        "                       [--lang CODE] --out FILE\n"
        "Draws the block diagram without a display, as the main window would show it after "
        "the given settings, and writes the drawing and/or the diagram state.\n";
    for (const OptionRule& rule : Rules()) {
        std::string left = std::string("  ") + rule.name;
        if (rule.value != nullptr) {
            left += std::string(" ") + rule.value;
        }
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + rule.help + "\n";
    }
    return text;
}

}  // namespace korvalen

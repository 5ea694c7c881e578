#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/RenderOptions.h"
#include "geometry/GroundValley.h"

// The renderer's options as one table of rules, shared by the files that hold its rows: each
// rule with the placeholder of its value (none for a flag), the help line's text, and what it
// does to the options being read. A new option is one more row.
namespace korvalen::options {

// What the rules read into, option by option.
struct ParseState {
    RenderOptions options;
    bool thicknessGiven = false;
    WorksheetOptions sheet;
    bool sheetAsked = false;
    // A quiz (--quiz N) takes the worksheet's seed and choices from `sheet`.
    int quizQuestions = 0;
    std::string quizLanguage = "en";
    std::vector<std::string> seen;  // the options read, in their order
    // The ground: a valley with --ground valley, its numbers from the --valley- options.
    bool groundValley = false;
    GroundValley valley;
};

using Outcome = std::optional<std::string>;

struct OptionRule {
    const char* name;
    const char* value;  // shown in the help; nullptr for a flag
    const char* help;
    bool commandLineOnly;
    Outcome (*apply)(ParseState& state, const std::string& value);
};

// A whole number in decimal, with an optional "+", and nothing else.
std::optional<std::int64_t> ParseWhole(std::string_view text);
// The same within [low, high].
std::optional<std::int32_t> ParseInRange(std::string_view text, std::int64_t low,
                                         std::int64_t high);

// "what, not 'value'", the value shortened for one line.
Outcome Refuse(const std::string& what, const std::string& value);

// A file name the system could never open: empty, holding a NUL byte (which ends a name
// where the system reads it, so that another file would be written), or longer than a whole
// path may be.
Outcome CheckPath(const char* option, const std::string& value);

// The rows of a worksheet's options (--worksheet, --seed, --kind, --difficulty, --special,
// --with-map, --students, --key, --no-key), in the help's order.
std::vector<OptionRule> WorksheetRules();

// The rows of a quiz's own options (--quiz, --lang).
std::vector<OptionRule> QuizRules();

// The options a quiz takes: its own, the worksheet's seed and choices, and the file.
bool BelongsToQuiz(const std::string& option);

// Reads the quiz's choices into the options once every option is read: a quiz takes only the
// worksheet's seed and choices, its language and --out, and only kinds whose answer is a
// number.
Outcome CheckQuiz(ParseState& state);

// The options that mean something only to a worksheet.
bool OnlyForWorksheet(const std::string& option);

// The options a worksheet takes; the figure's own have no meaning for it.
bool BelongsToWorksheet(const std::string& option);

}  // namespace korvalen::options

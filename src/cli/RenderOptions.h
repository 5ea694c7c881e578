#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "scene/FigureRequest.h"
#include "sheets/Worksheet.h"
#include "words/QuizDocument.h"

namespace korvalen {

// What the headless renderer is asked to draw, read from its command line or from one line
// of a batch (RenderOptionsHelp lists the options): the figure and what to write of it.
struct RenderOptions : FigureRequest {
    std::optional<std::string> OutFile;
    // The map of the final setting's ground surface (--map FILE, --map-size WxH, its texts
    // magnified --map-scale N times), written beside the drawing or instead of it.
    std::optional<std::string> MapFile;
    std::int32_t MapWidth = 400;
    std::int32_t MapHeight = 400;
    std::int32_t MapScale = 1;
    bool Json = false;
    bool Explain = false;  // the explanation of the final setting as JSON
    // A PDF worksheet of problems with its answer key instead of a figure (--worksheet with
    // --seed, --kind, --difficulty, --special, --students, --key and --no-key), written to
    // OutFile.
    std::optional<WorksheetOptions> Worksheet;
    // A quiz for a learning platform instead of a figure (--quiz with --seed, --kind,
    // --difficulty, --special and --lang), written to OutFile in the language of the code.
    std::optional<words::QuizOptions> Quiz;
    std::string QuizLanguage = "en";
    // Where the worksheet's answer key goes when it has a file of its own (--key FILE).
    std::optional<std::string> KeyFile;

    // Requests of the command line itself, never of a batch line.
    bool ShowHelp = false;
    bool ShowVersion = false;
    std::optional<std::string> BatchFile;  // "-" for standard input
};

inline constexpr std::int32_t kMaxRenderSize = 16384;

// Where the arguments come from: the program's command line, or one line of a batch, which
// may not ask for help, the version or another batch. Either must ask for something to be
// written or printed (--out, --json or --explain).
enum class OptionSource { CommandLine, BatchLine };

// Reads the arguments (without the program name). Returns the options, or one line that
// names the problem. "--help" and "--version" end the reading where they stand.
std::variant<RenderOptions, std::string> ParseRenderOptions(
    const std::vector<std::string>& args, OptionSource source = OptionSource::CommandLine);

// The usage lines and every option with its value and meaning, one line each.
std::string RenderOptionsHelp();

}  // namespace korvalen

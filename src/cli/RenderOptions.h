#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvalen {

// What the headless renderer is asked to draw, read from its command line or from one line
// of a batch (RenderOptionsHelp lists the options).
struct RenderOptions {
    struct SliderStep {
        bool SetsDip = false;  // "dip:N" (true) or "slope:N" (false)
        std::int32_t Angle = 0;
    };

    std::int32_t Width = 800;
    std::int32_t Height = 640;
    std::int32_t Slope = 0;
    char SlopeDirection = 'R';
    std::int32_t Dip = 90;
    char DipDirection = 'R';
    std::int32_t Thickness = 50;
    std::optional<std::string> OutcropWidth;  // as typed, "." as decimal separator
    std::vector<SliderStep> Steps;
    std::optional<std::pair<std::int32_t, std::int32_t>> Press;
    std::optional<std::string> OutFile;
    bool Json = false;
    bool Explain = false;  // the explanation of the final setting as JSON

    // Requests of the command line itself, never of a batch line.
    bool ShowHelp = false;
    bool ShowVersion = false;
    std::optional<std::string> BatchFile;  // "-" for standard input
};

inline constexpr std::int32_t kMaxRenderSize = 16384;

// Where the arguments come from: the program's command line, or one line of a batch, which
// must name its output and may not ask for help, the version or another batch.
enum class OptionSource { CommandLine, BatchLine };

// Reads the arguments (without the program name). Returns the options, or one line that
// names the problem. "--help" and "--version" end the reading where they stand.
std::variant<RenderOptions, std::string> ParseRenderOptions(
    const std::vector<std::string>& args, OptionSource source = OptionSource::CommandLine);

// The usage lines and every option with its value and meaning, one line each.
std::string RenderOptionsHelp();

}  // namespace korvalen

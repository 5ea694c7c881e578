#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvalen {

// What the headless renderer is asked to draw, read from its command line:
//   korvalen-render [--size WxH] [--slope N] [--slope-dir L|R] [--dip N] [--dip-dir L|R]
//                   [--thickness N | --outcrop-width X] [--steps LIST] [--press X,Y]
//                   [--out FILE] [--json | --explain]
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
};

inline constexpr std::int32_t kMaxRenderSize = 16384;

// Reads the arguments (without the program name). Returns the options, or one line that
// names the problem.
std::variant<RenderOptions, std::string> ParseRenderOptions(const std::vector<std::string>& args);

}  // namespace korvalen

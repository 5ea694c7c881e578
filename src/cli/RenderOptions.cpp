#include "cli/RenderOptions.h"

#include <charconv>
#include <cmath>

namespace korvalen {

namespace {

std::optional<std::int64_t> ParseWhole(std::string_view text) {
    std::int64_t value = 0;
    if (text.empty()) {
        return std::nullopt;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (*begin == '+') {
        ++begin;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseInRange(std::string_view text, std::int64_t low,
                                         std::int64_t high) {
    const auto value = ParseWhole(text);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

// A plain decimal number such as "117.05" or "1e3": no "inf", "nan" or hexadecimal forms.
bool IsPlainNumber(std::string_view text) {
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

std::optional<char> ParseDirection(std::string_view text) {
    if (text == "L" || text == "R") {
        return text[0];
    }
    return std::nullopt;
}

std::optional<std::vector<RenderOptions::SliderStep>> ParseSteps(std::string_view text) {
    std::vector<RenderOptions::SliderStep> steps;
    while (!text.empty()) {
        const auto comma = text.find(',');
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
        steps.push_back({what == "dip", *angle});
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

}  // namespace

std::variant<RenderOptions, std::string> ParseRenderOptions(const std::vector<std::string>& args) {
    RenderOptions options;
    bool thicknessGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--json") {
            options.Json = true;
            continue;
        }
        if (option == "--explain") {
            options.Explain = true;
            continue;
        }
        static const std::vector<std::string> withValue = {
            "--size",      "--slope",         "--slope-dir", "--dip",   "--dip-dir",
            "--thickness", "--outcrop-width", "--steps",     "--press", "--out"};
        bool known = false;
        for (const auto& name : withValue) {
            known = known || name == option;
        }
        if (!known) {
            return "unknown option '" + option + "'";
        }
        if (i + 1 >= args.size()) {
            return "option " + option + " needs a value";
        }
        const std::string& value = args[++i];
        if (option == "--size") {
            const auto size = ParsePair(value, 'x', 0, kMaxRenderSize);
            if (!size) {
                return "--size must be WxH with both from 0 to 16384, not '" + value + "'";
            }
            options.Width = size->first;
            options.Height = size->second;
        } else if (option == "--slope" || option == "--dip") {
            const auto angle = ParseInRange(value, 0, 90);
            if (!angle) {
                return option + " must be a whole number of degrees from 0 to 90, not '" + value +
                       "'";
            }
            (option == "--slope" ? options.Slope : options.Dip) = *angle;
        } else if (option == "--slope-dir" || option == "--dip-dir") {
            const auto direction = ParseDirection(value);
            if (!direction) {
                return option + " must be L or R, not '" + value + "'";
            }
            (option == "--slope-dir" ? options.SlopeDirection : options.DipDirection) = *direction;
        } else if (option == "--thickness") {
            const auto thickness = ParseInRange(value, INT32_MIN, INT32_MAX);
            if (!thickness) {
                return "--thickness must be a whole number in the 32-bit range, not '" + value +
                       "'";
            }
            options.Thickness = *thickness;
            thicknessGiven = true;
        } else if (option == "--outcrop-width") {
            if (!IsPlainNumber(value)) {
                return "--outcrop-width must be a decimal number such as 117.05, not '" + value +
                       "'";
            }
            options.OutcropWidth = value;
        } else if (option == "--steps") {
            auto steps = ParseSteps(value);
            if (!steps) {
                return "--steps must be a comma-separated list of slope:N and dip:N with N from 0 "
                       "to "
                       "90, not '" +
                       value + "'";
            }
            options.Steps = std::move(*steps);
        } else if (option == "--press") {
            const auto press = ParsePair(value, ',', INT32_MIN, INT32_MAX);
            if (!press) {
                return "--press must be X,Y in whole pixels, not '" + value + "'";
            }
            options.Press = press;
        } else {
            options.OutFile = value;
        }
    }
    if (thicknessGiven && options.OutcropWidth) {
        return "give either --thickness or --outcrop-width, not both";
    }
    if (options.Json && options.Explain) {
        return "give either --json or --explain, not both: each prints one JSON object";
    }
    return options;
}

}  // namespace korvalen

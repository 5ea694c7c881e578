#include "cli/OptionRules.h"

#include <charconv>
#include <climits>

#include "cli/CommandText.h"

namespace korvalen::options {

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

Outcome Refuse(const std::string& what, const std::string& value) {
    return what + ", not '" + Shortened(value) + "'";
}

Outcome CheckPath(const char* option, const std::string& value) {
    if (value.empty()) {
        return std::string(option) + " needs the name of a file, not an empty one";
    }
    if (value.find('\0') != std::string::npos) {
        return std::string(option) + " names a path holding a NUL byte, which no file name can " +
               "hold: '" + Shortened(value) + "'";
    }
    if (value.size() >= PATH_MAX) {
        return std::string(option) + " names a path of " + std::to_string(value.size()) +
               " bytes, longer than the system allows (" + std::to_string(PATH_MAX - 1) + "): '" +
               Shortened(value) + "'";
    }
    return std::nullopt;
}

// The options that mean something only to a worksheet.
bool OnlyForWorksheet(const std::string& option) {
    return option == "--seed" || option == "--kind" || option == "--difficulty" ||
           option == "--special" || option == "--with-map" || option == "--students" ||
           option == "--key" || option == "--no-key";
}

bool BelongsToWorksheet(const std::string& option) {
    return option == "--worksheet" || option == "--out" || OnlyForWorksheet(option);
}

}  // namespace korvalen::options

/*
 * Builds the JSON object of an explanation by joining text on one line. Number writes null for a
 * value that is missing. Quoted escapes nothing, so only fixed keys may go through it, not text a
 * user typed.
 */
#include "cli/ExplanationJson.h"

#include <charconv>
#include <optional>

namespace korvalen {

namespace {

std::string Number(double value) {
    char buffer[64];
    // The shortest form of a double has at most 24 characters, so the buffer cannot run out. No
    // closing zero is written, hence the end from ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Number(const std::optional<double>& value) {
    return value ? Number(*value) : std::string("null");
}

std::string Quoted(std::string_view text) {
    // Keys and relation names are plain lower-case words and hyphens: nothing to escape.
    return '"' + std::string(text) + '"';
}

}  // namespace

std::string ExplanationJson(const teaching::Explanation& e) {
    std::string cases;
    for (const teaching::SpecialCase c : e.SpecialCases) {
        // The comma goes before each key but the first.
        cases += (cases.empty() ? "" : ", ") + Quoted(teaching::SpecialCaseKey(c));
    }
    return "{\"Relation\": " + Quoted(teaching::RelationKey(e.Relation)) +
           ", \"TheoreticalWidth\": " + Number(e.TheoreticalWidth) +
           ", \"MeasuredWidth\": " + Number(e.MeasuredWidth) +
           ", \"TrueThickness\": " + std::to_string(e.Settings.Thickness) +
           ", \"VerticalThickness\": " + Number(e.VerticalThickness) +
           ", \"MapWidth\": " + Number(e.MapWidth) + ", \"FullWidth\": " + Number(e.FullWidth) +
           ", \"SpecialCases\": [" + cases + "]}";
}

}  // namespace korvalen

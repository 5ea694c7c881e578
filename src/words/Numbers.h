#pragma once

#include <cstdint>
#include <string>

#include "words/TextLanguage.h"

// Numbers as the teaching texts write them, in a language's decimal separator.
namespace korvalen::words {

// Two decimals with the language's separator: "57.74", "57,74", "-3.00".
std::string TwoDecimals(const TextLanguage& language, double value);
// Two decimals as the sentences write them: a negative number with the minus sign, "−3.00".
std::string NumberText(const TextLanguage& language, double value);
// A verdict's number with the given decimals, as NumberText writes numbers otherwise.
std::string VerdictNumber(const TextLanguage& language, double value, int decimals);
// Whole degrees: "21°".
std::string Degrees(std::int64_t value);

}  // namespace korvalen::words

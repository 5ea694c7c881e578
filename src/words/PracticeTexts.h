#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "teaching/AnswerCheck.h"
#include "teaching/RoundRecord.h"
#include "words/TextLanguage.h"

// The sentences around a practice round: which problem of which seed is shown, the score, the
// verdict with what the score keeps, the results of the round's summary, and the reasons a
// typed value is refused.
namespace korvalen::words {

// "Seed 4711, problem 3", or "Seed 4711, problem 3 of 10" in a round of `length` problems.
std::string RoundText(const TextLanguage& l, std::uint32_t seed, int number, int length = 0);
// "Score: 2 right of 3".
std::string ScoreText(const TextLanguage& l, std::int64_t right, std::int64_t counted);
// The verdict on an answer (CheckMessage); where the problem was counted before, by an
// earlier answer or its solution shown, followed by what the score keeps of it.
std::string VerdictText(const TextLanguage& l, const teaching::AnswerCheck& check,
                        std::string_view typed,
                        std::optional<teaching::Outcome> countedBefore = std::nullopt);
// What the score keeps of a problem counted before, by an earlier answer or its solution shown.
std::string_view CountedBeforeText(const TextLanguage& l, teaching::Outcome counted);
// A problem's result in the round's summary: "right", "wrong", "solution shown", "not
// answered".
std::string OutcomeText(const TextLanguage& l, teaching::Outcome o);

// Why a typed value was not taken.
enum class RefusedValue {
    NotAnInteger,   // a thickness that is no whole number
    NotANumber,     // a width that is no number
    WidthTooLarge,  // a width whose thickness does not fit a 32-bit integer
};
// "'abc' is not a valid integer value", with the typed text as given.
std::string RefusalText(const TextLanguage& l, RefusedValue refused, std::string_view typed);

}  // namespace korvalen::words

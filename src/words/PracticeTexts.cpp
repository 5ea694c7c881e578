#include "words/PracticeTexts.h"

#include "words/Fill.h"
#include "words/ProblemTexts.h"

namespace korvalen::words {

std::string RoundText(const TextLanguage& l, std::uint32_t seed, int number, int length) {
    if (length > 0) {
        return Fill(l.Tr("PracticeTexts", "Seed %1, problem %2 of %3"),
                    {std::to_string(seed), std::to_string(number), std::to_string(length)});
    }
    return Fill(l.Tr("PracticeTexts", "Seed %1, problem %2"),
                {std::to_string(seed), std::to_string(number)});
}

std::string ScoreText(const TextLanguage& l, std::int64_t right, std::int64_t counted) {
    return Fill(l.Tr("PracticeTexts", "Score: %1 right of %2"),
                {std::to_string(right), std::to_string(counted)});
}

std::string_view CountedBeforeText(const TextLanguage& l, teaching::Outcome counted) {
    switch (counted) {
        case teaching::Outcome::Right:
            return l.Tr("PracticeTexts",
                        "The score keeps your first answer to this problem, which was right.");
        case teaching::Outcome::Wrong:
            return l.Tr("PracticeTexts",
                        "The score keeps your first answer to this problem, which was wrong.");
        case teaching::Outcome::SolutionShown:
        case teaching::Outcome::NotAnswered:
            break;
    }
    return l.Tr("PracticeTexts",
                "The score counts this problem as not right: its solution was shown before an "
                "answer.");
}

std::string VerdictText(const TextLanguage& l, const teaching::AnswerCheck& check,
                        std::string_view typed, std::optional<teaching::Outcome> countedBefore) {
    std::string verdict = CheckMessage(l, check, typed);
    // A later answer is judged too, but the score keeps what counted the problem first.
    if (countedBefore && check.Result != teaching::Verdict::Invalid) {
        verdict += " ";
        verdict += CountedBeforeText(l, *countedBefore);
    }
    return verdict;
}

std::string OutcomeText(const TextLanguage& l, teaching::Outcome o) {
    switch (o) {
        case teaching::Outcome::Right:
            return std::string(l.Tr("PracticeTexts", "right"));
        case teaching::Outcome::Wrong:
            return std::string(l.Tr("PracticeTexts", "wrong"));
        case teaching::Outcome::SolutionShown:
            return std::string(l.Tr("PracticeTexts", "solution shown"));
        case teaching::Outcome::NotAnswered:
            break;
    }
    return std::string(l.Tr("PracticeTexts", "not answered"));
}

std::string RefusalText(const TextLanguage& l, RefusedValue refused, std::string_view typed) {
    switch (refused) {
        case RefusedValue::NotAnInteger:
            return Fill(l.Tr("EntryTexts", "'%1' is not a valid integer value"), typed);
        case RefusedValue::NotANumber:
            return Fill(l.Tr("EntryTexts", "'%1' is not a valid floating point value"), typed);
        case RefusedValue::WidthTooLarge:
            break;
    }
    return Fill(l.Tr("EntryTexts",
                     "'%1' is not a valid outcrop width: the true thickness derived from it "
                     "does not fit a 32-bit integer"),
                typed);
}

}  // namespace korvalen::words

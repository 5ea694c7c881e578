#include <algorithm>
#include <string>
#include <vector>

#include "cli/OptionRules.h"
#include "teaching/QuizAnswer.h"
#include "words/Catalogue.h"

namespace korvalen::options {

namespace {

// "en, de, es, fr, pt_BR": the codes of the languages the program speaks.
std::string LanguageCodes() {
    std::string codes;
    for (const words::Catalogue* catalogue : words::Catalogues()) {
        codes += (codes.empty() ? "" : ", ") + std::string(catalogue->Code());
    }
    return codes;
}

}  // namespace

bool BelongsToQuiz(const std::string& option) {
    return option == "--quiz" || option == "--lang" || option == "--out" || option == "--seed" ||
           option == "--kind" || option == "--difficulty" || option == "--special";
}

std::vector<OptionRule> QuizRules() {
    return {
        {"--quiz", "N",
         "write a quiz of N numerical questions (1 to 200) for a learning platform to --out, as "
         "a Moodle XML question bank with each problem's figure, from --seed, --kind, "
         "--difficulty and --special as a worksheet takes them",
         true,
         [](ParseState& s, const std::string& v) -> Outcome {
             const auto count = ParseInRange(v, 1, words::kMaxQuizQuestions);
             if (!count) {
                 return Refuse("--quiz must be a number of questions from 1 to 200", v);
             }
             s.quizQuestions = *count;
             return std::nullopt;
         }},
        {"--lang", "CODE",
         "the quiz's language by its code: en (the default) or a translation's (de, es, fr, "
         "pt_BR)",
         true,
         [](ParseState& s, const std::string& v) -> Outcome {
             if (words::FindCatalogue(v) == nullptr) {
                 return Refuse("--lang must be the code of a language the program speaks (" +
                                   LanguageCodes() + ")",
                               v);
             }
             s.quizLanguage = v;
             return std::nullopt;
         }},
    };
}

Outcome CheckQuiz(ParseState& state) {
    if (state.quizQuestions == 0) {
        if (std::find(state.seen.begin(), state.seen.end(), "--lang") != state.seen.end()) {
            return std::string("--lang belongs to --quiz");
        }
        return std::nullopt;
    }
    if (state.sheetAsked) {
        return std::string("give either --worksheet or --quiz, not both");
    }
    for (const std::string& option : state.seen) {
        if (!BelongsToQuiz(option)) {
            return "--quiz takes only --seed, --kind, --difficulty, --special, --lang and --out, "
                   "not " +
                   option;
        }
    }
    if (!state.options.OutFile) {
        return std::string("--quiz needs --out FILE for the question bank");
    }
    const WorksheetOptions& sheet = state.sheet;
    if (sheet.Valley) {
        return std::string("--quiz asks for numbers only: the answer of --kind ") +
               std::string(kValleyKindKey) + " is a direction";
    }
    if (sheet.Find && !teaching::AnswerIsNumber(*sheet.Find)) {
        return "--quiz asks for numbers only: the answer of --kind " +
               std::string(teaching::FindKey(sheet.Find)) + " is not a number";
    }
    state.options.Quiz = words::QuizOptions{state.quizQuestions, sheet.Seed, sheet.Find,
                                            sheet.Level, sheet.SpecialCases};
    state.options.QuizLanguage = state.quizLanguage;
    return std::nullopt;
}

}  // namespace korvalen::options

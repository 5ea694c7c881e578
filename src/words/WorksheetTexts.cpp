#include "words/WorksheetTexts.h"

#include "teaching/ProblemKinds.h"
#include "teaching/RoundRecord.h"
#include "words/Fill.h"
#include "words/Numbers.h"

namespace korvalen::words {

std::string WorksheetSettingsText(const TextLanguage& l, std::uint32_t seed, int problems,
                                  std::optional<teaching::ProblemKind> find,
                                  teaching::Difficulty level, bool specialCases, int students) {
    return WorksheetSettingsText(l, seed, problems, teaching::FindKey(find), level, specialCases,
                                 students);
}

std::string WorksheetSettingsText(const TextLanguage& l, std::uint32_t seed, int problems,
                                  std::string_view kind, teaching::Difficulty level,
                                  bool specialCases, int students) {
    std::string text = Fill(
        l.Tr("Worksheet", "Seed %1 \u00B7 %2 problems \u00B7 kind: %3 \u00B7 difficulty: %4"),
        {std::to_string(seed), std::to_string(problems), kind, teaching::DifficultyKey(level)});
    if (specialCases) {
        text += l.Tr("Worksheet", " \u00B7 special cases");
    }
    if (students > 0) {
        text += Fill(l.Tr("Worksheet", " \u00B7 class of %1"), std::int64_t{students});
    }
    return text;
}

std::string SheetTitleText(const TextLanguage& l, std::optional<teaching::ProblemKind> kind) {
    if (kind && teaching::KindRow(*kind).Turned) {
        return std::string(l.Tr("Worksheet", "Strike, dip and thickness"));
    }
    return std::string(l.Tr("Worksheet", "Outcrop width and true thickness"));
}

std::string ValleySheetTitleText(const TextLanguage& l) {
    return std::string(l.Tr("Worksheet", "The rule of Vs"));
}

std::string NameLineText(const TextLanguage& l) {
    return std::string(l.Tr("Worksheet", "Name: ____________________"));
}

std::string StudentText(const TextLanguage& l, int student) {
    return Fill(l.Tr("Worksheet", "Student %1"), std::int64_t{student});
}

std::string ProblemHeadingText(const TextLanguage& l, int problem) {
    return Fill(l.Tr("Worksheet", "Problem %1"), std::int64_t{problem});
}

std::string WorkingText(const TextLanguage& l) {
    return std::string(l.Tr("Worksheet", "Working"));
}

std::string AnswerLineText(const TextLanguage& l) {
    return std::string(l.Tr("Worksheet", "Answer: ____________"));
}

std::string DiagramUnitsText(const TextLanguage& l) {
    return std::string(l.Tr("Worksheet", "diagram units"));
}

std::string PageText(const TextLanguage& l, int number, int of) {
    return Fill(l.Tr("Worksheet", "Page %1 of %2"), {std::to_string(number), std::to_string(of)});
}

std::string AnswerKeyText(const TextLanguage& l) {
    return std::string(l.Tr("Worksheet", "Answer key"));
}

std::string KeyHeadingText(const TextLanguage& l, int student, int problem) {
    if (student == 0) {
        return ProblemHeadingText(l, problem);
    }
    return Fill(l.Tr("Worksheet", "Student %1, problem %2"),
                {std::to_string(student), std::to_string(problem)});
}

std::string RulerText(const TextLanguage& l, double millimetres, double diagramUnits) {
    return Fill(l.Tr("Worksheet",
                     "With a ruler on the printed diagram: %1 mm along the front edge, %2 on the "
                     "scale bar."),
                {NumberText(l, millimetres), NumberText(l, diagramUnits)});
}

std::string SheetDocumentTitle(const TextLanguage& l, std::uint32_t seed) {
    return Fill(l.Tr("Worksheet", "Korvalen worksheet, seed %1"), std::int64_t{seed});
}

std::string KeyDocumentTitle(const TextLanguage& l, std::uint32_t seed) {
    return Fill(l.Tr("Worksheet", "Korvalen answer key, seed %1"), std::int64_t{seed});
}

}  // namespace korvalen::words

#include "words/QuizTexts.h"

#include <vector>

#include "words/Fill.h"
#include "words/ProblemLabels.h"

namespace korvalen::words {

std::string KindTitleText(const TextLanguage& l, teaching::ProblemKind kind) {
    switch (kind) {
        case teaching::ProblemKind::OutcropWidth:
            return std::string(l.Tr("Quiz", "outcrop width"));
        case teaching::ProblemKind::TrueThickness:
            return std::string(l.Tr("Quiz", "true thickness"));
        case teaching::ProblemKind::ThicknessFromMap:
            return std::string(l.Tr("Quiz", "true thickness from a map"));
        case teaching::ProblemKind::MapWidth:
            return std::string(l.Tr("Quiz", "width on a map"));
        case teaching::ProblemKind::ApparentDip:
            return std::string(l.Tr("Quiz", "apparent dip"));
        case teaching::ProblemKind::TrueDip:
            return std::string(l.Tr("Quiz", "true dip"));
        case teaching::ProblemKind::Predict:
            return std::string(l.Tr("Quiz", "predicted outcrop"));
        case teaching::ProblemKind::ObliqueThickness:
            break;
    }
    return std::string(l.Tr("Quiz", "thickness, strike oblique"));
}

std::string QuizCategoryText(const TextLanguage& l, teaching::ProblemKind kind) {
    std::string title;
    for (const char c : KindTitleText(l, kind)) {
        title += c;
        if (c == '/') {
            title += '/';
        }
    }
    return "$course$/top/Korvalen/" + title;
}

std::string QuizQuestionNameText(const TextLanguage& l, int number, int count,
                                 teaching::ProblemKind kind, std::uint32_t seed) {
    return Fill(l.Tr("Quiz", "Korvalen %1/%2 \u2013 %3 (seed %4)"),
                {std::to_string(number), std::to_string(count), KindTitleText(l, kind),
                 std::to_string(seed)});
}

std::string QuizFigureText(const TextLanguage& l, const teaching::Problem& p) {
    // The labels' texts, each with its runs of spaces (which set them in columns on the
    // drawing) made one.
    const ProblemLabels labels = ProblemLabelsOf(l, p);
    std::vector<std::string> parts = labels.Legend;
    for (const std::string* tag :
         {&labels.WidthTag, &labels.ThicknessTag, &labels.DipTag, &labels.SymbolDip}) {
        parts.push_back(*tag);
    }
    std::string givens;
    for (const std::string& part : parts) {
        std::string line;
        for (const char c : Trimmed(part)) {
            if (c != ' ' || line.empty() || line.back() != ' ') {
                line += c;
            }
        }
        if (!line.empty()) {
            givens += (givens.empty() ? "" : "; ") + line;
        }
    }
    return Fill(l.Tr("Quiz", "Block diagram of the problem: %1"), givens);
}

}  // namespace korvalen::words

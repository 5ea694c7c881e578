#include "words/FigureDescriptions.h"

#include <vector>

#include "teaching/Setting.h"
#include "words/DiagramWords.h"
#include "words/Fill.h"
#include "words/MapWords.h"
#include "words/ProblemLabels.h"

namespace korvalen::words {

namespace {

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty()) {
            continue;
        }
        if (!joined.empty()) {
            joined += between;
        }
        // The value lines' padding, which aligns them on the screen, is not read out.
        for (const char c : part) {
            if (c != ' ' || joined.empty() || joined.back() != ' ') {
                joined += c;
            }
        }
    }
    return joined;
}

}  // namespace

std::string ProblemFigureDescription(const TextLanguage& l, const teaching::Problem& p) {
    // The legend at the top left, then the value lines that carry a given or a "?"; a line the
    // problem neither gives nor asks for says nothing and is left out.
    std::vector<std::string> parts = ProblemLegend(l, p);
    if (!ProblemValueShown(l, p, true).empty()) {
        parts.push_back(ProblemWidthLine(l, p));
    }
    if (!ProblemValueShown(l, p, false).empty()) {
        parts.push_back(ProblemThicknessLine(l, p));
    }
    std::string description =
        Fill(l.Tr("FigureDescriptions", "Block diagram: %1",
                  "a worksheet figure's text for screen readers, %1 its givens"),
             Joined(parts, "; "));
    if (teaching::BlockSeenFromWest(p.Settings)) {
        description = Fill(l.Tr("DiagramTexts", "%1, block seen from the west"), description);
    }
    return description;
}

std::string ProblemMapDescription(const TextLanguage& l, const teaching::Problem& p) {
    const std::string name(MapPanelWordsOf(l).Name);
    const ProblemLabels labels = ProblemLabelsOf(l, p);
    if (!labels.Map) {
        return name;
    }
    const std::string values = Joined({labels.Map->MapLength, labels.Map->HeightDifference}, ", ");
    return values.empty() ? name : name + ": " + values;
}

}  // namespace korvalen::words

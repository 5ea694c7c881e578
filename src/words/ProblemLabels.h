#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/MapLanguage.h"
#include "teaching/Problems.h"
#include "words/TextLanguage.h"

// What a problem writes on its drawing, the one place every front end takes it from: the
// tags of the outcrop-width and true-thickness lines ("?" for what is asked), the legend at
// the top left, and the value lines beside the drawing while the problem is shown.
namespace korvalen::words {

// What the drawing's label of the outcrop width (or of the thickness) shows for a problem:
// "?" where its kind asks for it, the value where it gives it, and nothing where the problem
// neither gives nor asks for it (the line is still drawn, as a part of the figure).
std::string ProblemValueShown(const TextLanguage& l, const teaching::Problem& p, bool width);

// The lines at the drawing's top left: slope and dip, and for a problem read from a map its
// map width and elevation difference, or "?" for the one asked.
std::vector<std::string> ProblemLegend(const TextLanguage& l, const teaching::Problem& p);

struct ProblemLabels {
    std::string WidthTag;      // "OW ?", "OW 55.17", or "OW " where neither given nor asked
    std::string ThicknessTag;  // " TT ?", " TT  50"
    std::vector<std::string> Legend;
    // On a turned strike: the apparent dip's tag on the front face ("AD ?" where it is asked;
    // empty for the bed's own, as a press shows it) and the dip beside the strike symbol ("?"
    // where the true dip is asked; empty for the bed's own).
    std::string DipTag;
    std::string SymbolDip;
    // A problem read from a map: what the map beside the drawing writes on its front edge (its
    // given map width and elevation difference, "?" for the one asked). Nothing for the other
    // kinds, whose answers the map's own values would give away.
    std::optional<MapGivens> Map;

    // The givens as one list, for a drawing shown too small to read them: the legend, then
    // both tags on one line.
    std::vector<std::string> Givens() const;
};
ProblemLabels ProblemLabelsOf(const TextLanguage& l, const teaching::Problem& p);

// The value lines while a problem is shown: "Width of Outcrop : ?", "True Thickness   : 50".
std::string ProblemWidthLine(const TextLanguage& l, const teaching::Problem& p);
std::string ProblemThicknessLine(const TextLanguage& l, const teaching::Problem& p);

}  // namespace korvalen::words

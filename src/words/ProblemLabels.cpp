#include "words/ProblemLabels.h"

#include "teaching/ProblemKinds.h"
#include "words/DiagramWords.h"
#include "words/ExplanationTexts.h"
#include "words/Fill.h"
#include "words/MapWords.h"
#include "words/Numbers.h"
#include "words/TurnedProblemTexts.h"

namespace korvalen::words {

namespace {

constexpr std::string_view kAsked = "?";

}  // namespace

std::string ProblemValueShown(const TextLanguage& l, const teaching::Problem& p, bool width) {
    using teaching::Quantity;
    // On a turned strike the width label measures along the front edge.
    const Quantity widthShown =
        teaching::KindRow(p.Find).Turned ? Quantity::FrontEdgeWidth : Quantity::OutcropWidth;
    const Quantity q = width ? widthShown : Quantity::TrueThickness;
    if (teaching::Asks(p.Find, q)) {
        return std::string(kAsked);
    }
    if (!teaching::Gives(p.Find, q)) {
        return {};
    }
    return width ? TwoDecimals(l, p.Given) : std::to_string(p.Settings.Thickness);
}

std::vector<std::string> ProblemLegend(const TextLanguage& l, const teaching::Problem& p) {
    using teaching::Quantity;
    if (teaching::KindRow(p.Find).Turned) {
        std::vector<std::string> legend{SlopeLegendText(l, p.Settings)};
        for (std::string& line : TurnedLegend(l, p)) {
            legend.push_back(std::move(line));
        }
        return legend;
    }
    std::vector<std::string> legend{SlopeLegendText(l, p.Settings), DipLegendText(l, p.Settings)};
    if (teaching::Gives(p.Find, Quantity::MapWidth)) {
        legend.push_back("h = " + NumberText(l, p.Given));
        legend.push_back("\u0394z = " + NumberText(l, p.AlsoGiven));
    } else if (teaching::Asks(p.Find, Quantity::MapWidth)) {
        legend.push_back("h = " + std::string(kAsked));
    }
    return legend;
}

std::vector<std::string> ProblemLabels::Givens() const {
    std::vector<std::string> givens = Legend;
    givens.push_back(WidthTag + "   " + ThicknessTag);
    return givens;
}

ProblemLabels ProblemLabelsOf(const TextLanguage& l, const teaching::Problem& p) {
    ProblemLabels labels;
    labels.WidthTag = WidthTagText(l, ProblemValueShown(l, p, true));
    // An asked thickness keeps its "?" next to the tag's word; a given one is right-aligned
    // in three characters, as on a press.
    labels.ThicknessTag = teaching::Asks(p.Find, teaching::Quantity::TrueThickness)
                              ? AskedThicknessTagText(l)
                              : ThicknessTagText(l, ProblemValueShown(l, p, false));
    labels.Legend = ProblemLegend(l, p);
    if (teaching::Asks(p.Find, teaching::Quantity::ApparentDipFront)) {
        labels.DipTag = Fill(l.Tr("DiagramAnnotation", "AD %1", "apparent dip"), kAsked);
    }
    if (teaching::Asks(p.Find, teaching::Quantity::TrueDip)) {
        labels.SymbolDip = std::string(kAsked);
    }
    using teaching::Quantity;
    if (teaching::Gives(p.Find, Quantity::MapWidth) || teaching::Asks(p.Find, Quantity::MapWidth)) {
        const MapLanguage map = MapLanguageOf(l);
        MapGivens givens;
        givens.MapLength = Fill(map.MapLength, teaching::Asks(p.Find, Quantity::MapWidth)
                                                   ? std::string(kAsked)
                                                   : TwoDecimals(l, p.Given));
        if (teaching::Gives(p.Find, Quantity::ElevationDifference)) {
            givens.HeightDifference = Fill(map.HeightDifference, TwoDecimals(l, p.AlsoGiven));
        }
        labels.Map = givens;
    }
    return labels;
}

std::string ProblemWidthLine(const TextLanguage& l, const teaching::Problem& p) {
    return WidthLineText(l, ProblemValueShown(l, p, true));
}

std::string ProblemThicknessLine(const TextLanguage& l, const teaching::Problem& p) {
    return ThicknessLineText(l, ProblemValueShown(l, p, false));
}

}  // namespace korvalen::words

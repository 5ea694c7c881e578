#include "words/MapWords.h"

#include "words/Fill.h"
#include "words/Numbers.h"

namespace korvalen::words {

MapLanguage MapLanguageOf(const TextLanguage& language) {
    MapLanguage map;
    map.North = language.Tr("GroundMap", "N", "north, beside the map's north arrow");
    map.MapLength =
        language.Tr("GroundMap", "h = %1", "the front edge's map length between the contacts");
    map.HeightDifference = language.Tr("GroundMap", "\u0394z = %1",
                                       "the contacts' difference in elevation on the front edge");
    map.MapLengthVaries = language.Tr("GroundMap", "h varies",
                                      "the front edge's map length across a valley where the "
                                      "outcrop meets the edge in more than one stretch");
    map.HeightDifferenceVaries =
        language.Tr("GroundMap", "\u0394z varies",
                    "the contacts' difference in elevation on a valley's front edge where the "
                    "outcrop meets the edge in more than one stretch");
    map.DecimalSeparator = language.DecimalSeparator;
    return map;
}

MapPanelWords MapPanelWordsOf(const TextLanguage& language) {
    MapPanelWords words;
    words.Menu = language.Tr("GroundMap", "&Map", "the menu entry that shows or hides the map");
    words.Name = language.Tr("GroundMap", "Map of the ground surface",
                             "the map's name, read out in place of the picture");
    return words;
}

std::string MapValuesText(const TextLanguage& language, const model::GroundMap& map) {
    const auto& crossings = map.frontEdge.crossings;
    if (!crossings && !map.frontEdge.scattered.empty()) {
        const MapLanguage painted = MapLanguageOf(language);
        return painted.MapLengthVaries + ", " + painted.HeightDifferenceVaries;
    }
    if (!crossings) {
        return std::string(language.Tr("GroundMap", "The bed does not cross the front edge.",
                                       "the map's values as text, the bed missing the front edge"));
    }
    // The same two values the map writes under its front edge, in the same words.
    const MapLanguage painted = MapLanguageOf(language);
    return Fill(painted.MapLength, {TwoDecimals(language, crossings->mapLength)}) + ", " +
           Fill(painted.HeightDifference, {TwoDecimals(language, crossings->heightDifference)});
}

std::string MapGivensText(const MapGivens& givens) {
    std::string text;
    for (const std::string* given : {&givens.MapLength, &givens.HeightDifference}) {
        if (!given->empty()) {
            text += (text.empty() ? "" : ", ") + *given;
        }
    }
    return text;
}

}  // namespace korvalen::words

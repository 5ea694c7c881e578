#include "words/MapWords.h"

namespace korvalen::words {

MapLanguage MapLanguageOf(const TextLanguage& language) {
    MapLanguage map;
    map.North = language.Tr("GroundMap", "N", "north, beside the map's north arrow");
    map.MapLength =
        language.Tr("GroundMap", "h = %1", "the front edge's map length between the contacts");
    map.HeightDifference = language.Tr("GroundMap", "\u0394z = %1",
                                       "the contacts' difference in elevation on the front edge");
    map.DecimalSeparator = language.DecimalSeparator;
    return map;
}

}  // namespace korvalen::words

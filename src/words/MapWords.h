#pragma once

#include <string>

#include "model/GroundMap.h"
#include "render/MapLanguage.h"
#include "words/TextLanguage.h"

namespace korvalen::words {

// The words the map of the ground surface writes, in `language`, its numbers with the
// language's separator.
MapLanguage MapLanguageOf(const TextLanguage& language);

// The map panel's words beside the map itself: the menu entry that shows it ("&Map", its
// mnemonic marked) and the map's name for a reader.
struct MapPanelWords {
    std::string Menu;
    std::string Name;
};
MapPanelWords MapPanelWordsOf(const TextLanguage& language);

// The map's values as text, for a reader: "h = 93.97, Δz = 34.20" as the map writes them under
// its front edge where both contacts cross it, "h varies, Δz varies" where the outcrop meets a
// valley's front edge in more than one stretch, otherwise a sentence saying that the bed does
// not cross it.
std::string MapValuesText(const TextLanguage& language, const model::GroundMap& map);

// A problem's givens on the map as text, for a reader: the front edge's texts as the map
// writes them, "h = 119.09, Δz = 80.33" or "h = ?", each one left out where it is empty.
std::string MapGivensText(const MapGivens& givens);

}  // namespace korvalen::words

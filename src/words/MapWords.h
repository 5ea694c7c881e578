#pragma once

#include <string>

#include "model/GroundMap.h"
#include "render/MapLanguage.h"
#include "words/TextLanguage.h"

namespace korvalen::words {

// The words the map of the ground surface writes, in `language`, its numbers with the
// language's separator.
MapLanguage MapLanguageOf(const TextLanguage& language);

// The map in words, for a screen reader and beside the picture: its contours' interval and the
// front edge's map length and elevation difference between the contacts (where both cross it).
std::string MapDescriptionText(const TextLanguage& language, const model::GroundMap& map);

}  // namespace korvalen::words

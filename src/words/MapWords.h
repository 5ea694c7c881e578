#pragma once

#include "render/MapLanguage.h"
#include "words/TextLanguage.h"

namespace korvalen::words {

// The words the map of the ground surface writes, in `language`, its numbers with the
// language's separator.
MapLanguage MapLanguageOf(const TextLanguage& language);

}  // namespace korvalen::words

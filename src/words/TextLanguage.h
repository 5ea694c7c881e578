#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/SceneLanguage.h"
#include "words/Catalogue.h"

// The language a text is written in: the words of a catalogue and the decimal separator its
// numbers are shown with. Every function that writes a teaching text is given one, as a scene
// is given its SceneLanguage; the default is the program's English with ".".
namespace korvalen::words {

struct TextLanguage {
    const Catalogue* Words = &EnglishCatalogue();
    char DecimalSeparator = '.';
    // Where given, every text asked for that the catalogue does not translate, as
    // "context|source" (for the tests of a catalogue's completeness); English translates
    // nothing and notes nothing.
    std::vector<std::string>* Untranslated = nullptr;

    // The words of `source` in the language (the sources mark these calls for the
    // translation tools, so `context` and `source` are always plain literals).
    std::string_view Tr(std::string_view context, std::string_view source,
                        std::string_view comment = {}) const;
};

// A catalogue's language with its own region's decimal separator, as the page and the
// renderer write it.
TextLanguage LanguageOf(const Catalogue& words);

// The words the scene writes into its value lines, status panels and labels, in `language`,
// every number with its separator.
SceneLanguage SceneLanguageOf(const TextLanguage& language);

}  // namespace korvalen::words

#pragma once

#include <string>

#include "words/TextLanguage.h"

// What the page says where it is opened from a file instead of a web server: a browser
// loads neither the WebAssembly module nor the terms document from a file, so the page
// cannot start, and tells its reader how to serve it. The build writes these words in every
// language into a script beside the page, since the module that holds the catalogues is what
// cannot load there.
namespace korvalen::words {

struct ServeWords {
    std::string Heading;
    std::string Reason;
    std::string How;
};
ServeWords ServeWordsOf(const TextLanguage& language);

}  // namespace korvalen::words

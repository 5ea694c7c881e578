#include "words/ServeWords.h"

#include "words/Fill.h"

namespace korvalen::words {

ServeWords ServeWordsOf(const TextLanguage& language) {
    ServeWords words;
    words.Heading = language.Tr("ServeWords", "Korvalen must be opened from a web server",
                                "the page's heading where it was opened as a file");
    words.Reason = language.Tr(
        "ServeWords",
        "This page was opened as a file. A browser loads the program behind it and the terms "
        "document only from a web server, so its controls are hidden here.",
        "why the page opened as a file shows no controls");
    words.How = Fill(language.Tr("ServeWords",
                                 "Serve the page's folder and open its address: run %1 in the "
                                 "folder and open %2, or, in the program's sources, run %3 "
                                 "and open %4.",
                                 "%1 and %3 are commands, %2 and %4 addresses"),
                     {"python3 -m http.server", "http://localhost:8000/", "tools/web.sh",
                      "http://127.0.0.1:8080/"});
    return words;
}

}  // namespace korvalen::words

// korvalen-serve-notice <out.js>: the script that holds what the page says where it is opened
// as a file, in every language the program speaks, by language code:
//   const KorvalenServeWords = {"en": {"heading": ..., "reason": ..., "how": ...}, "de": ...};
// The page's module holds the same catalogues, but a browser does not load it from a file.
#include <cstdio>
#include <string>

#include "web/src/JsonText.h"
#include "words/Catalogue.h"
#include "words/ServeWords.h"
#include "words/TextLanguage.h"

int main(int argc, char** argv) {
    using namespace korvalen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvalen-serve-notice <out.js>\n");
        return 2;
    }
    web::JsonObject languages;
    for (const words::Catalogue* catalogue : words::Catalogues()) {
        const words::ServeWords serve = words::ServeWordsOf(words::LanguageOf(*catalogue));
        web::JsonObject json;
        json.Text("heading", serve.Heading);
        json.Text("reason", serve.Reason);
        json.Text("how", serve.How);
        languages.Raw(catalogue->Code(), json.Finish());
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "korvalen-serve-notice: cannot write %s\n", argv[1]);
        return 1;
    }
    const std::string script =
        "// What the page says where it is opened as a file, in every language; written by "
        "the build.\n'use strict';\n\nconst KorvalenServeWords = " +
        languages.Finish() + ";\n";
    const bool written = std::fwrite(script.data(), 1, script.size(), out) == script.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}

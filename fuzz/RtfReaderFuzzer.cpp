// Feeds arbitrary bytes to the rich-text reader: it must neither crash, nor hang, nor grow
// without bound, whatever the markup.
#include <QByteArrayView>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "richtext/RtfReader.h"

// Fontconfig keeps memory it never frees while Qt looks faces up for the layout; that is the
// font library's own business, not the reader's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text documents need fonts, and fonts need a GUI application; no display is used.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    korvalen::LoadRtf(document, QByteArrayView(reinterpret_cast<const char*>(data),
                                               static_cast<qsizetype>(size)));
    // Lay the result out as a viewer would, so that what the reader built is also shown safely.
    document.setTextWidth(400);
    (void)document.size();
    return 0;
}

#include "richtext/RtfReader.h"

#include "richtext/RtfCharacters.h"
#include "richtext/RtfDocumentBuilder.h"
#include "richtext/RtfParser.h"

#include <QString>
#include <QTextDocument>

namespace korvalen {

namespace {

bool StartsAsRtf(QByteArrayView input) {
    qsizetype pos = 0;
    while (pos < input.size() &&
           (input[pos] == ' ' || input[pos] == '\t' || input[pos] == '\r' || input[pos] == '\n')) {
        ++pos;
    }
    return input.sliced(pos).startsWith(QByteArrayView("{\\rtf"));
}

// Anything that is not rich text is shown as it stands: Windows-1252 text whose lines (ended
// by CR LF, LF or CR) are the paragraphs.
QString DecodePlainText(QByteArrayView input) {
    QString text;
    text.reserve(input.size());
    for (qsizetype pos = 0; pos < input.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(input[pos]);
        if (byte == '\r') {
            if (pos + 1 < input.size() && input[pos + 1] == '\n') {
                ++pos;
            }
            text += QLatin1Char('\n');
        } else if (byte == '\n') {
            text += QLatin1Char('\n');
        } else {
            const char32_t ch = rtf::DecodeWindows1252(byte);
            if (rtf::IsShownCharacter(ch)) {
                text += QChar(static_cast<char16_t>(ch));
            }
        }
    }
    return text;
}

}  // namespace

void LoadRtf(QTextDocument& doc, QByteArrayView rtf) {
    // Loading replaces the content outright: it is not a step the user can undo.
    const bool undoEnabled = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    if (StartsAsRtf(rtf)) {
        rtf::Tables tables;
        rtf::DocumentBuilder builder(doc, tables.fonts, tables.colors);
        rtf::Parser(rtf, tables, builder).Run();
    } else {
        doc.setPlainText(DecodePlainText(rtf));
    }
    doc.setUndoRedoEnabled(undoEnabled);
    doc.setModified(false);
}

}  // namespace korvalen

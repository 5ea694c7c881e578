#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace korvalen {

// Replaces the whole content of `doc` with the rich text in `rtf`, as a word processor writes
// it: groups, control words and symbols, `\'hh` (Windows-1252) and `\uN` escapes, the font
// and colour tables, character formatting (\plain \b \i \ul \f \fs \cf \highlight \cb) and
// paragraph formatting (\pard \fi \li \ql \qc \qr \qj). Other destinations (style sheet,
// document information, pictures, anything marked `\*`) are skipped.
//
// Any input is accepted: malformed markup never crashes, the work is linear in the input,
// and nesting beyond a fixed depth is read without growing the reader's state. Input that
// does not start with "{\rtf" is shown as plain Windows-1252 text, one paragraph per line.
// The load is not undoable and leaves the document unmodified.
void LoadRtf(QTextDocument& doc, QByteArrayView rtf);

}  // namespace korvalen

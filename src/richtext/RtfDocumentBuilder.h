#pragma once

#include "richtext/RtfGroupState.h"
#include "richtext/RtfTables.h"
#include "richtext/RtfTextSink.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

// Writes the shown text into a QTextDocument: runs of one character formatting, paragraphs
// with the formatting in force where they end.
namespace korvalen::rtf {

class DocumentBuilder final : public TextSink {
  public:
    // Formats look fonts and colours up in `fonts` and `colors` when the text is written, so
    // the tables may still grow while the document is read.
    DocumentBuilder(QTextDocument& doc, const FontTable& fonts, const ColorTable& colors);

    // All writes between Begin and End are one edit.
    void Begin() override { cursor_.beginEditBlock(); }
    void End() override { cursor_.endEditBlock(); }

    // Text is gathered in runs of one character formatting and inserted a run at a time.
    void AddCharacter(char32_t ch, const CharacterState& character) override;
    // Ends the current paragraph in `state`'s formatting and starts the next.
    void EndParagraph(const GroupState& state) override;
    // Writes what is pending; where the text ends in the body, the last paragraph takes the
    // formatting of `state`.
    void Finish(const GroupState& state) override;

  private:
    void FlushText();
    void ApplyParagraphFormat(const GroupState& state);
    QTextCharFormat CharFormat(const CharacterState& character) const;
    static QTextBlockFormat BlockFormat(const ParagraphState& paragraph);

    QTextCursor cursor_;
    const FontTable& fonts_;
    const ColorTable& colors_;
    QString pendingText_;
    CharacterState pendingCharacter_;
};

}  // namespace korvalen::rtf

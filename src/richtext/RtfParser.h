#pragma once

#include "richtext/RtfCharacters.h"
#include "richtext/RtfGroupState.h"
#include "richtext/RtfTables.h"
#include "richtext/RtfTextSink.h"
#include "richtext/RtfTokenizer.h"

#include <QByteArrayView>

namespace korvalen::rtf {

// The font and colour tables a document declares; formatting refers to their entries.
struct Tables {
    FontTable fonts;
    ColorTable colors;
};

// Reads rich text in one pass: the tokens of the markup change the group state and the
// tables, and the text goes to the destination the innermost group names; the body's text
// goes to the sink. Groups, tables and text grow at most in proportion to the input.
class Parser {
  public:
    Parser(QByteArrayView input, Tables& tables, TextSink& sink);

    void Run();

  private:
    void Handle(const Token& token);
    void HandleControlWord(const ControlWord& word);
    void HandleControlSymbol(unsigned char symbol);
    void HandleUnicodeUnit(int value);

    void CloseGroup();
    // Leaves out the rest of the current group: a destination whose text is not shown.
    void SkipGroup();

    void Emit(char32_t ch);
    void Route(char32_t ch);
    void FlushUnpairedSurrogate();
    void EndParagraph();
    void FinishText();

    Tokenizer tokenizer_;
    GroupStack groups_;
    FontTable& fonts_;
    ColorTable& colors_;
    TextSink& sink_;
    Utf16Joiner utf16_;
    bool documentClosed_ = false;
    bool textFinished_ = false;
};

}  // namespace korvalen::rtf

/*
 * Drives one reading of a document: takes token after token, lets them change the group state and
 * the tables, and sends text where the current group's destination points. Plain characters pass
 * through `Emit`, which first settles a waiting UTF-16 half, and then `Route`, which picks the
 * target. Skipped groups bypass the token loop but still close through `CloseGroup`, so the stack
 * stays in step with the braces.
 */
#include "richtext/RtfParser.h"

#include "richtext/RtfKeywords.h"

namespace korvalen::rtf {

Parser::Parser(QByteArrayView input, Tables& tables, TextSink& sink)
    : tokenizer_(input), fonts_(tables.fonts), colors_(tables.colors), sink_(sink) {}

void Parser::Run() {
    sink_.Begin();
    while (!documentClosed_) {
        const Token& token = tokenizer_.Next();
        if (token.kind == TokenKind::End) {
            break;
        }
        Handle(token);
    }
    // A truncated document keeps what was read so far.
    FinishText();
    sink_.End();
}

void Parser::Handle(const Token& token) {
    switch (token.kind) {
        case TokenKind::GroupOpen:
            groups_.Open();
            break;
        case TokenKind::GroupClose:
            CloseGroup();
            break;
        case TokenKind::Character:
            Emit(token.character);
            break;
        case TokenKind::UnicodeUnit:
            HandleUnicodeUnit(token.parameter);
            break;
        case TokenKind::ControlWord:
            HandleControlWord(token.word);
            break;
        case TokenKind::ControlSymbol:
            HandleControlSymbol(token.symbol);
            break;
        case TokenKind::End:
            break;
    }
}

void Parser::HandleControlWord(const ControlWord& word) {
    const std::optional<KeywordEntry> entry = LookupKeyword(word.Name());
    if (!entry) {
        return;
    }
    GroupState& state = groups_.Current();
    const bool inColorTable = state.destination == Destination::ColorTable;
    switch (entry->keyword) {
        case Keyword::FontTable:
            state.destination = Destination::FontTable;
            fonts_.Begin();
            break;
        case Keyword::ColorTable:
            state.destination = Destination::ColorTable;
            colors_.Begin();
            break;
        case Keyword::SkippedDestination:
            SkipGroup();
            break;
        case Keyword::Font:
            if (state.destination == Destination::FontTable) {
                // A bare `\f` has parameter 0 and starts entry 0 here, while in running text it
                // leaves the font alone.
                fonts_.StartEntry(word.parameter);
            } else if (word.hasParameter) {
                state.character.font = word.parameter;
            }
            break;
        case Keyword::DefaultFont:
            if (word.hasParameter) {
                fonts_.SetDefaultFont(word.parameter);
            }
            break;
        case Keyword::Red:
            if (inColorTable) {
                colors_.SetRed(word.parameter);
            }
            break;
        case Keyword::Green:
            if (inColorTable) {
                colors_.SetGreen(word.parameter);
            }
            break;
        case Keyword::Blue:
            if (inColorTable) {
                colors_.SetBlue(word.parameter);
            }
            break;
        case Keyword::ParagraphEnd:
            EndParagraph();
            break;
        case Keyword::Character:
            Emit(entry->character);
            break;
        default:
            ApplyFormatting(state, entry->keyword, word);
            break;
    }
}

// For a backslash before CR LF only the CR is the symbol; the tokenizer drops the LF as a raw line
// end, so one paragraph ends, not two.
void Parser::HandleControlSymbol(unsigned char symbol) {
    switch (symbol) {
        case '*':
            // An optional destination this reader does not know: its text is not shown.
            SkipGroup();
            break;
        case '~':
            Emit(0x00A0);
            break;
        case '_':
            Emit(0x2011);
            break;
        case '\r':
        case '\n':
            EndParagraph();
            break;
        default:
            break;  // optional hyphen, index marks: nothing to show
    }
}

// A character beyond U+FFFF comes as two units, such as -10179 and -8704 for U+1F600, so the first
// half has to wait in the joiner. `Emit` would flush that half as unpaired, hence the direct calls
// to `Route`.
void Parser::HandleUnicodeUnit(int value) {
    const Utf16Joiner::Output output = utf16_.Add(value);
    if (output.unpaired) {
        Route(*output.unpaired);
    }
    if (output.character) {
        Route(*output.character);
    }
    tokenizer_.SkipFallback(groups_.Current().unicodeSkip);
}

// The checks come before `Close`, which gives back the parent's state and with it loses the
// destination and the final formatting. Groups inside a font table inherit its destination and
// commit as well, which does nothing when no name is pending.
void Parser::CloseGroup() {
    if (groups_.Current().destination == Destination::FontTable) {
        // The last entry of a font table may lack its closing semicolon.
        fonts_.CommitEntry();
    }
    if (groups_.ClosingOutermost()) {
        // The last paragraph ends with the document, in the formatting it has there.
        FinishText();
    }
    if (groups_.Close()) {
        documentClosed_ = true;
    }
}

void Parser::SkipGroup() {
    // The skip has consumed the closing brace, so no token for it will follow and the group must
    // be closed here. If the input ended instead, `Run` finishes the text.
    if (tokenizer_.SkipRestOfGroup()) {
        CloseGroup();
    }
}

void Parser::Emit(char32_t ch) {
    FlushUnpairedSurrogate();
    Route(ch);
}

void Parser::Route(char32_t ch) {
    switch (groups_.Current().destination) {
        case Destination::Body:
            sink_.AddCharacter(ch, groups_.Current().character);
            break;
        case Destination::FontTable:
            fonts_.AddCharacter(ch);
            break;
        case Destination::ColorTable:
            colors_.AddCharacter(ch);
            break;
        case Destination::Outside:
            break;
    }
}

void Parser::FlushUnpairedSurrogate() {
    if (const auto replacement = utf16_.TakeUnpaired()) {
        Route(*replacement);
    }
}

void Parser::EndParagraph() {
    if (groups_.Current().destination != Destination::Body) {
        return;
    }
    FlushUnpairedSurrogate();
    sink_.EndParagraph(groups_.Current());
}

// Reached at the outer group's closing brace and again at the end of `Run`; the flag keeps the
// formatting of the first call and makes the second do nothing.
void Parser::FinishText() {
    if (textFinished_) {
        return;
    }
    textFinished_ = true;
    FlushUnpairedSurrogate();
    sink_.Finish(groups_.Current());
}

}  // namespace korvalen::rtf

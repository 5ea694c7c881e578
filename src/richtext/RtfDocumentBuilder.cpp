#include "richtext/RtfDocumentBuilder.h"

#include "richtext/RtfCharacters.h"

#include <QFont>
#include <QStringList>

#include <algorithm>

namespace korvalen::rtf {

namespace {

// Indents are laid out at 96 dots per inch, the resolution at which a point size maps to the
// screen font the text is shown in: 1440 twips make an inch, so 15 twips make one pixel.
constexpr double kTwipsPerPixel = 15.0;

}  // namespace

DocumentBuilder::DocumentBuilder(QTextDocument& doc, const FontTable& fonts,
                                 const ColorTable& colors)
    : cursor_(&doc), fonts_(fonts), colors_(colors) {}

void DocumentBuilder::AddCharacter(char32_t ch, const CharacterState& character) {
    if (!IsShownCharacter(ch)) {
        return;
    }
    if (!pendingText_.isEmpty() && character != pendingCharacter_) {
        FlushText();
    }
    if (pendingText_.isEmpty()) {
        pendingCharacter_ = character;
    }
    AppendCharacter(pendingText_, ch);
}

void DocumentBuilder::EndParagraph(const GroupState& state) {
    FlushText();
    ApplyParagraphFormat(state);
    cursor_.insertBlock();
}

void DocumentBuilder::Finish(const GroupState& state) {
    FlushText();
    if (state.destination == Destination::Body) {
        ApplyParagraphFormat(state);
    }
}

void DocumentBuilder::FlushText() {
    if (!pendingText_.isEmpty()) {
        cursor_.insertText(pendingText_, CharFormat(pendingCharacter_));
        pendingText_.clear();
    }
}

// A paragraph takes the paragraph formatting in force where it ends; its character formatting
// there sets the height of an empty paragraph.
void DocumentBuilder::ApplyParagraphFormat(const GroupState& state) {
    cursor_.setBlockFormat(BlockFormat(state.paragraph));
    cursor_.setBlockCharFormat(CharFormat(state.character));
}

QTextCharFormat DocumentBuilder::CharFormat(const CharacterState& character) const {
    QTextCharFormat format;
    if (const QString* family = fonts_.Family(character.font)) {
        format.setFontFamilies(QStringList{*family});
    }
    format.setFontPointSize(character.halfPoints / 2.0);
    format.setFontWeight(character.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(character.italic);
    format.setFontUnderline(character.underline);
    if (const auto color = colors_.Color(character.color)) {
        format.setForeground(*color);
    }
    // Highlight 0 and background 0 mean none; a highlight wins over a background colour.
    const int background = character.highlight != 0 ? character.highlight : character.background;
    if (background != 0) {
        if (const auto color = colors_.Color(background)) {
            format.setBackground(*color);
        }
    }
    return format;
}

QTextBlockFormat DocumentBuilder::BlockFormat(const ParagraphState& paragraph) {
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    const int left = std::clamp(paragraph.leftIndentTwips, 0, kMaxIndentTwips);
    const int first = std::clamp(paragraph.firstIndentTwips, -left, kMaxIndentTwips);
    format.setLeftMargin(left / kTwipsPerPixel);
    format.setTextIndent(first / kTwipsPerPixel);
    return format;
}

}  // namespace korvalen::rtf

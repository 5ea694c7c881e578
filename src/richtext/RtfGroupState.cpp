/*
 * Applies formatting control words to the current state and saves and restores that state as
 * groups open and close. ApplyFormatting tries the skip count, then character, then paragraph
 * formatting, and returns false when the keyword is none of these. GroupStack copies the whole
 * state on Open and puts it back on Close, so a change made inside a saved group ends with it.
 * Groups beyond the depth limit are only counted, which keeps Open and Close paired.
 */
#include "richtext/RtfGroupState.h"

#include <algorithm>

namespace korvalen::rtf {

namespace {

bool ApplyCharacterFormatting(CharacterState& character, Keyword keyword, const ControlWord& word) {
    const int parameter = word.parameter;
    switch (keyword) {
        case Keyword::Plain:
            // Only the character part is reset; paragraph formatting and the skip count stay.
            character = CharacterState{};
            return true;
        case Keyword::Bold:
            character.bold = word.Toggle();
            return true;
        case Keyword::Italic:
            character.italic = word.Toggle();
            return true;
        case Keyword::Underline:
            character.underline = word.Toggle();
            return true;
        case Keyword::UnderlineNone:
            character.underline = false;
            return true;
        case Keyword::FontSize:
            // The unit is half a point, so 24 means 12 points. A word without a number selects the
            // default size.
            character.halfPoints = word.hasParameter
                                       ? std::clamp(parameter, kMinHalfPoints, kMaxHalfPoints)
                                       : kDefaultHalfPoints;
            return true;
        case Keyword::ForegroundColor:
            character.color = std::max(parameter, 0);
            return true;
        case Keyword::Highlight:
            // Negative numbers become 0, which DocumentBuilder reads as no highlight.
            character.highlight = std::max(parameter, 0);
            return true;
        case Keyword::BackgroundColor:
            character.background = std::max(parameter, 0);
            return true;
        default:
            return false;
    }
}

bool ApplyParagraphFormatting(ParagraphState& paragraph, Keyword keyword, const ControlWord& word) {
    switch (keyword) {
        case Keyword::ParagraphDefault:
            paragraph = ParagraphState{};
            return true;
        case Keyword::FirstIndent:
            // A negative value makes a hanging indent. It is not checked against the left indent
            // here, since that may still change; BlockFormat does so when the paragraph is
            // written.
            paragraph.firstIndentTwips =
                std::clamp(word.parameter, -kMaxIndentTwips, kMaxIndentTwips);
            return true;
        case Keyword::LeftIndent:
            paragraph.leftIndentTwips = std::clamp(word.parameter, 0, kMaxIndentTwips);
            return true;
        case Keyword::AlignLeft:
            paragraph.alignment = Qt::AlignLeft;
            return true;
        case Keyword::AlignCenter:
            paragraph.alignment = Qt::AlignHCenter;
            return true;
        case Keyword::AlignRight:
            paragraph.alignment = Qt::AlignRight;
            return true;
        case Keyword::AlignJustify:
            paragraph.alignment = Qt::AlignJustify;
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ApplyFormatting(GroupState& state, Keyword keyword, const ControlWord& word) {
    // Without a number the count stays as it was, yet the word still counts as handled.
    if (keyword == Keyword::UnicodeSkip) {
        if (word.hasParameter) {
            state.unicodeSkip = std::clamp(word.parameter, 0, kMaxUnicodeSkip);
        }
        return true;
    }
    return ApplyCharacterFormatting(state.character, keyword, word) ||
           ApplyParagraphFormatting(state.paragraph, keyword, word);
}

void GroupStack::Open() {
    // The state is not copied at this depth, so formatting changed in such a group lasts until the
    // nearest saved group closes.
    if (saved_.size() >= kMaxGroupDepth) {
        ++untrackedDepth_;
        return;
    }
    // Saving comes before the destination changes, so closing the outermost group also restores
    // the destination from outside it.
    saved_.push_back(state_);
    if (saved_.size() == 1) {
        state_.destination = Destination::Body;
    }
}

bool GroupStack::Close() {
    // Uncounted states belong to the innermost groups, which close first. Two opens past the limit
    // therefore need two closes before anything is popped.
    if (untrackedDepth_ > 0) {
        --untrackedDepth_;
        return false;
    }
    // A close with no group open also reports the end.
    if (saved_.empty()) {
        return true;
    }
    // This must be read before the pop changes the size.
    const bool outermost = saved_.size() == 1;
    state_ = saved_.back();
    saved_.pop_back();
    return outermost;
}

}  // namespace korvalen::rtf

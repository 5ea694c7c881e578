#pragma once

#include "richtext/RtfKeywords.h"
#include "richtext/RtfLimits.h"
#include "richtext/RtfTokenizer.h"

#include <Qt>

#include <cstddef>
#include <vector>

// What each group of the markup carries: its character and paragraph formatting, its count of
// Unicode fallback characters and the destination its text goes to. A group starts with a copy
// of its parent's state and gives it back when it closes.
namespace korvalen::rtf {

struct CharacterState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;  // -1: the document's default font
    int halfPoints = kDefaultHalfPoints;
    int color = 0;
    int highlight = 0;
    int background = 0;

    bool operator==(const CharacterState&) const = default;
};

struct ParagraphState {
    int firstIndentTwips = 0;
    int leftIndentTwips = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Where text goes: nowhere before the document's outer group opens, into the shown body, or
// into the font or colour table.
enum class Destination { Outside, Body, FontTable, ColorTable };

struct GroupState {
    CharacterState character;
    ParagraphState paragraph;
    int unicodeSkip = 1;
    Destination destination = Destination::Outside;
};

// Applies a character or paragraph formatting word to `state`. False for any other keyword,
// which the caller handles.
bool ApplyFormatting(GroupState& state, Keyword keyword, const ControlWord& word);

// The open groups. Their state is kept down to a fixed depth; groups nested deeper share the
// deepest tracked state, so memory does not grow with the nesting.
class GroupStack {
  public:
    GroupState& Current() { return state_; }
    const GroupState& Current() const { return state_; }

    void Open();
    // True when the group about to close is the document's outer one.
    bool ClosingOutermost() const { return untrackedDepth_ == 0 && saved_.size() == 1; }
    // Closes the innermost group; true when that ends the document (its outer group, or a
    // brace that closes nothing).
    bool Close();

  private:
    GroupState state_;
    std::vector<GroupState> saved_;
    std::size_t untrackedDepth_ = 0;
};

}  // namespace korvalen::rtf

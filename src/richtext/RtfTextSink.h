#pragma once

#include "richtext/RtfGroupState.h"

// Where the parser sends the text it shows: runs of characters and the ends of paragraphs,
// each with the formatting in force. The document builder writes them into a text document;
// other sinks may only look at them.
namespace korvalen::rtf {

class TextSink {
  public:
    virtual ~TextSink() = default;

    // All writes between Begin and End belong to one reading.
    virtual void Begin() = 0;
    virtual void End() = 0;
    // One character of the body text in the character formatting of its group.
    virtual void AddCharacter(char32_t ch, const CharacterState& character) = 0;
    // Ends the current paragraph in `state`'s formatting and starts the next.
    virtual void EndParagraph(const GroupState& state) = 0;
    // The text ends; `state` is the formatting where it ends.
    virtual void Finish(const GroupState& state) = 0;
};

}  // namespace korvalen::rtf

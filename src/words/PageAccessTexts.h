#pragma once

#include <string>

#include "words/TextLanguage.h"

// What the page tells a reader who uses the keyboard or a screen reader about the press that
// labels the bed: the keys that make it on the drawing, and what the press did.
namespace korvalen::words {

struct PressWords {
    std::string Keys;      // the keys, as the drawing's hint
    std::string Labelled;  // the press labelled the bed
    std::string Released;  // the release took the labels away
    std::string NoBed;     // the picture shows no bed to label
};

PressWords PressWordsOf(const TextLanguage& l);

}  // namespace korvalen::words

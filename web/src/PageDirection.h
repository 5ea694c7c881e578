#pragma once

#include <string>

#include "geometry/Direction.h"

// The page hands a direction to the module, and reads one back, as the program's letter: "L"
// for west, "R" for east. A letter from the page names west only as 'L'; any other counts as
// east, as the direction group knows only the two.
namespace korvalen::web {

inline Direction DirectionOfLetter(int letter) {
    return DirectionFromLetterOrEast(static_cast<char>(letter));
}

inline std::string LetterOf(Direction direction) {
    return std::string(1, DirectionLetter(direction));
}

}  // namespace korvalen::web

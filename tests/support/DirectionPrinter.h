#pragma once

#include <ostream>

#include "geometry/Direction.h"

namespace korvalen {

// A direction in failure messages and in the names of parameterised tests: its letter, L or
// R, as the settings are written elsewhere in the tests ("slope 20R").
inline void PrintTo(Direction direction, std::ostream* out) {
    *out << DirectionLetter(direction);
}

}  // namespace korvalen

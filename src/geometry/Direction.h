#pragma once

#include <cstdint>
#include <optional>

namespace korvalen {

// The side a slope or a dip points to. The block is always seen from the south, west on the
// left of the picture: a seen-from-west picture is mirrored, but its west stays on the left.
// West and east therefore name a side of the picture as well as a compass direction; in the
// construction of a mirrored setting they are that setting's sides.
enum class Direction : std::uint8_t { West, East };

// The other side.
inline constexpr Direction Opposite(Direction direction) {
    return direction == Direction::West ? Direction::East : Direction::West;
}

// The program's letters for the sides, as the renderer's options and output, batch files, the
// page's state and the practice records write them: 'L' (left, west) and 'R' (right, east).
inline constexpr char DirectionLetter(Direction direction) {
    return direction == Direction::West ? 'L' : 'R';
}

// The side a letter names; no side for any letter but 'L' and 'R'.
inline constexpr std::optional<Direction> DirectionFromLetter(char letter) {
    if (letter == 'L') {
        return Direction::West;
    }
    if (letter == 'R') {
        return Direction::East;
    }
    return std::nullopt;
}

// The side a letter from outside chooses where only the two can be chosen, as the direction
// group knows them: 'L' west, any other letter east.
inline constexpr Direction DirectionFromLetterOrEast(char letter) {
    return letter == 'L' ? Direction::West : Direction::East;
}

}  // namespace korvalen

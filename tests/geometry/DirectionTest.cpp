#include <gtest/gtest.h>

#include <optional>

#include "geometry/Direction.h"
#include "support/DirectionPrinter.h"

namespace korvalen {
namespace {

using enum Direction;

// The letters are what the renderer's options, its JSON, the page and the practice records
// write: each side has one, and each letter reads back as its side.
TEST(DirectionLetters, NameEachSideOnceAndReadBack) {
    EXPECT_EQ(DirectionLetter(West), 'L');
    EXPECT_EQ(DirectionLetter(East), 'R');
    for (const Direction side : {West, East}) {
        EXPECT_EQ(DirectionFromLetter(DirectionLetter(side)), side);
        EXPECT_EQ(DirectionFromLetterOrEast(DirectionLetter(side)), side);
    }
}

// Only the two capitals name a side; where a side must be chosen all the same, every other
// letter chooses east.
TEST(DirectionLetters, OtherLettersNameNoSideAndChooseEast) {
    for (const char letter : {'l', 'r', 'W', 'E', 'x', ' ', '\0'}) {
        EXPECT_EQ(DirectionFromLetter(letter), std::nullopt) << static_cast<int>(letter);
        EXPECT_EQ(DirectionFromLetterOrEast(letter), East) << static_cast<int>(letter);
    }
}

TEST(DirectionOpposite, SwapsTheSides) {
    EXPECT_EQ(Opposite(West), East);
    EXPECT_EQ(Opposite(East), West);
}

}  // namespace
}  // namespace korvalen

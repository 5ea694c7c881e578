#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// The bounds within which the rich-text reader keeps any input: how deep it tracks groups, how
// long words and tables may grow, and the range of every numeric setting. Values beyond them
// are read and clamped or dropped, never trusted.
namespace korvalen::rtf {

// Groups nested deeper than this are still matched brace for brace, but they share the state
// of the deepest tracked group, so the reader's memory does not grow with the nesting.
inline constexpr std::size_t kMaxGroupDepth = 1000;

// Control words have at most 32 letters; a longer run of letters is read whole but matches
// no known word.
inline constexpr std::size_t kMaxControlWordLength = 32;

// A control word's number is a signed 32-bit value; longer digit runs saturate at its ends.
inline constexpr std::int64_t kMaxParameter = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kMinParameter = std::numeric_limits<std::int32_t>::min();

// Table sizes: font and colour numbers are 16-bit in practice. Entries past these are read
// and dropped, and references to them fall back to the defaults.
inline constexpr std::size_t kMaxColorTableEntries = 32768;
inline constexpr std::size_t kMaxFontTableEntries = 32768;
inline constexpr std::size_t kMaxFontNameLength = 256;

// Font sizes in half-points: 1 to 1638 points, the range word processors offer. \fs without
// a number means the format's default of 12 points.
inline constexpr int kMinHalfPoints = 2;
inline constexpr int kMaxHalfPoints = 3276;
inline constexpr int kDefaultHalfPoints = 24;

// Indents in twips, at most 22 inches. The left indent is not negative and the first line
// never starts left of the page edge.
inline constexpr int kMaxIndentTwips = 31680;

// Colour components of the colour table.
inline constexpr int kMaxColorComponent = 255;

// Fallback characters skipped after each \uN. Writers use 0 to 2; a larger count only ever
// swallows text, so it is kept small.
inline constexpr int kMaxUnicodeSkip = 255;

}  // namespace korvalen::rtf

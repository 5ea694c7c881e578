/*
 * Draws a whole number from an inclusive range, each value equally likely.
 */
#include "teaching/PortableRandom.h"

namespace korvalen::teaching {

std::int32_t PortableRandom::Between(std::int32_t Low, std::int32_t High) {
    // Needs 64 bits: the full 32-bit range has 2^32 values.
    const std::uint64_t count =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(High) - Low) + 1;
    constexpr std::uint64_t outputs = std::uint64_t{1} << 32;
    // For 3 values the remainder is 1, so only x = 4294967295 is redrawn.
    const std::uint64_t accepted = outputs - outputs % count;
    std::uint64_t x = 0;
    do {
        x = static_cast<std::uint32_t>(engine_());
    } while (x >= accepted);
    return static_cast<std::int32_t>(Low + static_cast<std::int64_t>(x % count));
}

}  // namespace korvalen::teaching

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace korvalen::web {

// 0xAARRGGBB to the bytes R, G, B, A of a little-endian word, as the page's canvas takes
// them: red and blue swap places. Two pixels go at a time in a 64-bit word, as no shift
// crosses from one pixel into the other.
inline void SwapRedAndBlue(const std::uint32_t* from, std::uint32_t* to, std::size_t count) {
    std::size_t i = 0;
    for (; i + 2 <= count; i += 2) {
        std::uint64_t two = 0;
        std::memcpy(&two, from + i, sizeof two);
        two = (two & 0xff00ff00ff00ff00u) | ((two & 0x000000ff000000ffu) << 16) |
              ((two >> 16) & 0x000000ff000000ffu);
        std::memcpy(to + i, &two, sizeof two);
    }
    for (; i < count; ++i) {
        const std::uint32_t p = from[i];
        to[i] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
    }
}

}  // namespace korvalen::web

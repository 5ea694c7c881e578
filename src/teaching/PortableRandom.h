#pragma once

#include <cstdint>
#include <random>

namespace korvalen::teaching {

// Whole numbers drawn the same way on every platform. The engine is std::mt19937, whose
// output sequence the C++ standard fixes for a given seed. A number between Low and High
// (inclusive, n = High - Low + 1 values) is drawn by rejection: 32-bit outputs x are drawn
// until x < 2^32 - (2^32 mod n), and the number is Low + (x mod n). (The standard's
// distributions are not used: their algorithms differ between libraries.)
class PortableRandom {
  public:
    explicit PortableRandom(std::uint32_t Seed) : engine_(Seed) {}

    // Requires Low <= High.
    std::int32_t Between(std::int32_t Low, std::int32_t High);

  private:
    std::mt19937 engine_;
};

}  // namespace korvalen::teaching

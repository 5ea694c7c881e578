#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

// Number rules of the construction. Floating-point work is done in extended precision
// (the x87 80-bit format with a 64-bit mantissa); a value "stored as a double" is rounded
// to IEEE double at that point. Every conversion to an integer rounds to nearest with ties
// to even. Integer results are kept inside the signed 32-bit range by saturation, so that
// extreme settings (near-parallel lines, thicknesses near the 32-bit limits) never overflow.
namespace korvalen {

using Extended = long double;

// Pi at full extended precision (the nearest 64-bit-mantissa value).
inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;

inline constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Rounds to the nearest integer, ties to even, saturating at the 32-bit limits.
// A NaN (which only the degenerate parallel-line substitutes could produce) becomes 0.
inline std::int32_t RoundToInt(Extended value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<Extended>(Int32Min)) {
        return static_cast<std::int32_t>(Int32Min);
    }
    if (value >= static_cast<Extended>(Int32Max)) {
        return static_cast<std::int32_t>(Int32Max);
    }
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<std::int32_t>(std::nearbyintl(value));
}

// A 64-bit integer brought into the 32-bit range by saturation.
inline constexpr std::int32_t Saturate(std::int64_t value) {
    if (value < Int32Min) {
        return static_cast<std::int32_t>(Int32Min);
    }
    if (value > Int32Max) {
        return static_cast<std::int32_t>(Int32Max);
    }
    return static_cast<std::int32_t>(value);
}

// a + b and a - b in the 32-bit range without overflow.
inline constexpr std::int32_t SatAdd(std::int32_t a, std::int64_t b) {
    return Saturate(static_cast<std::int64_t>(a) + b);
}
inline constexpr std::int32_t SatSub(std::int32_t a, std::int64_t b) {
    return Saturate(static_cast<std::int64_t>(a) - b);
}

// Integer halving that truncates toward zero.
inline constexpr std::int32_t Div2(std::int32_t value) {
    return value / 2;
}

// Rounds an extended value to IEEE double precision.
inline double StoreDouble(Extended value) {
    return static_cast<double>(value);
}

}  // namespace korvalen

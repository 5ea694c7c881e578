#pragma once

#include <cstdint>
#include <optional>

namespace korvalen {

// The way a valley's floor falls along its line, which runs south–north into the block.
enum class ValleyFalls : std::uint8_t {
    North,  // away from the viewer: the floor is highest at the front face
    South   // towards the viewer: the floor is lowest at the front face
};

// The ground as a valley instead of a plane: two sides rising west and east from a floor that
// runs into the block through the middle of the front face, in whole degrees as the user sets
// them. The side slope is each side's angle above the horizontal across the valley, the floor
// gradient the floor's dip along its line (both 0 to 89).
struct GroundValley {
    std::int32_t SideSlope = 0;
    std::int32_t FloorGradient = 0;
    ValleyFalls Falls = ValleyFalls::North;

    friend bool operator==(const GroundValley&, const GroundValley&) = default;
};

// A valley of level sides and a level floor is a level plane: that is no valley at all, so
// that such a setting is the plane's, byte for byte.
inline std::optional<GroundValley> NormalValley(const std::optional<GroundValley>& valley) {
    if (valley && valley->SideSlope == 0 && valley->FloorGradient == 0) {
        return std::nullopt;
    }
    return valley;
}

// The letter of the way the floor falls, "N" or "S", as the renderer writes and reads it.
inline char ValleyFallsLetter(ValleyFalls falls) {
    return falls == ValleyFalls::North ? 'N' : 'S';
}
inline std::optional<ValleyFalls> ValleyFallsFromLetter(char letter) {
    if (letter == 'N') {
        return ValleyFalls::North;
    }
    if (letter == 'S') {
        return ValleyFalls::South;
    }
    return std::nullopt;
}

}  // namespace korvalen

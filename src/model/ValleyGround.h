#pragma once

#include <cstdint>
#include <optional>

#include "model/BlockModel.h"
#include "model/Vec3.h"

namespace korvalen::model {

// The way a valley's floor falls along its line, which runs south–north (into the block).
enum class FloorFalls : std::uint8_t {
    North,  // away from the viewer: the floor is highest at the front face
    South   // towards the viewer: the floor is lowest at the front face
};

// A valley of two planes meeting along a straight floor that runs south–north through the
// block. Across the floor the ground rises at the side slope to the west and to the east
// alike (a symmetric V in section); along the floor both sides fall with the floor's gradient,
// so that every line of the ground parallel to the floor falls as the floor does.
struct Valley {
    // The angle of each side above the horizontal, measured across the valley (west–east),
    // 0 to below 90. At 0 the two sides are one plane: the ground is a plane falling with the
    // floor's gradient, and the valley has no depth.
    double sideSlopeDegrees = 0.0;
    // The floor's dip along its line, 0 (level) to below 90.
    double floorGradientDegrees = 0.0;
    FloorFalls floorFalls = FloorFalls::North;
    // Where the floor runs: its x, 0 (the west face) to the block's width.
    double floorX = 250.0;
    // The floor's height where it meets the front face (y = 0); the floor at y lies at
    // floorHeightAtFront - y tan(gradient) for a floor falling north, + y tan(gradient) south.
    double floorHeightAtFront = 450.0;
};

// The valley with the given side slope and floor gradient, falling the given way, its floor
// at floorX (by default the middle of the block's width) and at floorHeightAtFront on the
// front face. By default the floor lies as high as the block allows: the highest point of the
// ground in the block, the top of the side farther from the floor at the floor's upstream
// end, is on the block's top face. A valley of side slope 0 and gradient 0 is then today's
// level ground through the front face's top edge.
Valley ValleyIn(const Box& box, double sideSlopeDegrees, double floorGradientDegrees,
                FloorFalls floorFalls, std::optional<double> floorX = std::nullopt,
                std::optional<double> floorHeightAtFront = std::nullopt);

// The ground of the valley: the west piece (its plane rising to the west, over x <= floorX)
// and the east piece (rising to the east, over x >= floorX), in that order; the rock lies
// below whichever is higher, which is the piece over that side of the floor. Where the side
// slope is 0 the two planes are one, and the ground is that plane as a single piece with no
// bounds, exactly as a plane ground is made.
Ground ValleyGround(const Valley& valley);
Ground ValleyGround(const Box& box, double sideSlopeDegrees, double floorGradientDegrees,
                    FloorFalls floorFalls, std::optional<double> floorX = std::nullopt,
                    std::optional<double> floorHeightAtFront = std::nullopt);

// The valley floor's line: its point on the front face's plane and its direction, one unit
// north per unit of the direction, falling with the gradient the way the floor falls.
struct FloorLine {
    Vec3 atFront;
    Vec3 along;
};
FloorLine FloorLineOf(const Valley& valley);

}  // namespace korvalen::model

#include "model/ValleyGround.h"

#include <algorithm>
#include <cmath>

namespace korvalen::model {

namespace {

// The sign of the floor's fall along y: +1 where the floor falls north, -1 where south.
double NorthFall(FloorFalls falls) {
    return falls == FloorFalls::North ? 1.0 : -1.0;
}

}  // namespace

Valley ValleyIn(const Box& box, double sideSlopeDegrees, double floorGradientDegrees,
                FloorFalls floorFalls, std::optional<double> floorX,
                std::optional<double> floorHeightAtFront) {
    Valley valley{sideSlopeDegrees, floorGradientDegrees, floorFalls,
                  floorX.value_or(box.width / 2.0), 0.0};
    if (floorHeightAtFront) {
        valley.floorHeightAtFront = *floorHeightAtFront;
        return valley;
    }
    // The rim farther from the floor stands highest across the valley; along it the ground is
    // highest at the floor's upstream end, the back face for a floor falling south.
    const double rim = std::max(valley.floorX, box.width - valley.floorX);
    const double rise = sideSlopeDegrees == 0.0 ? 0.0 : rim * std::tan(Radians(sideSlopeDegrees));
    const double upstream = floorFalls == FloorFalls::South && floorGradientDegrees != 0.0
                                ? box.depth * std::tan(Radians(floorGradientDegrees))
                                : 0.0;
    valley.floorHeightAtFront = box.height - rise - upstream;
    return valley;
}

Ground ValleyGround(const Valley& valley) {
    const double fall = NorthFall(valley.floorFalls);
    const Vec3 floorAtFront{valley.floorX, 0.0, valley.floorHeightAtFront};
    if (valley.sideSlopeDegrees == 0.0) {
        // One plane dipping along the floor, made as a plane ground is.
        const double azimuth = valley.floorFalls == FloorFalls::North ? 0.0 : 180.0;
        return {{GroundPiece{
            PlaneThrough(floorAtFront, UpwardNormal(valley.floorGradientDegrees, azimuth)), {}}}};
    }
    // The plane z = h - y fall tan g + k (x - floorX) tan s, k = -1 on the west side and +1 on
    // the east, has the upward normal (-k tan s, fall tan g, 1); scaled by cos s cos g.
    const double s = Radians(valley.sideSlopeDegrees);
    const double g = Radians(valley.floorGradientDegrees);
    const double across = std::sin(s) * std::cos(g);
    const double along = fall * std::cos(s) * std::sin(g);
    const double up = std::cos(s) * std::cos(g);
    const Plane westOfFloor{{1.0, 0.0, 0.0}, valley.floorX};
    const Plane eastOfFloor = Flipped(westOfFloor);
    return {{GroundPiece{PlaneThrough(floorAtFront, {across, along, up}), {westOfFloor}},
             GroundPiece{PlaneThrough(floorAtFront, {-across, along, up}), {eastOfFloor}}}};
}

Ground ValleyGround(const Box& box, double sideSlopeDegrees, double floorGradientDegrees,
                    FloorFalls floorFalls, std::optional<double> floorX,
                    std::optional<double> floorHeightAtFront) {
    return ValleyGround(ValleyIn(box, sideSlopeDegrees, floorGradientDegrees, floorFalls, floorX,
                                 floorHeightAtFront));
}

FloorLine FloorLineOf(const Valley& valley) {
    const double drop =
        valley.floorGradientDegrees == 0.0 ? 0.0 : std::tan(Radians(valley.floorGradientDegrees));
    return {{valley.floorX, 0.0, valley.floorHeightAtFront},
            {0.0, 1.0, -NorthFall(valley.floorFalls) * drop}};
}

}  // namespace korvalen::model

#pragma once

#include <cstdint>
#include <string>

#include "geometry/Direction.h"
#include "geometry/Numeric.h"
#include "teaching/Vector3.h"

// The attitude of a bed of any strike, and the unit vectors of the planes and lines the block
// shows. World frame: x east, y north (into the block, whose front face looks south towards
// the viewer), z up. Azimuths are degrees clockwise from north: a bed of dip azimuth 0 dips
// into the block, 90 east, 180 towards the viewer, 270 west. The ground slopes east or west:
// it falls towards that side.
namespace korvalen::teaching {

// The four ends of the block's faces: the front face runs west–east, the side face
// south–north.
enum class Compass : std::uint8_t { North, East, South, West };

// An azimuth brought into 0 (inclusive) to 360 (exclusive).
double NormalAzimuth(double Azimuth);
std::int32_t NormalAzimuth(std::int32_t Azimuth);

// The strike by the right-hand rule: looking along the strike the bed dips to the right, so
// the strike lies 90 degrees anticlockwise of the dip azimuth, (A - 90) mod 360.
std::int32_t StrikeOf(std::int32_t DipAzimuth);

// The dip azimuth of a bed given by its right-hand-rule strike: (strike + 90) mod 360.
std::int32_t DipAzimuthOf(std::int32_t Strike);

// The two notations geologists write an attitude in. The dip always has two digits and an
// azimuth three, so that the two numbers cannot be taken one for the other: dip/dip direction
// "40/120", "05/090"; strike/dip by the right-hand rule "030/40", "000/05". The dip is 0 to
// 90, the azimuth any whole degree (brought into 0–359). A horizontal bed has no dip
// direction and no strike: the caller says so instead of writing these.
std::string DipDirectionText(std::int32_t Dip, std::int32_t DipAzimuth);
std::string StrikeDipText(std::int32_t Dip, std::int32_t DipAzimuth);

// Sine and cosine of degrees, exact at multiples of 90 for whole degrees (so that a bed
// striking along a face has a trace exactly level there, and a width that has no finite
// value is found as such); other angles as everywhere in the program.
Extended SinOf(double Degrees);
Extended CosOf(double Degrees);

// The horizontal unit vector of an azimuth: (sin phi, cos phi, 0).
Vector3 HorizontalUnit(double Azimuth);

// The bed's unit pole, the upward normal of a plane of dip delta towards azimuth A:
// (sin A sin delta, cos A sin delta, cos delta).
Vector3 BedPole(double Dip, double DipAzimuth);

// The ground's upward unit normal: the pole of a plane of dip alpha towards the side it falls
// to, (+-sin alpha, 0, cos alpha), + where it falls east.
Vector3 GroundNormal(double Slope, Direction SlopeSide);

// A line of plunge sigma (degrees below the horizontal, negative above it) heading towards
// azimuth phi: (cos sigma sin phi, cos sigma cos phi, -sin sigma).
Vector3 LineUnit(double Azimuth, double Plunge);

// The front edge of the ground, the ground's fall line along the front face, heading east:
// (cos alpha, 0, -sin alpha) where the ground falls east, (cos alpha, 0, sin alpha) where it
// falls west.
Vector3 FrontEdgeUnit(double Slope, Direction SlopeSide);

// A traverse at angle beta to the strike and of plunge sigma: heading towards the azimuth
// strike + beta (beta measured clockwise from the right-hand-rule strike, so that 0 < beta <
// 180 heads towards the dip side), plunging by sigma (positive downhill in the direction of
// travel).
Vector3 TraverseUnit(double Strike, double AngleToStrike, double Plunge);

}  // namespace korvalen::teaching

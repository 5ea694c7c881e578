#include "teaching/Attitude.h"

#include <cmath>
#include <string>

#include "geometry/Primitives.h"
#include "teaching/Relations.h"

namespace korvalen::teaching {

namespace {

// A whole number, left-padded with zeros to the given count of digits.
std::string Padded(std::int32_t value, std::size_t digits) {
    std::string text = std::to_string(value);
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    return text;
}

// Whether Degrees is a whole number that the exact sine of whole degrees can take.
bool WholeDegrees(double degrees) {
    return std::fabs(degrees) < 1e9 && std::nearbyint(degrees) == degrees;
}

}  // namespace

double NormalAzimuth(double Azimuth) {
    const double reduced = std::fmod(Azimuth, 360.0);
    // A tiny negative remainder plus 360 rounds to 360 itself, which is north again.
    const double shifted = reduced < 0.0 ? reduced + 360.0 : reduced;
    return shifted >= 360.0 ? 0.0 : shifted;
}

std::int32_t NormalAzimuth(std::int32_t Azimuth) {
    const std::int32_t reduced = Azimuth % 360;
    return reduced < 0 ? reduced + 360 : reduced;
}

std::int32_t StrikeOf(std::int32_t DipAzimuth) {
    return NormalAzimuth(NormalAzimuth(DipAzimuth) + 270);
}

std::int32_t DipAzimuthOf(std::int32_t Strike) {
    return NormalAzimuth(NormalAzimuth(Strike) + 90);
}

std::string DipDirectionText(std::int32_t Dip, std::int32_t DipAzimuth) {
    return Padded(Dip, 2) + "/" + Padded(NormalAzimuth(DipAzimuth), 3);
}

std::string StrikeDipText(std::int32_t Dip, std::int32_t DipAzimuth) {
    return Padded(StrikeOf(DipAzimuth), 3) + "/" + Padded(Dip, 2);
}

Extended SinOf(double Degrees) {
    if (WholeDegrees(Degrees)) {
        return SinDegrees(static_cast<std::int32_t>(Degrees));
    }
    return sinl(DegToRad(Degrees));
}

Extended CosOf(double Degrees) {
    if (WholeDegrees(Degrees)) {
        return CosDegrees(static_cast<std::int32_t>(Degrees));
    }
    return cosl(DegToRad(Degrees));
}

Vector3 HorizontalUnit(double Azimuth) {
    return {SinOf(Azimuth), CosOf(Azimuth), 0.0L};
}

Vector3 BedPole(double Dip, double DipAzimuth) {
    const Extended sinDip = SinOf(Dip);
    return {SinOf(DipAzimuth) * sinDip, CosOf(DipAzimuth) * sinDip, CosOf(Dip)};
}

Vector3 GroundNormal(double Slope, Direction SlopeSide) {
    return BedPole(Slope, SlopeSide == Direction::East ? 90.0 : 270.0);
}

Vector3 LineUnit(double Azimuth, double Plunge) {
    const Extended cosPlunge = CosOf(Plunge);
    return {SinOf(Azimuth) * cosPlunge, CosOf(Azimuth) * cosPlunge, -SinOf(Plunge)};
}

Vector3 FrontEdgeUnit(double Slope, Direction SlopeSide) {
    return LineUnit(90.0, SlopeSide == Direction::East ? Slope : -Slope);
}

Vector3 TraverseUnit(double Strike, double AngleToStrike, double Plunge) {
    return LineUnit(Strike + AngleToStrike, Plunge);
}

}  // namespace korvalen::teaching

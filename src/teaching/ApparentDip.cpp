#include "teaching/ApparentDip.h"

#include <cmath>

namespace korvalen::teaching {

namespace {

constexpr Extended kDegreesPerRadian = 180.0L / Pi;

// The trace's direction on a section: the bed falls along a horizontal line of azimuth phi
// at the rate tan(dip) * cos(A - phi); its sign says towards which end.
Extended FallAlong(double dipAzimuth, double sectionAzimuth) {
    return CosOf(dipAzimuth - sectionAzimuth);
}

// The tangent of an apparent dip, infinite for a vertical trace.
Extended TangentOf(double degrees) {
    if (degrees == 90.0) {
        return INFINITY;
    }
    return SinOf(degrees) / CosOf(degrees);
}

// The signed tangent of a face's trace: positive where it goes down towards the positive
// end (east, north), 0 where it has no down side.
Extended SignedTangent(const FaceTrace& trace, Compass positiveEnd) {
    if (!trace.DownTowards || !trace.Dip) {
        return 0.0L;
    }
    const Extended tangent = TangentOf(*trace.Dip);
    return *trace.DownTowards == positiveEnd ? tangent : -tangent;
}

}  // namespace

double FaceAzimuth(Face face) {
    return face == Face::Front ? 90.0 : 0.0;
}

double AngleBetweenStrikeAndSection(double DipAzimuth, double SectionAzimuth) {
    const double apart = std::fmod(NormalAzimuth(SectionAzimuth - DipAzimuth + 90.0), 180.0);
    return apart > 90.0 ? 180.0 - apart : apart;
}

std::optional<double> ApparentDipOnSection(double Dip, double DipAzimuth, double SectionAzimuth) {
    // tan(apparent) = sin(dip) |cos(A - phi)| / cos(dip), taken by atan2 so that the vertical
    // bed needs no division.
    const Extended rise = SinOf(Dip) * std::fabs(FallAlong(DipAzimuth, SectionAzimuth));
    const Extended run = CosOf(Dip);
    if (rise == 0.0L && run == 0.0L) {
        return std::nullopt;
    }
    return StoreDouble(std::atan2(rise, run) * kDegreesPerRadian);
}

FaceTrace TraceOnFace(double Dip, double DipAzimuth, Face face) {
    FaceTrace trace;
    trace.Dip = ApparentDipOnSection(Dip, DipAzimuth, FaceAzimuth(face));
    const Extended fall = FallAlong(DipAzimuth, FaceAzimuth(face));
    const bool inclined = trace.Dip && *trace.Dip > 0.0 && *trace.Dip < 90.0;
    if (inclined && fall != 0.0L) {
        if (face == Face::Front) {
            trace.DownTowards = fall > 0.0L ? Compass::East : Compass::West;
        } else {
            trace.DownTowards = fall > 0.0L ? Compass::North : Compass::South;
        }
    }
    return trace;
}

TrueDip TrueDipFromFaces(const FaceTrace& Front, const FaceTrace& Side) {
    // A face with no trace lies in a vertical bed: the bed strikes along it, its pole at
    // right angles to it.
    if (!Front.Dip || !Side.Dip) {
        if (!Front.Dip && !Side.Dip) {
            return {90.0, std::nullopt};
        }
        return {90.0, !Front.Dip ? 0.0 : 90.0};
    }
    const bool frontVertical = *Front.Dip >= 90.0;
    const bool sideVertical = *Side.Dip >= 90.0;
    if (frontVertical || sideVertical) {
        if (frontVertical && sideVertical) {
            return {90.0, std::nullopt};
        }
        // Vertical on one face only: the bed strikes along the other face.
        return {90.0, frontVertical ? 90.0 : 0.0};
    }
    const Extended east = SignedTangent(Front, Compass::East);
    const Extended north = SignedTangent(Side, Compass::North);
    if (east == 0.0L && north == 0.0L) {
        return {0.0, std::nullopt};
    }
    const double dip = StoreDouble(std::atan(std::hypot(east, north)) * kDegreesPerRadian);
    const double azimuth = NormalAzimuth(StoreDouble(std::atan2(east, north) * kDegreesPerRadian));
    return {dip, azimuth};
}

}  // namespace korvalen::teaching

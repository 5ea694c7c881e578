#pragma once

#include <optional>

#include "teaching/Attitude.h"

// Apparent dip: the dip of the bed's trace on a vertical section. A section at angle beta to
// the strike shows tan(apparent dip) = tan(dip) * |sin beta|: gentler than the true dip, the
// true dip where the section runs down the dip (beta = 90), level where it runs along the
// strike (beta = 0). And back: two vertical sections at right angles give the true dip and its
// azimuth.
namespace korvalen::teaching {

// The block's two vertical faces: the front face runs west–east (a section of azimuth 90),
// the side face south–north (azimuth 0), whichever side of the block the view shows.
enum class Face { Front, Side };

// The azimuth of a face's section line: 90 for the front face, 0 for the side face.
double FaceAzimuth(Face face);

// The bed's trace on one face.
struct FaceTrace {
    // The apparent dip in degrees, 0 to 90. Nothing where the face lies in the bed's plane (a
    // vertical bed striking along the face): the face then shows no trace line.
    std::optional<double> Dip;
    // The end of the face towards which the trace goes down. Nothing where it is level (a
    // horizontal bed, or a face along the strike) or vertical (a vertical bed), or where there
    // is no trace.
    std::optional<Compass> DownTowards;

    friend bool operator==(const FaceTrace&, const FaceTrace&) = default;
};

// The acute angle beta (0 to 90 degrees) between the bed's strike line and a horizontal line
// of azimuth SectionAzimuth.
double AngleBetweenStrikeAndSection(double DipAzimuth, double SectionAzimuth);

// The apparent dip on a vertical section of the given azimuth: tan(apparent) = tan(dip) *
// |cos(A - phi)|, which is tan(dip) * |sin beta|. A vertical bed shows 90 on every section but
// one along its strike, which lies in the bed and has no trace.
std::optional<double> ApparentDipOnSection(double Dip, double DipAzimuth, double SectionAzimuth);

// The trace on a face of the block, with the end of the face it goes down towards: east where
// the dip azimuth lies between 0 and 180 on the front face, north where it lies between 270
// and 90 on the side face.
FaceTrace TraceOnFace(double Dip, double DipAzimuth, Face face);

// A bed's true attitude.
struct TrueDip {
    double Dip = 0.0;  // degrees, 0 to 90
    // The dip azimuth, 0 to 360; nothing for a horizontal bed, and for a vertical bed that
    // shows 90 on both faces (the two traces do not fix its strike). A vertical bed dips both
    // ways at once: of A and A + 180 the one below 180 is given.
    std::optional<double> DipAzimuth;

    friend bool operator==(const TrueDip&, const TrueDip&) = default;
};

// The true dip from the traces on the two faces, which are vertical sections at right angles:
// tan^2(dip) = tan^2(a_front) + tan^2(a_side), and the azimuth atan2(+-tan a_front,
// +-tan a_side), each sign from the end of the face its trace goes down towards (east and
// north positive; a trace given without a lower end counts as level). Both traces level: a
// horizontal bed. A face without a trace lies in a vertical bed, which strikes along it. A
// trace of 90 on one face and a gentler one on the other is the limit of a bed steepening to
// vertical while its strike turns to run along the other face: a vertical bed striking along
// that face.
TrueDip TrueDipFromFaces(const FaceTrace& Front, const FaceTrace& Side);

}  // namespace korvalen::teaching

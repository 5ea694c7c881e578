#include "teaching/Measurement.h"

#include "geometry/BedConstruction.h"
#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Numeric.h"
#include "geometry/PreservedDiagram.h"
#include "geometry/Primitives.h"

namespace korvalen::teaching {

namespace {

// Where P lies along the ground surface's front edge: 0 at its first end, 1 at its second.
Extended PositionAlongFrontEdge(TPoint p) {
    const TPoint a = Diagram.SurfacePlane[0];
    const TPoint b = Diagram.SurfacePlane[1];
    const Extended ex = static_cast<Extended>(b.X) - a.X;
    const Extended ey = static_cast<Extended>(b.Y) - a.Y;
    const Extended length2 = ex * ex + ey * ey;
    if (length2 == 0.0L) {
        return 0.0L;
    }
    const Extended px = static_cast<Extended>(p.X) - a.X;
    const Extended py = static_cast<Extended>(p.Y) - a.Y;
    return (px * ex + py * ey) / length2;
}

bool OffFrontEdge(const LineSeg& contact) {
    const LineSeg frontEdge{Diagram.SurfacePlane[0].X, Diagram.SurfacePlane[0].Y,
                            Diagram.SurfacePlane[1].X, Diagram.SurfacePlane[1].Y};
    const Extended t = PositionAlongFrontEdge(IntersectLines(contact, frontEdge));
    return t < 0.0L || t > 1.0L;
}

// Builds the diagram for the setting as a full paint does and reads what it measured.
// Runs on the state as it is; the caller keeps the state.
Measurement ConstructAndMeasure(const Setting& s, ImageSize image) {
    ConstructDiagram(s, image.Width, image.Height);
    return {Diagram.OutcropWidth,
            OffFrontEdge(Diagram.LowerContact) || OffFrontEdge(Diagram.UpperContact)};
}

}  // namespace

Measurement MeasureOutcrop(const Setting& s, ImageSize image) {
    const PreservedDiagram keep;
    return ConstructAndMeasure(s, image);
}

std::array<Measurement, kDipCount> MeasureOverDips(const Setting& s, ImageSize image) {
    const PreservedDiagram keep;
    std::array<Measurement, kDipCount> result{};
    Setting atDip = s;
    for (int dip = 0; dip < kDipCount; ++dip) {
        atDip.Dip = dip;
        result[static_cast<std::size_t>(dip)] = ConstructAndMeasure(atDip, image);
    }
    return result;
}

}  // namespace korvalen::teaching

#include "geometry/DiagramConstruction.h"

#include "geometry/BedConstruction.h"
#include "geometry/BlockFrame.h"
#include "geometry/DiagramState.h"

namespace korvalen {

DiagramSettings CurrentSettings(const DiagramState& d) {
    return {d.SlopeAngle,    d.SlopeDirection, d.DipAngle, d.DipDirection,
            d.TrueThickness, d.DipAzimuth,     d.Valley};
}

void ConstructDiagram(DiagramState& d, const DiagramSettings& settings, std::int32_t ImageWidth,
                      std::int32_t ImageHeight) {
    d = DiagramState{};
    SetDiagramDefaults(d);
    d.SlopeAngle = settings.Slope;
    d.SlopeDirection = settings.SlopeDirection;
    d.DipAngle = settings.Dip;
    d.DipDirection = settings.DipDirection;
    d.TrueThickness = settings.Thickness;
    d.DipAzimuth = settings.DipAzimuth;
    PlaceBlockFrame(d, ImageWidth, ImageHeight);
    ComputeBed(d);
}

}  // namespace korvalen

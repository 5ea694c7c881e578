#include "geometry/DiagramConstruction.h"

#include "geometry/BedConstruction.h"
#include "geometry/BlockFrame.h"
#include "geometry/DiagramState.h"

namespace korvalen {

DiagramSettings CurrentSettings() {
    return {Diagram.SlopeAngle, Diagram.SlopeDirection, Diagram.DipAngle, Diagram.DipDirection,
            Diagram.TrueThickness};
}

void ConstructDiagram(const DiagramSettings& settings, std::int32_t ImageWidth,
                      std::int32_t ImageHeight) {
    Diagram = DiagramState{};
    SetDiagramDefaults();
    Diagram.SlopeAngle = settings.Slope;
    Diagram.SlopeDirection = settings.SlopeDirection;
    Diagram.DipAngle = settings.Dip;
    Diagram.DipDirection = settings.DipDirection;
    Diagram.TrueThickness = settings.Thickness;
    PlaceBlockFrame(ImageWidth, ImageHeight);
    ComputeBed();
}

}  // namespace korvalen

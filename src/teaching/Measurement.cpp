#include "teaching/Measurement.h"

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/PreservedDiagram.h"

namespace korvalen::teaching {

namespace {

// Builds the diagram for the setting as a full paint does and reads what it measured.
// Runs on the state as it is; the caller keeps the state.
Measurement ConstructAndMeasure(const Setting& s, ImageSize image) {
    ConstructDiagram(s, image.Width, image.Height);
    return {Diagram.OutcropWidth, Diagram.Outcrop == OutcropExtent::CoversEdge,
            Diagram.Outcrop == OutcropExtent::AlongGround};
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

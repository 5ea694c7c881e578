#include "teaching/Measurement.h"

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "model/TurnedDiagram.h"

namespace korvalen::teaching {

namespace {

// Builds the diagram for the setting as a full paint does, on a state of its own, and reads
// what it measured.
Measurement ConstructAndMeasure(const Setting& s, ImageSize image) {
    DiagramState d;
    model::ConstructAnyDiagram(d, s, image.Width, image.Height);
    return {d.OutcropWidth, d.Outcrop == OutcropExtent::CoversEdge,
            d.Outcrop == OutcropExtent::AlongGround};
}

}  // namespace

Measurement MeasureOutcrop(const Setting& s, ImageSize image) {
    return ConstructAndMeasure(s, image);
}

std::array<Measurement, kDipCount> MeasureOverDips(const Setting& s, ImageSize image) {
    std::array<Measurement, kDipCount> result{};
    Setting atDip = s;
    for (int dip = 0; dip < kDipCount; ++dip) {
        atDip.Dip = dip;
        result[static_cast<std::size_t>(dip)] = ConstructAndMeasure(atDip, image);
    }
    return result;
}

}  // namespace korvalen::teaching

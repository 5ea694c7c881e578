// Builds the diagram of arbitrary settings, the strike turned to any azimuth: the
// construction must never crash, and what it builds must hold together: every outline's
// corners with one mark each, corners and widths finite and near the drawing, no more corners
// than a convex face of the block can have.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/DipAzimuth.h"
#include "model/TurnedDiagram.h"

namespace {

template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckOutline(const korvalen::BedOutline& outline, std::int32_t width, std::int32_t height) {
    Check(outline.Corners.size() == outline.ContactEdges.size());
    Check(outline.Corners.size() <= 16);
    // A face lies on the block, which lies in the drawing's frame of a few block sizes.
    for (const korvalen::TPoint& p : outline.Corners) {
        Check(std::abs(p.X) < 4 * (width + 1000) && std::abs(p.Y) < 4 * (height + 1000));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korvalen::Direction;
    const auto slope = static_cast<std::int32_t>(Take<std::uint8_t>(data, size) % 91);
    const auto dip = static_cast<std::int32_t>(Take<std::uint8_t>(data, size) % 91);
    const auto sides = Take<std::uint8_t>(data, size);
    const auto azimuth = static_cast<std::int32_t>(Take<std::uint16_t>(data, size) % 360);
    const auto thickness = Take<std::int32_t>(data, size);
    const auto width = static_cast<std::int32_t>(Take<std::uint16_t>(data, size) % 4000 + 1);
    const auto height = static_cast<std::int32_t>(Take<std::uint16_t>(data, size) % 4000 + 1);
    const korvalen::DiagramSettings setting = korvalen::WithDipAzimuth(
        {slope, (sides & 1) != 0 ? Direction::West : Direction::East, dip,
         (sides & 2) != 0 ? Direction::West : Direction::East, thickness},
        azimuth);
    korvalen::DiagramState d;
    korvalen::model::ConstructAnyDiagram(d, setting, width, height);
    Check(std::isfinite(d.OutcropWidth) && d.OutcropWidth >= 0.0);
    if (d.Turned) {
        CheckOutline(d.Turned->OnGround, width, height);
        CheckOutline(d.Turned->OnFront, width, height);
        CheckOutline(d.Turned->OnSide, width, height);
        Check(d.Turned->HiddenTrace.size() <= 2);
    }
    return 0;
}

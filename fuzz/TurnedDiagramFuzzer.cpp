// Builds the diagram of arbitrary settings, the strike turned to any azimuth, the ground a
// plane or any valley the block can show: the construction must never crash, and what it builds
// must hold together: every outline's corners with one mark each, corners and widths finite and
// near the drawing, no more corners than a convex face of the block can have.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/DipAzimuth.h"
#include "geometry/GroundValley.h"
#include "model/TurnedDiagram.h"
#include "model/ValleyDiagram.h"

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

// Stops at a broken rule, naming its line.
void Check(bool holds, int line = __builtin_LINE()) {
    if (!holds) {
        std::fprintf(stderr, "rule broken at line %d\n", line);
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
    const korvalen::DiagramSettings setting =
        korvalen::WithDipAzimuth({slope, (sides & 1) != 0 ? Direction::West : Direction::East, dip,
                                  (sides & 2) != 0 ? Direction::West : Direction::East, thickness},
                                 azimuth);
    // A valley, where the input goes on and asks for one the block's view can show (as every
    // front end refuses the others).
    korvalen::DiagramSettings ground = setting;
    if (size >= 3) {
        const auto valleySlope = static_cast<std::int32_t>(Take<std::uint8_t>(data, size) % 61);
        const auto gradient = static_cast<std::int32_t>(Take<std::uint8_t>(data, size) % 46);
        const auto falls = (Take<std::uint8_t>(data, size) & 1) != 0 ? korvalen::ValleyFalls::South
                                                                     : korvalen::ValleyFalls::North;
        const korvalen::GroundValley valley{valleySlope, gradient, falls};
        const korvalen::model::BlockPixels block{};
        if (korvalen::model::FitOfValley(korvalen::model::BoxOf(block), block, valley) ==
            korvalen::model::ValleyFit::Fits) {
            ground = korvalen::WithValley(setting, valley);
        }
    }
    korvalen::DiagramState d;
    korvalen::model::ConstructAnyDiagram(d, ground, width, height);
    Check(std::isfinite(d.OutcropWidth) && d.OutcropWidth >= 0.0);
    if (d.Turned) {
        CheckOutline(d.Turned->OnGround, width, height);
        CheckOutline(d.Turned->OnFront, width, height);
        CheckOutline(d.Turned->OnSide, width, height);
        // A line across the back face, bent once at a valley's floor; a second line under the
        // valley's east side where the trace leaves the face above the floor's notch.
        Check(d.Turned->HiddenTrace.size() <= 3);
        Check(d.Turned->HiddenTraceEast.size() <= 2);
        Check(d.Turned->HiddenTraceEast.empty() || d.Valley.has_value());
    }
    return 0;
}

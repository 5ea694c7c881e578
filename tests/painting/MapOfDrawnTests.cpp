// The map taken from the diagram the scene has just constructed, at any drawing size, is the
// map of the setting constructed on its own, pixel for pixel: on a plane with the strike into
// the block or a level bed (the drawing's construction used), and on a turned strike or a
// valley (the map's own construction).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <tuple>

#include "geometry/DipAzimuth.h"
#include "model/GroundMap.h"
#include "model/TurnedDiagram.h"
#include "render/Canvas.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"

namespace korvalen {
namespace {

using enum Direction;

struct DrawnCase {
    const char* name;
    DiagramSettings settings;
};

void PrintTo(const DrawnCase& c, std::ostream* out) {
    *out << c.name;
}

const DrawnCase kSettings[] = {
    {"DipEast", {20, East, 45, East, 50}},
    {"DipWestSlopeWest", {15, West, 60, West, 80}},
    {"AgainstTheSlope", {30, East, 20, West, 120}},
    {"Level", {10, East, 0, East, 40}},
    {"Vertical", {25, West, 90, East, 60}},
    {"LevelGround", {0, East, 35, East, 50}},
    {"Turned", WithDipAzimuth({25, East, 40, East, 50}, 120)},
    {"Valley", WithValley({0, East, 35, East, 60}, GroundValley{20, 4, ValleyFalls::South})},
};

struct DrawingSize {
    std::int32_t width;
    std::int32_t height;
};

class MapOfDrawn
    : public ::testing::TestWithParam<std::tuple<DrawnCase, DrawingSize, std::int32_t>> {};

TEST_P(MapOfDrawn, IsTheMapOfTheSettingPixelForPixel) {
    const auto& [c, drawing, magnification] = GetParam();
    const std::int32_t side = 400 * magnification;
    DiagramState drawn;
    model::ConstructAnyDiagram(drawn, c.settings, drawing.width, drawing.height);
    const PatternBitmap hatch = LoadHatchPattern();
    Canvas fromDrawn;
    Canvas own;
    PaintMap(model::MapOfDrawn(drawn, c.settings, drawing.width, drawing.height, side, side,
                               model::kContourInterval, magnification),
             MapLanguage{}, hatch, fromDrawn, side, side);
    PaintMap(model::MapOf(c.settings, side, side, model::kContourInterval, magnification),
             MapLanguage{}, hatch, own, side, side);
    EXPECT_EQ(std::memcmp(fromDrawn.Pixels(), own.Pixels(),
                          static_cast<std::size_t>(side) * side * sizeof(std::uint32_t)),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, MapOfDrawn,
    ::testing::Combine(::testing::ValuesIn(kSettings),
                       ::testing::Values(DrawingSize{800, 640}, DrawingSize{1920, 1080},
                                         DrawingSize{3840, 2160}, DrawingSize{640, 480}),
                       ::testing::Values(1, 2)),
    [](const auto& param) {
        const DrawingSize size = std::get<1>(param.param);
        return std::string(std::get<0>(param.param).name) + "_" + std::to_string(size.width) + "x" +
               std::to_string(size.height) + "_x" + std::to_string(std::get<2>(param.param));
    });

}  // namespace
}  // namespace korvalen

// A map painted step after step on the same canvas, where a step that changes only the bed
// paints again only the window the bed covers, must be the map a fresh PaintMap gives the
// same setting, byte for byte, after any sequence of steps, at every text magnification.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <tuple>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"
#include "render/MapRepainter.h"

namespace korvalen {
namespace {

using enum Direction;

enum class Change { Slope, Dip, Azimuth, Thickness, Valley };

struct Step {
    Change change;
    std::int32_t value;
};

DiagramSettings Stepped(DiagramSettings s, Step step) {
    switch (step.change) {
        case Change::Slope:
            s.Slope = step.value;
            break;
        case Change::Dip:
            s.Dip = step.value;
            break;
        case Change::Azimuth:
            s = WithDipAzimuth(s, step.value);
            break;
        case Change::Thickness:
            s.Thickness = step.value;
            break;
        case Change::Valley:
            s = WithValley(s,
                           GroundValley{step.value, step.value == 0 ? 0 : 4, ValleyFalls::North});
            break;
    }
    return s;
}

struct RepaintCase {
    const char* name;
    DiagramSettings start;
    std::vector<Step> steps;
    MapShows shows;
    bool givens = false;
};

void PrintTo(const RepaintCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<Step> DipSweep(std::int32_t from, std::int32_t to, std::int32_t by) {
    std::vector<Step> steps;
    for (std::int32_t dip = from; by > 0 ? dip <= to : dip >= to; dip += by) {
        steps.push_back({Change::Dip, dip});
    }
    return steps;
}

std::vector<Step> Joined(std::vector<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const std::vector<Step>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const RepaintCase kCases[] = {
    {"DipsThroughLevelAndVertical", {20, East, 45, East, 50}, DipSweep(44, 0, -4), {}},
    {"DipsUpToVertical", {10, West, 60, West, 80}, DipSweep(61, 90, 3), {}},
    {"MixedSteps",
     {20, East, 45, East, 50},
     {{Change::Dip, 46},
      {Change::Slope, 21},
      {Change::Dip, 47},
      {Change::Dip, 48},
      {Change::Thickness, 70},
      {Change::Dip, 49},
      {Change::Azimuth, 120},
      {Change::Dip, 50},
      {Change::Dip, 51},
      {Change::Azimuth, 90},
      {Change::Dip, 30},
      {Change::Thickness, 20},
      {Change::Slope, 0},
      {Change::Dip, 31}},
     {}},
    {"TurnedStrikeDips",
     WithDipAzimuth({25, East, 40, East, 50}, 200),
     Joined({DipSweep(41, 60, 6), {{Change::Azimuth, 330}}, DipSweep(61, 80, 7)}),
     {}},
    {"ValleyWithItsFloor",
     {0, East, 35, East, 60},
     Joined({{{Change::Valley, 20}},
             DipSweep(36, 52, 4),
             {{Change::Thickness, 90}, {Change::Valley, 25}},
             DipSweep(53, 60, 7),
             {{Change::Valley, 0}, {Change::Dip, 61}}}),
     {true, true}},
    {"WithoutTheOutcrop", {15, East, 45, West, 50}, DipSweep(46, 70, 8), {false, false}},
    {"ProblemGivens", {20, East, 45, East, 50}, DipSweep(40, 20, -10), {}, true},
};

class MapRepaint : public ::testing::TestWithParam<std::tuple<RepaintCase, std::int32_t>> {};

TEST_P(MapRepaint, EveryStepIsTheFreshMapByteForByte) {
    const auto& [c, magnification] = GetParam();
    const std::int32_t side = 400 * magnification;
    const PatternBitmap hatch = LoadHatchPattern();
    const MapGivens givens{"h = 119.09", "\u0394z = ?"};
    const MapGivens* shownGivens = c.givens ? &givens : nullptr;
    MapRepainter repainter;
    Canvas canvas;
    DiagramSettings setting = c.start;
    for (std::size_t i = 0; i <= c.steps.size(); ++i) {
        if (i > 0) {
            setting = Stepped(setting, c.steps[i - 1]);
        }
        const model::GroundMap map =
            model::MapOf(setting, side, side, model::kContourInterval, magnification);
        repainter.Paint(map, MapLanguage{}, hatch, canvas, side, side, shownGivens, c.shows);
        Canvas fresh;
        PaintMap(map, MapLanguage{}, hatch, fresh, side, side, shownGivens, c.shows);
        ASSERT_EQ(canvas.Width(), fresh.Width());
        ASSERT_EQ(canvas.Height(), fresh.Height());
        const std::size_t bytes = static_cast<std::size_t>(side) * side * sizeof(std::uint32_t);
        ASSERT_EQ(std::memcmp(canvas.Pixels(), fresh.Pixels(), bytes), 0)
            << "after step " << i << " (dip " << setting.Dip << ", slope " << setting.Slope << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, MapRepaint,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1, 2)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_x" +
                                    std::to_string(std::get<1>(param.param));
                         });

// A dip step paints only a window of the map; a change of the ground, or a canvas that was
// drawn on since, paints it whole again.
TEST(MapRepaintWindow, OnlyABedStepOnAnUntouchedCanvasPaintsAWindow) {
    const PatternBitmap hatch = LoadHatchPattern();
    const SurfaceRect whole{0, 0, 400, 400};
    MapRepainter repainter;
    Canvas canvas;
    const auto paint = [&](const DiagramSettings& s) {
        return repainter.Paint(model::MapOf(s, 400, 400), MapLanguage{}, hatch, canvas, 400, 400);
    };
    EXPECT_EQ(paint({20, East, 45, East, 50}), whole);
    const SurfaceRect dipStep = paint({20, East, 46, East, 50});
    EXPECT_FALSE(dipStep.Empty());
    EXPECT_LT(static_cast<std::int64_t>(dipStep.Width) * dipStep.Height, 400 * 400);
    EXPECT_EQ(paint({21, East, 46, East, 50}), whole);
    canvas.SetPixel(0, 0, clRed);
    EXPECT_EQ(paint({21, East, 47, East, 50}), whole);
    Canvas fresh;
    PaintMap(model::MapOf({21, East, 47, East, 50}, 400, 400), MapLanguage{}, hatch, fresh, 400,
             400);
    EXPECT_EQ(std::memcmp(canvas.Pixels(), fresh.Pixels(), 400 * 400 * sizeof(std::uint32_t)), 0);
}

}  // namespace
}  // namespace korvalen

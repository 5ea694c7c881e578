// A turned strike in the scene: at the edges of what can be typed (thicknesses of the whole
// 32-bit range, 0 and negative, on level, sloping and vertical ground, in small and large
// drawings, painted with the labels of a press on the bed), where nothing may overflow (the
// sanitizer run checks); and a problem's "?" in place of the apparent dip's tag and of the dip
// beside the strike symbol, where it asks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "render/SurfaceRect.h"
#include "scene/DiagramScene.h"

namespace korvalen {
namespace {

using enum Direction;

TEST(TurnedExtremes, EveryThicknessIsDrawnAndLabelled) {
    for (const std::int32_t thickness : {INT32_MAX, INT32_MIN, 0, -40, 1, 100000}) {
        for (const std::int32_t slope : {0, 35, 90}) {
            for (const std::int32_t azimuth : {1, 120, 200, 359}) {
                for (const auto& [width, height] : {std::pair{800, 640}, std::pair{120, 90}}) {
                    DiagramScene scene(width, height);
                    scene.ShowSetting(WithDipAzimuth({slope, West, 40, East, thickness}, azimuth),
                                      SliderTarget::Dip);
                    const std::string name = "t " + std::to_string(thickness) + " slope " +
                                             std::to_string(slope) + " azimuth " +
                                             std::to_string(azimuth);
                    ASSERT_TRUE(scene.State().Turned.has_value()) << name;
                    const auto& front = scene.State().Turned->OnFront.Corners;
                    if (!front.empty()) {
                        scene.MovePointer(front[0].X, front[0].Y);
                    }
                    scene.Press(front.empty() ? 0 : front[0].X, front.empty() ? 0 : front[0].Y);
                    scene.Release();
                    EXPECT_EQ(scene.Width(), width) << name;
                    // The frame's top-left corner is green whatever the bed.
                    EXPECT_EQ(scene.Pixels()[0] & 0xffffffu, 0x008000u) << name;
                }
            }
        }
    }
}

// The pixels of two pictures that differ, as the smallest rectangle around them.
SurfaceRect Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                      std::int32_t width) {
    SurfaceRect around;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            const auto x = static_cast<std::int32_t>(i % static_cast<std::size_t>(width));
            const auto y = static_cast<std::int32_t>(i / static_cast<std::size_t>(width));
            around = Bounding(around, {x, y, 1, 1});
        }
    }
    return around;
}

std::vector<std::uint32_t> ProblemPicture(std::string_view dipTag, std::string_view symbolDip) {
    DiagramScene scene(800, 640);
    scene.ShowSetting(WithDipAzimuth({20, East, 40, East, 50}, 120), SliderTarget::Dip);
    scene.ShowProblemLabels("OW 191.38", " TT  50", {"a"}, dipTag, symbolDip);
    return {scene.Pixels(), scene.Pixels() + 800 * 640};
}

TEST(TurnedScene, AProblemHidesWhatItAsks) {
    const std::vector<std::uint32_t> own = ProblemPicture("", "");
    // The dip beside the symbol: only the few pixels of its text change, beyond the tick.
    DiagramScene scene(800, 640);
    scene.ShowSetting(WithDipAzimuth({20, East, 40, East, 50}, 120), SliderTarget::Dip);
    const LineSeg tick = scene.State().Turned->DipTick;
    const SurfaceRect symbol = Differing(own, ProblemPicture("", "?"), 800);
    ASSERT_FALSE(symbol.Empty());
    EXPECT_LE(symbol.Width, 20);
    EXPECT_LE(symbol.Height, 16);
    EXPECT_LE(std::abs(symbol.X + symbol.Width / 2 - tick.X2), 20);
    EXPECT_LE(std::abs(symbol.Y + symbol.Height / 2 - tick.Y2), 20);
    // The apparent dip's tag: only its text along the front face's trace changes.
    const LineSeg trace = scene.State().Turned->FrontTrace;
    const SurfaceRect tag = Differing(own, ProblemPicture("AD ?", ""), 800);
    ASSERT_FALSE(tag.Empty());
    EXPECT_LE(tag.Width, 60);
    EXPECT_GE(tag.X + tag.Width, std::min(trace.X1, trace.X2));
    EXPECT_LE(tag.X, std::max(trace.X1, trace.X2));
}

}  // namespace
}  // namespace korvalen

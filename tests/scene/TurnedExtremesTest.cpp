// A turned strike at the edges of what can be typed: thicknesses of the whole 32-bit range,
// 0 and negative, on level, sloping and vertical ground, in small and large drawings, painted
// with the labels of a press on the bed. Nothing may overflow (the sanitizer run checks), and
// the picture keeps the block's frame.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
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

}  // namespace
}  // namespace korvalen

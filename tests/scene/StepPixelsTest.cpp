// The pixels each of the scene's steps changes and the rectangles it reports: every pixel
// that changes lies in a reported rectangle, and the picture after the step is a fresh paint
// of the setting, however many figures the step drew again and whatever was on the picture
// before (a press's labels, a problem's labels, another size).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "model/TurnedDiagram.h"
#include "render/Canvas.h"
#include "render/DiagramPainter.h"
#include "render/HatchPattern.h"
#include "scene/DiagramScene.h"

namespace korvalen {
namespace {

using enum Direction;

std::vector<std::uint32_t> PixelsOf(const DiagramScene& scene) {
    const std::uint32_t* p = scene.Pixels();
    return p == nullptr ? std::vector<std::uint32_t>{}
                        : std::vector<std::uint32_t>(
                              p, p + static_cast<std::size_t>(scene.Width()) * scene.Height());
}

std::vector<std::uint32_t> FreshPaintOf(const DiagramScene& scene) {
    DiagramState state;
    model::ConstructAnyDiagram(state, scene.Setting(), scene.Width(), scene.Height());
    Canvas canvas;
    PaintDiagram(state, LoadHatchPattern(), canvas, scene.Width(), scene.Height());
    return {canvas.Pixels(),
            canvas.Pixels() + static_cast<std::size_t>(canvas.Width()) * canvas.Height()};
}

struct Step {
    std::string Name;
    std::function<SceneUpdate(DiagramScene&)> Take;
    bool LabelsAfter = false;  // the step leaves labels on the picture
};

// Slopes and dips across the range in both directions, with the labels of a press and of a
// problem and a new size between them.
std::vector<Step> Lesson() {
    using S = DiagramScene;
    std::vector<Step> steps;
    auto add = [&](std::string name, std::function<SceneUpdate(S&)> take, bool labels = false) {
        steps.push_back({std::move(name), std::move(take), labels});
    };
    add("first paint", [](S& s) { return s.Paint(); });
    for (const int slope : {5, 30, 31, 60, 89, 90, 0}) {
        add("slope " + std::to_string(slope), [=](S& s) { return s.SetSliderPosition(slope); });
    }
    add("slope to the west", [](S& s) { return s.ChooseDirection(West); });
    add("slope 40", [](S& s) { return s.SetSliderPosition(40); });
    add("dip", [](S& s) { return s.ChooseSliderTarget(SliderTarget::Dip); });
    for (const int dip : {80, 45, 41, 10, 0, 1}) {
        add("dip " + std::to_string(dip), [=](S& s) { return s.SetSliderPosition(dip); });
    }
    add("dip to the west", [](S& s) { return s.ChooseDirection(West); });
    add(
        "press", [](S& s) { return s.Press(400, 400); }, true);
    add(
        "dip 60 while pressed", [](S& s) { return s.SetSliderPosition(60); }, true);
    add("release", [](S& s) { return s.Release(); });
    add("dip 20", [](S& s) { return s.SetSliderPosition(20); });
    add("thickness 0", [](S& s) {
        s.ChooseEntry(EntryTarget::Thickness);
        s.TypeValue("0");
        return SceneUpdate{s.TakeChangedRects(), {}, {}};
    });
    add("dip 21", [](S& s) { return s.SetSliderPosition(21); });
    add(
        "problem",
        [](S& s) {
            return s.ShowProblemLabels("?", "12", {"a", "b"});
        },
        true);
    add(
        "dip 30 in the problem", [](S& s) { return s.SetSliderPosition(30); }, true);
    add("problem closed", [](S& s) { return s.ClearProblemLabels(); });
    add("smaller", [](S& s) { return s.Resize(640, 500); });
    add("dip 70", [](S& s) { return s.SetSliderPosition(70); });
    add("dip to the east", [](S& s) { return s.ChooseDirection(East); });
    // The strike turned: the azimuth through north and back past east, a dip and a slope of
    // the turned bed (whose dip is written beside its symbol), a press, the view from the west.
    for (const int azimuth : {91, 120, 121, 0, 359, 200, 89, 90, 91}) {
        add("azimuth " + std::to_string(azimuth), [=](S& s) { return s.SetDipAzimuth(azimuth); });
    }
    add("turned dip 35", [](S& s) { return s.SetSliderPosition(35); });
    add("turned dip 36", [](S& s) { return s.SetSliderPosition(36); });
    add(
        "turned press", [](S& s) { return s.Press(300, 420); }, true);
    add("turned release", [](S& s) { return s.Release(); });
    add("slope for the turned bed", [](S& s) { return s.ChooseSliderTarget(SliderTarget::Slope); });
    add("turned slope 50", [](S& s) { return s.SetSliderPosition(50); });
    add("turned slope to the west", [](S& s) { return s.ChooseDirection(West); });
    add("turned azimuth 300 from the west", [](S& s) { return s.SetDipAzimuth(300); });
    add("turned slope back to the east", [](S& s) { return s.ChooseDirection(East); });
    add("turned azimuth 301 from the east", [](S& s) { return s.SetDipAzimuth(301); });
    add("turned slope to the west again", [](S& s) { return s.ChooseDirection(West); });
    return steps;
}

TEST(StepPixels, EveryChangedPixelIsReportedAndThePictureIsAFreshPaint) {
    DiagramScene scene(800, 640);
    for (const Step& step : Lesson()) {
        const std::vector<std::uint32_t> before = PixelsOf(scene);
        const std::int32_t widthBefore = scene.Width();
        const std::int32_t heightBefore = scene.Height();
        const std::vector<SurfaceRect> changed = step.Take(scene).Changed;
        const std::vector<std::uint32_t> after = PixelsOf(scene);
        if (widthBefore == scene.Width() && heightBefore == scene.Height()) {
            std::size_t unreported = 0;
            for (std::int32_t y = 0; y < scene.Height(); ++y) {
                for (std::int32_t x = 0; x < scene.Width(); ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * scene.Width() + x;
                    const bool reported =
                        std::any_of(changed.begin(), changed.end(), [&](const SurfaceRect& r) {
                            return x >= r.X && x < r.Right() && y >= r.Y && y < r.Bottom();
                        });
                    unreported += before[i] != after[i] && !reported ? 1 : 0;
                }
            }
            EXPECT_EQ(unreported, 0U) << step.Name;
        } else {
            ASSERT_EQ(changed.size(), 1U) << step.Name;
            EXPECT_EQ(changed[0].Width, scene.Width()) << step.Name;
            EXPECT_EQ(changed[0].Height, scene.Height()) << step.Name;
        }
        if (!step.LabelsAfter) {
            EXPECT_TRUE(after == FreshPaintOf(scene)) << step.Name;
        }
    }
}

// On a valley: dip and azimuth steps draw only the bed's figures that differ, the slope the
// valley leaves aside draws nothing new, and the picture is a fresh paint after each.
TEST(StepPixels, AValleysStepsGiveAFreshPaint) {
    DiagramScene scene(800, 640);
    DiagramSettings valley;
    valley.Dip = 30;
    valley = WithValley(WithDipAzimuth(valley, 0), GroundValley{15, 5, ValleyFalls::North});
    scene.ShowSetting(valley, SliderTarget::Dip);
    EXPECT_TRUE(PixelsOf(scene) == FreshPaintOf(scene)) << "shown";
    const std::vector<std::pair<std::string, std::function<SceneUpdate(DiagramScene&)>>> steps = {
        {"dip 45", [](DiagramScene& s) { return s.SetSliderPosition(45); }},
        {"dip 5", [](DiagramScene& s) { return s.SetSliderPosition(5); }},
        {"dip 0", [](DiagramScene& s) { return s.SetSliderPosition(0); }},
        {"dip 90", [](DiagramScene& s) { return s.SetSliderPosition(90); }},
        {"azimuth 200", [](DiagramScene& s) { return s.SetDipAzimuth(200); }},
        {"azimuth 90", [](DiagramScene& s) { return s.SetDipAzimuth(90); }},
        {"dip 60", [](DiagramScene& s) { return s.SetSliderPosition(60); }},
        {"slope", [](DiagramScene& s) { return s.ChooseSliderTarget(SliderTarget::Slope); }},
        {"slope 40", [](DiagramScene& s) { return s.SetSliderPosition(40); }},
        {"slope to the west", [](DiagramScene& s) { return s.ChooseDirection(West); }},
        {"press", [](DiagramScene& s) { return s.Press(300, 250); }},
        {"release", [](DiagramScene& s) { return s.Release(); }},
    };
    for (const auto& [name, take] : steps) {
        take(scene);
        if (name != "press") {
            EXPECT_TRUE(PixelsOf(scene) == FreshPaintOf(scene)) << name;
        }
        EXPECT_TRUE(scene.Setting().Valley.has_value()) << name;
    }
}

}  // namespace
}  // namespace korvalen

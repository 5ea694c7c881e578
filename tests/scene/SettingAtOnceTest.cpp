// A figure's setting goes into its scene at once, ahead of the typed value that paints the
// whole diagram. The user's way there takes every step in the window's order, each with its
// idle paints; both ways must end in the same picture, texts, controls and diagram, for any
// setting, typed value, slider sequence and press, on a fresh scene and on one already used.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"
#include "support/FigureRequests.h"

namespace korvalen {
namespace {

using enum Direction;

// Request, WithSteps, WithPress, WithWidth.
using namespace korvalen::testing;

// The user's way: every step of the window, one after the other, with its idle paints.
std::optional<EntryRefusal> StepByStep(DiagramScene& scene, const FigureRequest& request) {
    scene.Paint();
    scene.ChooseSliderTarget(SliderTarget::Slope);
    scene.Paint();
    scene.ChooseDirection(request.SlopeDirection);
    scene.Paint();
    scene.SetSliderPosition(request.Slope);
    scene.Paint();
    scene.ChooseSliderTarget(SliderTarget::Dip);
    scene.Paint();
    scene.ChooseDirection(request.DipDirection);
    scene.Paint();
    scene.SetSliderPosition(request.Dip);
    scene.Paint();
    const std::optional<EntryRefusal> refusal = TypeRequestedValue(scene, request);
    scene.Paint();
    ApplySliderStepsAndPress(scene, request);
    return refusal;
}

std::string Describe(const FigureRequest& r) {
    return "slope " + std::to_string(r.Slope) + DirectionLetter(r.SlopeDirection) + ", dip " +
           std::to_string(r.Dip) + DirectionLetter(r.DipDirection) + ", thickness " +
           std::to_string(r.Thickness) + ", " + std::to_string(r.Width) + "x" +
           std::to_string(r.Height);
}

// Expects both scenes to show the same thing; `what` names the case in a failure.
void ExpectSame(const DiagramScene& atOnce, const DiagramScene& stepped, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(atOnce.Width(), stepped.Width());
    ASSERT_EQ(atOnce.Height(), stepped.Height());
    const auto count =
        static_cast<std::size_t>(atOnce.Width()) * static_cast<std::size_t>(atOnce.Height());
    const std::vector<std::uint32_t> a(atOnce.Pixels(), atOnce.Pixels() + count);
    const std::vector<std::uint32_t> b(stepped.Pixels(), stepped.Pixels() + count);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < count; ++i) {
        differing += a[i] != b[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0U);
    EXPECT_EQ(atOnce.Texts(), stepped.Texts());
    EXPECT_EQ(atOnce.Controls(), stepped.Controls());
    EXPECT_TRUE(atOnce.State() == stepped.State());
    EXPECT_EQ(atOnce.Setting(), stepped.Setting());
}

void ExpectBothWaysAgree(const FigureRequest& request) {
    DiagramScene atOnce(request.Width, request.Height);
    DiagramScene stepped(request.Width, request.Height);
    const std::optional<EntryRefusal> refusedAtOnce = ApplyRequest(atOnce, request);
    const std::optional<EntryRefusal> refusedStepped = StepByStep(stepped, request);
    EXPECT_EQ(refusedAtOnce, refusedStepped) << Describe(request);
    ExpectSame(atOnce, stepped, Describe(request));
}

// ---- every setting of a grid, for each pair of directions --------------------------------

struct Directions {
    const char* name;
    Direction slope;
    Direction dip;
};

void PrintTo(const Directions& d, std::ostream* out) {
    *out << d.name;
}

class SettingGrid : public ::testing::TestWithParam<Directions> {
  protected:
    // Runs `check` for every setting of the grid, with the parameter's directions.
    template <typename Check>
    void ForEachSetting(Check check) const {
        // The angles where the construction changes its case: level, the top face's hiding
        // slope 27, a bed parallel to the ground, vertical.
        const std::int32_t slopes[] = {0, 1, 13, 26, 27, 28, 45, 60, 89, 90};
        const std::int32_t dips[] = {0, 1, 13, 27, 30, 45, 60, 89, 90};
        // A drawing of odd size too: the frame's last column and row.
        const std::int32_t sizes[][2] = {{800, 640}, {640, 480}, {333, 257}};
        int index = 0;
        for (const std::int32_t slope : slopes) {
            for (const std::int32_t dip : dips) {
                const auto* size = sizes[index % 3];
                const std::int32_t thickness = 10 + index * 7 % 90;
                check(Request(slope, GetParam().slope, dip, GetParam().dip, thickness, size[0],
                              size[1]));
                ++index;
            }
        }
    }
};

TEST_P(SettingGrid, AtOnceDrawsWhatTheStepsDraw) {
    ForEachSetting(ExpectBothWaysAgree);
}

TEST_P(SettingGrid, SliderLeftOnTheSlopeAgreesToo) {
    // Practice shows a setting with the slider on whatever it set before: here the slope,
    // which the user reaches by choosing it again after the dip.
    ForEachSetting([](const FigureRequest& request) {
        DiagramScene atOnce(request.Width, request.Height);
        atOnce.PrepareSetting({request.Slope, request.SlopeDirection, request.Dip,
                               request.DipDirection, atOnce.Setting().Thickness},
                              SliderTarget::Slope);
        TypeRequestedValue(atOnce, request);
        atOnce.Paint();
        DiagramScene stepped(request.Width, request.Height);
        StepByStep(stepped, request);
        stepped.ChooseSliderTarget(SliderTarget::Slope);
        stepped.Paint();
        ExpectSame(atOnce, stepped, Describe(request));
    });
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingGrid,
                         ::testing::Values(Directions{"BothEast", East, East},
                                           Directions{"BothWest", West, West},
                                           Directions{"SlopeWestDipEast", West, East},
                                           Directions{"SlopeEastDipWest", East, West}),
                         [](const ::testing::TestParamInfo<Directions>& directions) {
                             return std::string(directions.param.name);
                         });

// ---- typed widths, slider sequences and presses -------------------------------------------

struct Figure {
    std::string name;
    FigureRequest request;
};

void PrintTo(const Figure& figure, std::ostream* out) {
    *out << figure.name;
}

const std::vector<Figure>& Figures() {
    static const std::vector<Figure> figures = {
        {"TypedWidth", WithWidth(Request(10, East, 55, East), "87.5")},
        {"TypedWidthOnLevelGround", WithWidth(Request(0, West, 30, East), "120")},
        {"WidthNotANumberKeepsTheThickness", WithWidth(Request(20, West, 40, East, 70), "abc")},
        {"WidthWhoseThicknessDoesNotFit", WithWidth(Request(20, East, 60, West), "1e300")},
        {"AnglesBeyondTheSlider", Request(120, East, -5, West)},
        {"DirectionsOtherThanWestAreEast",
         Request(20, DirectionFromLetterOrEast('x'), 50, DirectionFromLetterOrEast('y'))},
        {"SlopeThenDipSteps",
         WithSteps(Request(10, East, 40, East),
                   {{false, 12}, {false, 30}, {true, 70}, {true, 38}, {false, 5}})},
        {"StepsAcrossTheHiddenTopFace",
         WithSteps(Request(20, West, 50, West),
                   {{false, 27}, {false, 26}, {true, 89}, {false, 40}})},
        {"PressOnTheBed", WithPress(Request(20, East, 50, East), 215, 300)},
        {"PressBesideTheBed", WithPress(Request(20, West, 50, East), 30, 30)},
        {"StepsThenPressOnASmallDrawing",
         WithPress(WithSteps(Request(15, East, 65, West, 60, 640, 480), {{true, 70}, {false, 18}}),
                   300, 260)},
    };
    return figures;
}

class SpecialFigure : public ::testing::TestWithParam<Figure> {};

TEST_P(SpecialFigure, AtOnceDrawsWhatTheStepsDraw) {
    ExpectBothWaysAgree(GetParam().request);
}

TEST_P(SpecialFigure, AgreesOnASceneAlreadyUsed) {
    // A front end shows a new setting on the scene it has: after slider moves, a typed width,
    // a press and its release, with the slider left setting the slope.
    const FigureRequest& request = GetParam().request;
    const FigureRequest before = WithPress(
        WithSteps(WithWidth(Request(35, West, 20, West, 50, request.Width, request.Height), "64"),
                  {{true, 75}, {false, 8}}),
        200, 280);
    DiagramScene atOnce(request.Width, request.Height);
    DiagramScene stepped(request.Width, request.Height);
    for (DiagramScene* scene : {&atOnce, &stepped}) {
        StepByStep(*scene, before);
        scene->Release();
        scene->Paint();
    }
    EXPECT_EQ(ApplyRequest(atOnce, request), StepByStep(stepped, request));
    ExpectSame(atOnce, stepped, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Figures, SpecialFigure, ::testing::ValuesIn(Figures()),
                         [](const ::testing::TestParamInfo<Figure>& figure) {
                             return figure.param.name;
                         });

}  // namespace
}  // namespace korvalen

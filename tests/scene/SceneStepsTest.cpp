// What each of the scene's steps leaves for the controls and for the next drawing, where the
// steps differ: what the slider sets and the direction group's caption, a paint of a picture
// that is current, and the pen the labels of a press take.
#include <gtest/gtest.h>

#include "geometry/Direction.h"
#include "render/Canvas.h"
#include "render/Colors.h"
#include "scene/DiagramScene.h"
#include "support/DirectionPrinter.h"

namespace korvalen {
namespace {

using enum Direction;

TEST(SceneSteps, DirectionGroupFollowsWhatTheSliderSets) {
    DiagramScene scene(800, 640);
    scene.Paint();
    scene.ChooseSliderTarget(SliderTarget::Dip);
    scene.ChooseDirection(West);
    EXPECT_EQ(scene.Texts().DirectionCaption, "Set Dip Direction");
    EXPECT_EQ(scene.Controls().Direction, West);
    EXPECT_TRUE(scene.Controls().DipLineEnabled);
    EXPECT_FALSE(scene.Controls().SlopeLineEnabled);
    scene.ChooseSliderTarget(SliderTarget::Slope);
    EXPECT_EQ(scene.Texts().DirectionCaption, "Set Slope Direction");
    EXPECT_EQ(scene.Controls().Direction, East);
    EXPECT_EQ(scene.Controls().SliderPosition, 0);
}

TEST(SceneSteps, PaintOfACurrentPictureChangesNothing) {
    DiagramScene scene(800, 640);
    EXPECT_FALSE(scene.Paint().Changed.empty());
    EXPECT_TRUE(scene.Paint().Changed.empty());
    EXPECT_TRUE(scene.MovePointer(10, 10).Changed.empty());
    EXPECT_EQ(scene.Texts().StatusPanels[0], "X:10  Y:10");
}

// A slope moved in place ends with the ground drawn in black, every other step with the bed in
// red: the lines of a press that follows take that pen.
TEST(SceneSteps, PressTakesThePenTheLastStepLeft) {
    DiagramScene scene(800, 640);
    scene.Paint();
    scene.SetSliderPosition(10);
    scene.Press(5, 5);
    EXPECT_EQ(scene.Surface().PenColor(), clBlack);
    scene.Release();
    scene.Press(5, 5);
    EXPECT_EQ(scene.Surface().PenColor(), clRed);
    scene.Release();
    scene.ChooseSliderTarget(SliderTarget::Dip);
    scene.SetSliderPosition(45);
    scene.Press(5, 5);
    EXPECT_EQ(scene.Surface().PenColor(), clRed);
}

// The controls every front end greys while a problem is shown, and the slider's range, come
// from the scene.
TEST(SceneSteps, AProblemLocksTheSettingUntilItsLabelsGo) {
    DiagramScene scene(800, 640);
    EXPECT_EQ(scene.Paint().Controls.SettingLocked, false);
    EXPECT_EQ(scene.Controls().SliderMinimum, 0);
    EXPECT_EQ(scene.Controls().SliderMaximum, 90);
    EXPECT_TRUE(scene.ShowProblemLabels("OW ?", "TT 50", {}).Controls.SettingLocked);
    EXPECT_TRUE(scene.Resize(700, 600).Controls.SettingLocked);
    EXPECT_FALSE(scene.ClearProblemLabels().Controls.SettingLocked);
}

}  // namespace
}  // namespace korvalen

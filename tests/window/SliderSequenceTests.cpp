#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "WindowFixture.h"
#include "geometry/Direction.h"
#include "sheets/DiagramTexts.h"

// Whatever the user does with the slider, in whatever order, the window must show what a
// fresh full paint of the final settings shows: the same picture, pixel for pixel, and the
// same texts. Checked over random sequences of slider moves of both kinds, switching "Set"
// between them, for every pair of directions.
namespace korvalen::testing {
namespace {

using enum Direction;

struct DirectionPair {
    const char* name;
    Direction slope;
    Direction dip;
    std::uint32_t seed;
};

void PrintTo(const DirectionPair& pair, std::ostream* out) {
    *out << pair.name;
}

class SliderSequence : public WindowTest, public ::testing::WithParamInterface<DirectionPair> {
  protected:
    // Chooses what the slider sets and the direction of it, as the user does.
    void ChooseDirection(int setTarget, Direction direction) {
        form->RadioGroup2->ClickItem(setTarget);
        Settle();
        form->RadioGroup1->ClickItem(direction == West ? 0 : 1);
        Settle();
    }

    // Compares the window with a fresh full paint of the current settings. Returns false
    // (after reporting) when they differ.
    bool ShowsWhatAFreshPaintShows(const std::string& steps) {
        const FreshPaint fresh = FreshFullPaintWithTexts(State(), 800, 640);
        const int differing = DifferingPixels(Picture(), fresh.picture);
        EXPECT_EQ(differing, 0) << "pixels differ after " << steps;
        EXPECT_EQ(form->Label2->text(), fresh.label2) << steps;
        EXPECT_EQ(form->Label3->text(), fresh.label3) << steps;
        EXPECT_EQ(form->Label1->text(), SlopeLabelText(State().SlopeAngle)) << steps;
        EXPECT_EQ(form->Label5->text(), DipLabelText(State().DipAngle)) << steps;
        EXPECT_EQ(form->StatusPanelText(0), SlopeStatusText(State().SlopeAngle)) << steps;
        EXPECT_EQ(form->StatusPanelText(1), DipStatusText(State().DipAngle)) << steps;
        EXPECT_EQ(form->RadioGroup1->title(),
                  DirectionGroupCaption(form->Target() == SliderTarget::Dip ? 1 : 0))
            << steps;
        const int shown =
            form->Target() == SliderTarget::Dip ? State().DipAngle : State().SlopeAngle;
        EXPECT_EQ(form->TrackBar1->Position(), shown) << steps;
        return !HasFailure();
    }
};

TEST_P(SliderSequence, EveryStepShowsWhatAFreshPaintShows) {
    const DirectionPair& pair = GetParam();
    ChooseDirection(1, pair.dip);
    ChooseDirection(0, pair.slope);
    ASSERT_TRUE(ShowsWhatAFreshPaintShows("choosing the directions"));

    // The ground surface's front edge reaches the bottom edge of the front face from 43
    // degrees on; the bed's top face is left out with the slope to the left from 27 degrees.
    constexpr int kBottomEdgeFrom = 43;
    constexpr int kTopFaceHiddenFrom = 27;
    bool crossedBottomEdge[2] = {false, false};
    bool crossedTopFaceLimit = false;

    std::mt19937 random(pair.seed);
    std::ostringstream steps;
    for (int step = 0; step < 80; ++step) {
        const int before = State().SlopeAngle;
        const auto kind = random() % 10;
        if (kind < 2) {
            const int other = 1 - form->RadioGroup2->ItemIndex();
            form->RadioGroup2->ClickItem(other);
            steps << (other == 1 ? " set-dip" : " set-slope");
        } else {
            // Long drags and short nudges, the nudges so that thresholds are crossed both ways
            // one degree at a time as well.
            const int position = form->TrackBar1->Position();
            const int target =
                kind < 6 ? static_cast<int>(random() % 91)
                         : std::clamp(position + static_cast<int>(random() % 7) - 3, 0, 90);
            form->TrackBar1->DragTo(target);
            steps << (form->Target() == SliderTarget::Dip ? " dip:" : " slope:") << target;
        }
        Settle();
        const int after = State().SlopeAngle;
        if ((before < kBottomEdgeFrom) != (after < kBottomEdgeFrom)) {
            crossedBottomEdge[after < kBottomEdgeFrom ? 1 : 0] = true;
        }
        if ((before < kTopFaceHiddenFrom) != (after < kTopFaceHiddenFrom)) {
            crossedTopFaceLimit = true;
        }
        ASSERT_TRUE(ShowsWhatAFreshPaintShows(steps.str()));
    }
    // The sequence took the slope across both limits, so the drawings that change there were
    // erased and redrawn on the way.
    EXPECT_TRUE(crossedBottomEdge[0] && crossedBottomEdge[1]) << steps.str();
    EXPECT_TRUE(crossedTopFaceLimit) << steps.str();
}

INSTANTIATE_TEST_SUITE_P(Directions, SliderSequence,
                         ::testing::Values(DirectionPair{"SlopeRightDipRight", East, East, 1},
                                           DirectionPair{"SlopeRightDipLeft", East, West, 2},
                                           DirectionPair{"SlopeLeftDipRight", West, East, 3},
                                           DirectionPair{"SlopeLeftDipLeft", West, West, 4}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen::testing

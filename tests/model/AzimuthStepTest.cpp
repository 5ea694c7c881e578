#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "geometry/ViewSide.h"
#include "model/TodayAgreement.h"

namespace korvalen::model {
namespace {

using testing::PixelDistance;

// The model's four faces, projected, at one azimuth.
struct Drawn {
    std::array<std::vector<TPoint>, 4> faces;
    Placement placement = Placement::FromTopEdge;
};

using StepCase = std::tuple<int, int, int>;  // signed slope (negative falls west), dip, thickness

Drawn DrawnAt(const StepCase& c, double azimuth) {
    const auto [slope, dip, thickness] = c;
    const Direction falls = slope < 0 ? Direction::West : Direction::East;
    const ObliqueView view = ViewOf(BlockPixels{}, 800, 640, SeenFromWest(std::abs(slope), falls));
    Drawn d;
    const BlockModel model =
        ModelOf(view.box,
                {static_cast<double>(std::abs(slope)), falls, static_cast<double>(dip),
                 std::fmod(azimuth, 360.0), static_cast<double>(thickness)},
                d.placement);
    const BedSections s =
        SectionsOf(model.box, model.ground.pieces.front(), model.beds.front(), SideShown(view));
    d.faces = {testing::CornersOf(ToPixels(view, s.ground)),
               testing::CornersOf(ToPixels(view, s.bedOnGround)),
               testing::CornersOf(ToPixels(view, s.bedOnFront)),
               testing::CornersOf(ToPixels(view, s.bedOnSide))};
    return d;
}

// How far the step from one azimuth to the next moves the corners of the face that moves most.
double StepMove(const Drawn& a, const Drawn& b) {
    double worst = 0.0;
    for (std::size_t f = 0; f < 4; ++f) {
        worst = std::max(worst, PixelDistance(a.faces[f], b.faces[f]));
    }
    return worst;
}

bool NearlyParallelToGround(const StepCase& c, double azimuth) {
    const auto [slope, dip, thickness] = c;
    const Vec3 ground = UpwardNormal(std::abs(slope), slope < 0 ? 270.0 : 90.0);
    for (const double a : {azimuth, azimuth + 1.0}) {
        if (Norm(Cross(ground, UpwardNormal(dip, a))) < std::sin(10.0 * kPi / 180.0)) {
            return true;
        }
    }
    return false;
}

class AzimuthSteps : public ::testing::TestWithParam<StepCase> {};

// A 1 degree step onto or off 90 and 270 moves no corner more than a pixel beyond what the
// steps beside it move it (a pixel in each direction: both neighbours are rounded on their
// own), except where the bed lies parallel to the ground at 90 or 270 and the ground becomes
// its top (DocumentedJumps below).
TEST_P(AzimuthSteps, NoJumpOntoOrOffEastAndWest) {
    const auto move = [this](int from) {
        return StepMove(DrawnAt(GetParam(), from + 360), DrawnAt(GetParam(), from + 361));
    };
    for (const int axis : {90, 270}) {
        if (DrawnAt(GetParam(), axis).placement == Placement::AlongGround) {
            continue;
        }
        const double beside = std::max(move(axis - 2), move(axis + 1));
        EXPECT_LE(move(axis - 1), beside + std::sqrt(2.0)) << "onto " << axis;
        EXPECT_LE(move(axis), beside + std::sqrt(2.0)) << "off " << axis;
    }
}

// Wherever the bed keeps its kind of placement, its faces move with the turn: over each degree
// the corners move continuously, so no eighth of the degree carries more than half of the
// degree's move and three pixels (the rounding of both ends, and a corner that moves out and
// a little back). Beds within 10 degrees of the ground are left out: there the slab's contacts
// run along the ground far across the block, and a face the ground has nearly cut away can
// gain or lose a sliver within an eighth of a degree. (How far a degree moves them is not small
// everywhere: where a contact meets an edge at a grazing angle, as a strike nearly along the
// front face makes it, its corner slides along the edge fast.)
TEST_P(AzimuthSteps, MovesContinuouslyWithinAPlacement) {
    for (int a = 0; a < 360; ++a) {
        std::array<Drawn, 9> steps;
        bool samePlacement = true;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i] = DrawnAt(GetParam(), a + static_cast<double>(i) / 8.0);
            samePlacement = samePlacement && steps[i].placement == steps[0].placement;
        }
        if (!samePlacement || NearlyParallelToGround(GetParam(), a)) {
            continue;
        }
        double largestEighth = 0.0;
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            largestEighth = std::max(largestEighth, StepMove(steps[i], steps[i + 1]));
        }
        EXPECT_LE(largestEighth, 0.5 * StepMove(steps.front(), steps.back()) + 3.0) << "from " << a;
    }
}

// The one jump at 90 and 270: a bed parallel to the ground there has the ground as its top
// and lies beneath it, as today's construction draws it, while a degree away the bed crosses
// the ground at a small angle and is centred on the front edge, so that the ground cuts it in
// the middle.
TEST(DocumentedJumps, ABedParallelToTheGroundAtEastOrWest) {
    const StepCase parallel{45, 45, 30};
    EXPECT_EQ(DrawnAt(parallel, 90).placement, Placement::AlongGround);
    EXPECT_EQ(DrawnAt(parallel, 89).placement, Placement::Centred);
    EXPECT_GT(StepMove(DrawnAt(parallel, 89), DrawnAt(parallel, 90)), 10.0);
}

INSTANTIATE_TEST_SUITE_P(Grid, AzimuthSteps,
                         ::testing::Combine(::testing::Values(0, 15, -20, -40, 45),
                                            ::testing::Values(20, 45, 70, 90),
                                            ::testing::Values(30, 120)));

}  // namespace
}  // namespace korvalen::model

// Predict, then see, in the scene: the covered picture hides where the bed reaches the ground
// (no bed on the ground surface, nothing of it above the cover line on the faces) and shows the
// section below it; the markers follow presses, drags and keys along the front edge, in either
// view; the check draws the whole outcrop again with the misses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/Direction.h"
#include "geometry/ViewSide.h"
#include "render/Colors.h"
#include "scene/DiagramScene.h"
#include "teaching/Prediction.h"

namespace korvalen {
namespace {

using enum Direction;

constexpr std::int32_t kWidth = 800;
constexpr std::int32_t kHeight = 640;

TColor At(const DiagramScene& scene, std::int32_t x, std::int32_t y) {
    return scene.Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(scene.Width()) +
                          static_cast<std::size_t>(x)] &
           0xffffffu;
}

// The picture's column of a construction's column.
std::int32_t Shown(const DiagramScene& scene, double column) {
    const auto x = static_cast<std::int32_t>(std::lround(column));
    return SeenFromWest(scene.Setting().Slope, scene.Setting().SlopeDirection)
               ? scene.Width() - 1 - x
               : x;
}

// Where a construction's point on the front edge lies in the picture.
TPoint ShownEdgePoint(const DiagramScene& scene, double along) {
    const teaching::EdgePoint p = teaching::FrontEdgePointAt(scene.State(), along);
    return {Shown(scene, p.X), static_cast<std::int32_t>(std::lround(p.Y))};
}

struct PredictCase {
    const char* name;
    DiagramSettings setting;
};

void PrintTo(const PredictCase& c, std::ostream* os) {
    *os << c.name;
}

class PredictionPicture : public ::testing::TestWithParam<PredictCase> {
  protected:
    PredictionPicture() : scene(kWidth, kHeight) {
        scene.ShowSetting(GetParam().setting, SliderTarget::Dip);
        uncovered.assign(scene.Pixels(), scene.Pixels() + kWidth * kHeight);
    }
    DiagramScene scene;
    std::vector<std::uint32_t> uncovered;
};

// The colours a covered picture shows on the ground surface and, above the cover line, on the
// faces: the ground's and the cover's, the edges and the markers.
bool CoverColour(TColor c) {
    return c == clPaleGreen || c == clCoverGrey || c == clBlack || c == clFuchsia ||
           c == clHatchGrey;
}

TEST_P(PredictionPicture, HidesTheOutcropAndShowsTheSectionBelowTheCover) {
    const DiagramState& d = scene.State();
    ASSERT_TRUE(teaching::PredictionFits(d));
    const SceneUpdate started = scene.StartPrediction({"slope", "dip"});
    EXPECT_FALSE(started.Changed.empty());
    EXPECT_TRUE(started.Controls.SettingLocked);

    // Every pixel of the ground surface and of the front face above the cover line (2 pixels
    // in from their edges, where the lines' rounding lies) shows only the cover's colours;
    // below the line, the section's red contacts show.
    const std::int32_t depth = teaching::PredictionCoverDepth(d);
    const TPoint a = d.SurfacePlane[0];
    const TPoint b = d.SurfacePlane[1];
    const auto edgeY = [&](double x) {
        return a.Y + (x - a.X) * (static_cast<double>(b.Y) - a.Y) / (b.X - a.X);
    };
    const std::array<TPoint, 4> ground{a, b, MovedBack(d, b), MovedBack(d, a)};
    const auto onGround = [&](double x, double y) {
        for (std::size_t i = 0; i < 4; ++i) {
            const TPoint p = ground[i];
            const TPoint q = ground[(i + 1) % 4];
            const double ex = q.X - p.X;
            const double ey = q.Y - p.Y;
            // Inside lies to the right of each edge in the picture's rows (y down).
            if ((ex * (y - p.Y) - ey * (x - p.X)) / std::hypot(ex, ey) > -2.0) {
                return false;
            }
        }
        return true;
    };
    int checked = 0;
    int shownBefore = 0;
    int bedBelow = 0;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t column = a.X + 2; column <= b.X - 2; ++column) {
            const std::int32_t x = Shown(scene, column);
            const double top = edgeY(column);
            const bool covered =
                onGround(column, y) ||
                (y > top + 2 && y < std::min<double>(top + depth, d.BasePlane[0].Y) - 2);
            if (covered) {
                ++checked;
                const TColor before =
                    uncovered[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] &
                    0xffffffu;
                shownBefore += CoverColour(before) ? 0 : 1;
                ASSERT_TRUE(CoverColour(At(scene, x, y)))
                    << "column " << x << " row " << y << " colour " << std::hex << At(scene, x, y);
            } else if (y > top + depth + 1 && y < d.BasePlane[0].Y) {
                bedBelow += At(scene, x, y) == clRed ? 1 : 0;
            }
        }
    }
    EXPECT_GT(checked, 20000);
    EXPECT_GT(bedBelow, 40);
    // Where the uncovered picture showed the bed there.
    EXPECT_GT(shownBefore, 500);
}

// A press picks the nearer marker and puts it on the edge under the pointer; a drag moves it
// on; keys move the chosen one a pixel or ten to the right as the picture shows it; the switch
// chooses the other.
TEST_P(PredictionPicture, MarkersFollowPressDragAndKeys) {
    scene.StartPrediction({});
    const DiagramState& d = scene.State();
    const double length = teaching::FrontEdgeLength(d);
    auto markers = *scene.Markers();
    EXPECT_EQ(markers.Along[0], std::round(length / 3));
    EXPECT_EQ(markers.Along[1], std::round(2 * length / 3));
    EXPECT_EQ(markers.Chosen, 0);

    const auto truth = *teaching::FrontEdgeCrossings(d);
    // Pressed a little above the far crossing: the marker nearer to it goes there.
    const TPoint far = ShownEdgePoint(scene, truth.Far);
    const std::vector<std::uint32_t> before(scene.Pixels(), scene.Pixels() + kWidth * kHeight);
    EXPECT_FALSE(scene.PressMarker(far.X, far.Y - 6).Changed.empty());
    markers = *scene.Markers();
    const int chosen = markers.Chosen;
    EXPECT_EQ(chosen, std::abs(truth.Far - std::round(2 * length / 3)) <
                              std::abs(truth.Far - std::round(length / 3))
                          ? 1
                          : 0);
    EXPECT_NEAR(markers.Along[static_cast<std::size_t>(chosen)], truth.Far, 4.0);
    const TPoint tip = ShownEdgePoint(scene, markers.Along[static_cast<std::size_t>(chosen)]);
    EXPECT_EQ(At(scene, tip.X, tip.Y - 6), clFuchsia);
    EXPECT_NE(std::vector<std::uint32_t>(scene.Pixels(), scene.Pixels() + kWidth * kHeight),
              before);

    scene.DragMarker(Shown(scene, d.SurfacePlane[0].X - 40), d.SurfacePlane[0].Y);
    EXPECT_EQ(scene.Markers()->Along[static_cast<std::size_t>(chosen)], 0.0);  // held at the end

    // A step to the right on the picture: along the edge from its start, or back towards it
    // where the picture is a mirror.
    const bool mirrored = SeenFromWest(scene.Setting().Slope, scene.Setting().SlopeDirection);
    scene.DragMarker(Shown(scene, d.SurfacePlane[0].X + 100), d.SurfacePlane[0].Y);
    const double start = scene.Markers()->Along[static_cast<std::size_t>(chosen)];
    scene.StepMarker(1);
    EXPECT_EQ(scene.Markers()->Along[static_cast<std::size_t>(chosen)],
              start + (mirrored ? -1 : 1));
    scene.StepMarker(-10);
    EXPECT_EQ(scene.Markers()->Along[static_cast<std::size_t>(chosen)],
              start + (mirrored ? 9 : -9));
    scene.SwitchMarker();
    EXPECT_EQ(scene.Markers()->Chosen, 1 - chosen);
}

// The check shows the picture as usual under the markers, with each miss drawn from the
// marker to its crossing under the edge.
TEST_P(PredictionPicture, TheCheckDrawsTheOutcropAndTheMisses) {
    scene.StartPrediction({});
    const DiagramState& d = scene.State();
    const auto truth = *teaching::FrontEdgeCrossings(d);
    scene.PressMarker(ShownEdgePoint(scene, truth.Near - 20).X,
                      ShownEdgePoint(scene, truth.Near - 20).Y);
    const SceneUpdate shown = scene.RevealPrediction("20 px", "x");
    EXPECT_FALSE(shown.Changed.empty());
    EXPECT_TRUE(scene.Markers()->Revealed);
    // The outcrop is drawn again, and the markers no longer move.
    const TPoint middle = ShownEdgePoint(scene, (truth.Near + truth.Far) / 2.0);
    EXPECT_EQ(At(scene, middle.X, middle.Y - 3),
              uncovered[static_cast<std::size_t>(middle.Y - 3) * kWidth +
                        static_cast<std::size_t>(middle.X)] &
                  0xffffffu);
    const auto moved = *scene.Markers();
    scene.StepMarker(10);
    EXPECT_EQ(*scene.Markers(), moved);
    // The miss runs under the edge from the guess (20 px short) to the crossing.
    const TPoint halfway = ShownEdgePoint(scene, truth.Near - 10);
    EXPECT_TRUE(At(scene, halfway.X, halfway.Y + 4) == clFuchsia ||
                At(scene, halfway.X, halfway.Y + 5) == clFuchsia ||
                At(scene, halfway.X, halfway.Y + 6) == clFuchsia);

    scene.ClearProblemLabels();
    EXPECT_FALSE(scene.Markers().has_value());
    EXPECT_EQ(std::vector<std::uint32_t>(scene.Pixels(), scene.Pixels() + kWidth * kHeight),
              uncovered);
}

INSTANTIATE_TEST_SUITE_P(Settings, PredictionPicture,
                         ::testing::Values(PredictCase{"Level", {0, East, 45, East, 50}},
                                           PredictCase{"Opposite", {20, West, 45, East, 50}},
                                           PredictCase{"SameWay", {20, East, 60, East, 40}},
                                           PredictCase{"FromTheWest", {35, West, 60, East, 50}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace korvalen

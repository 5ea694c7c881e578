// The picture of every setting, the labels of a held button included, stays inside the block:
// every pixel that is not white outside the block's outline (the frame around the drawing
// aside) would be hatch, lines or text drawn off the block. Where a width is given, its
// outcrop shows hatch on the ground; the two labels never lie over each other. A grid of
// whole-degree settings at seven thicknesses and two sizes (every third degree at 800 x 640,
// every sixth at 1920 x 1080; three times as far apart under the sanitizers, whose run is
// slower). Every whole degree is checked against the block by the geometry's own sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/NumberText.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"
#include "render/Canvas.h"
#include "render/LabelPlacement.h"
#include "render/SceneWords.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"
#include "support/BlockOutline.h"
#include "support/FigureRequests.h"
#include "support/PictureCases.h"

namespace korvalen {
namespace {

using enum Direction;

#if defined(__SANITIZE_ADDRESS__)
constexpr std::int32_t kStep = 9;
#else
constexpr std::int32_t kStep = 3;
#endif

constexpr std::uint32_t kWhite = 0xffffffU;
// The hatch's lines, and the red outline drawn not-xor, over the pale green ground.
constexpr std::uint32_t kHatchOverGreen = 0xcbdccbU;
constexpr std::uint32_t kRedOverGreen = 0xe8ffe8U ^ (~0xff0000U & kWhite);

using testing::OutlinePoint;

// The pixels that are not white more than a pixel outside the outline, and the first of them.
// Each row meets the convex outline in one run of columns, found from its edges' lines.
std::pair<int, TPoint> DrawnOutside(const DiagramScene& scene,
                                    const std::vector<OutlinePoint>& hull) {
    const std::int32_t w = scene.Width();
    const std::int32_t h = scene.Height();
    const std::uint32_t* pixels = scene.Pixels();
    int count = 0;
    TPoint first;
    for (std::int32_t y = 1; y < h - 2; ++y) {
        // Inside, with a pixel's grace, where for every edge from a to c
        // (c.X - a.X) (y - a.Y) - (c.Y - a.Y) (x - a.X) >= -|c - a|: solved for x.
        double from = -1e18;
        double to = 1e18;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const OutlinePoint a = hull[i];
            const OutlinePoint c = hull[(i + 1) % hull.size()];
            const double length = std::hypot(c.X - a.X, c.Y - a.Y);
            if (length == 0.0) {
                continue;
            }
            const double k = -(c.Y - a.Y);
            const double rest = (c.X - a.X) * (y - a.Y) + (c.Y - a.Y) * a.X + length;
            if (k > 0.0) {
                from = std::max(from, -rest / k);
            } else if (k < 0.0) {
                to = std::min(to, -rest / k);
            } else if (rest < 0.0) {
                from = 1e18;
            }
        }
        const std::uint32_t* row = pixels + std::size_t(y) * std::size_t(w);
        for (std::int32_t x = 1; x < w - 2; ++x) {
            if (x >= from && x <= to) {
                x = static_cast<std::int32_t>(std::min<double>(std::floor(to), w - 3));
                continue;
            }
            if ((row[x] & kWhite) != kWhite && count++ == 0) {
                first = {x, y};
            }
        }
    }
    return {count, first};
}

// Pixels of the outcrop on the ground as shown: its hatch over the ground's pale green, or
// where the outcrop is seen almost edge on (a strip a few pixels across, which the hatch's
// sparse lines may miss) its red outline; -1 where it is a mere line, the ground's front edge
// running (in whole pixels) the way points move back. That happens where the ground falls west
// a little less steeply than the receding edges rise: the outcrop there is drawn, but a strip
// of no breadth.
int OutcropOnGround(const DiagramScene& scene) {
    const DiagramState& d = scene.State();
    const double ox = d.BedTop[3].X - d.BedTop[0].X;
    const double oy = d.BedTop[3].Y - d.BedTop[0].Y;
    const TPoint back = MovedBack(d, {0, 0});
    const double breadth = std::fabs(ox * back.Y - oy * back.X) / std::hypot(back.X, back.Y);
    if (breadth < 1.0) {
        return -1;
    }
    const std::uint32_t shown = breadth >= 8.0 ? kHatchOverGreen : kRedOverGreen;
    const std::size_t count = std::size_t(scene.Width()) * std::size_t(scene.Height());
    return int(std::count_if(scene.Pixels(), scene.Pixels() + count,
                             [shown](std::uint32_t p) { return (p & kWhite) == shown; }));
}

// A point of the bed as the picture shows it: the middle of its front section where that lies
// inside it, else the middle of its outcrop.
TPoint OnTheBed(const DiagramState& d, std::int32_t width) {
    for (const FacePolygon* face : {&d.BedFront, &d.BedTop}) {
        const double x = ((*face)[0].X + (*face)[1].X + (*face)[2].X + (*face)[3].X) / 4.0;
        const double y = ((*face)[0].Y + (*face)[1].Y + (*face)[2].Y + (*face)[3].Y) / 4.0;
        if (PointInFace(*face, float(x), float(y))) {
            const auto column = static_cast<std::int32_t>(std::lround(x));
            return {SeenFromWest(d) ? width - 1 - column : column,
                    static_cast<std::int32_t>(std::lround(y))};
        }
    }
    return {-1, -1};
}

// The labels of a press on the bed: every pixel inside the block's outline, the two texts
// apart (as laid out in `measure`'s font). The first six faults are reported.
void CheckPressLabels(const DiagramScene& scene, Canvas& measure,
                      const std::vector<OutlinePoint>& hull, const std::string& name, int& faults) {
    const DiagramState& d = scene.State();
    const auto [outside, at] = DrawnOutside(scene, hull);
    if (outside > 0 && faults++ < 6) {
        ADD_FAILURE() << outside << " pixels of the labels off the block, the first at (" << at.X
                      << ", " << at.Y << "), " << name;
    }
    const LabelLayout labels =
        LayOutLabels(d, measure, WidthTagWords({}, FormatTwoDecimals(d.OutcropWidth)),
                     ThicknessTagWords({}, std::to_string(d.TrueThickness)), d.DipAngle);
    if (BoxesOverlap(labels.WidthText, labels.ThicknessText) && faults++ < 6) {
        ADD_FAILURE() << "the labels lie over each other, " << name;
    }
}

class PictureInsideBlock : public ::testing::TestWithParam<testing::PictureCase> {};

TEST_P(PictureInsideBlock, HatchLinesAndLabelsStayOnTheBlock) {
    const testing::PictureCase c = GetParam();
    const std::int32_t step = c.Width > 800 ? 2 * kStep : kStep;
    DiagramScene scene(c.Width, c.Height);
    Canvas measure(c.Width, c.Height);
    int faults = 0;
    int pressed = 0;
    for (const Direction slopeDirection : {West, East}) {
        for (const Direction dipDirection : {West, East}) {
            for (std::int32_t slope = 0; slope <= 90; slope += step) {
                for (std::int32_t dip = 0; dip <= 90; dip += step) {
                    std::ostringstream name;
                    name << "slope " << slope << DirectionLetter(slopeDirection) << ", dip " << dip
                         << DirectionLetter(dipDirection);
                    FigureRequest request;
                    request.Width = c.Width;
                    request.Height = c.Height;
                    request.Slope = slope;
                    request.SlopeDirection = slopeDirection;
                    request.Dip = dip;
                    request.DipDirection = dipDirection;
                    request.Thickness = c.Thickness;
                    ApplyRequest(scene, request);
                    const DiagramState& d = scene.State();
                    const std::vector<OutlinePoint> hull = testing::BlockOutlineOf(d, c.Width);
                    const auto [outside, where] = DrawnOutside(scene, hull);
                    if (outside > 0 && faults++ < 6) {
                        ADD_FAILURE() << outside << " pixels off the block, the first at ("
                                      << where.X << ", " << where.Y << "), " << name.str();
                    }
                    if (d.OutcropWidth >= 8.0 && OutcropOnGround(scene) == 0 && faults++ < 6) {
                        ADD_FAILURE() << "no outcrop to be seen, " << name.str();
                    }

                    const TPoint press = OnTheBed(d, c.Width);
                    if (press.X < 0) {
                        continue;
                    }
                    scene.MovePointer(press.X, press.Y);
                    scene.Press(press.X, press.Y);
                    scene.Paint();
                    if (scene.Controls().PointerOverBed) {
                        ++pressed;
                        CheckPressLabels(scene, measure, hull, name.str(), faults);
                    }
                    scene.Release();
                    scene.Paint();
                }
            }
        }
    }
    EXPECT_GT(pressed, 50);
    EXPECT_EQ(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryThickness, PictureInsideBlock,
                         ::testing::ValuesIn(testing::EveryThicknessInTwoSizes()),
                         testing::PictureCaseName);

// Labels drawn larger for a drawing shown reduced (each glyph pixel a square 2 or 3 pixels
// wide) stay on the block and apart, in the least drawing that holds the block.
struct MagnifiedCase {
    std::int32_t Thickness;
    int Magnification;
};

class MagnifiedLabels : public ::testing::TestWithParam<MagnifiedCase> {};

TEST_P(MagnifiedLabels, StayOnTheBlockAndApart) {
    const auto [thickness, magnification] = GetParam();
    constexpr std::int32_t kWidth = 800;
    constexpr std::int32_t kHeight = 570;
    DiagramScene scene(kWidth, kHeight);
    scene.SetTagMagnification(magnification);
    Canvas measure(kWidth, kHeight);
    FontDescription font = measure.Font();
    font.Magnification = magnification;
    measure.SetFont(font);
    int faults = 0;
    int pressed = 0;
    for (const Direction slopeDirection : {West, East}) {
        for (const Direction dipDirection : {West, East}) {
            for (std::int32_t slope = 0; slope <= 90; slope += 2 * kStep) {
                for (std::int32_t dip = 0; dip <= 90; dip += 2 * kStep) {
                    std::ostringstream name;
                    name << "slope " << slope << DirectionLetter(slopeDirection) << ", dip " << dip
                         << DirectionLetter(dipDirection);
                    ApplyRequest(scene, testing::Request(slope, slopeDirection, dip, dipDirection,
                                                         thickness, kWidth, kHeight));
                    const DiagramState& d = scene.State();
                    const TPoint press = OnTheBed(d, kWidth);
                    if (press.X < 0) {
                        continue;
                    }
                    scene.MovePointer(press.X, press.Y);
                    scene.Press(press.X, press.Y);
                    scene.Paint();
                    if (scene.Controls().PointerOverBed) {
                        ++pressed;
                        CheckPressLabels(scene, measure, testing::BlockOutlineOf(d, kWidth),
                                         name.str(), faults);
                    }
                    scene.Release();
                    scene.Paint();
                }
            }
        }
    }
    EXPECT_GT(pressed, 20);
    EXPECT_EQ(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(TwiceAndThrice, MagnifiedLabels,
                         ::testing::Values(MagnifiedCase{50, 2}, MagnifiedCase{20, 2},
                                           MagnifiedCase{120, 2}, MagnifiedCase{50, 3}),
                         [](const ::testing::TestParamInfo<MagnifiedCase>& c) {
                             return "Thickness" + std::to_string(c.param.Thickness) + "Times" +
                                    std::to_string(c.param.Magnification);
                         });

}  // namespace
}  // namespace korvalen

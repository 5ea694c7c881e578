#include <QGuiApplication>
#include <QPointF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "PaintingFixture.h"
#include "geometry/BedConstruction.h"
#include "geometry/BlockFrame.h"
#include "geometry/Direction.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"
#include "render/Colors.h"
#include "support/BlockOutline.h"
#include "support/DirectionPrinter.h"

namespace korvalen::testing {
namespace {

using enum Direction;

constexpr TColor kCyan = RGB(0, 255, 255);
constexpr TColor kHatchOverGreen = RGB(203, 220, 203);
constexpr TColor kBlackOverGreen = RGB(23, 0, 23);

bool IsHatchLine(int x, int y) {
    const int px = x % 8;
    const int py = y % 8;
    return py == 3 || py == 7 || (py < 3 && px == 2) || (py > 3 && px == 7);
}

TEST_F(PaintingTest, DefaultFullPaintDrawsFrameBlockAndBed) {
    FullPaint();
    // Frame: outline along columns 0 and W - 2 and rows 0 and H - 2; the last column and row
    // are untouched.
    EXPECT_EQ(At(0, 300), clGreen);
    EXPECT_EQ(At(798, 300), clGreen);
    EXPECT_EQ(At(400, 0), clGreen);
    EXPECT_EQ(At(400, 638), clGreen);
    EXPECT_EQ(At(799, 300), clWhite);
    EXPECT_EQ(At(400, 639), clWhite);
    EXPECT_EQ(At(20, 20), clWhite);

    // Ground surface: pale green inside, away from the bed.
    EXPECT_EQ(At(600, 120), clPaleGreen);
    // Visible bottom edges and the solid verticals at x 50, 550 and 750.
    EXPECT_EQ(At(300, 630), clBlack);
    EXPECT_EQ(At(50, 400), clBlack);
    EXPECT_EQ(At(550, 400), clBlack);
    EXPECT_EQ(At(750, 300), clBlack);

    // The bed's contact traces show red on the front face ...
    EXPECT_EQ(At(121, 400), clRed);
    EXPECT_EQ(At(171, 401), clRed);
    // ... while along the block's edges the two red lines cancel and the black edge shows
    // (chosen where the hatch pattern is white).
    EXPECT_EQ(At(150, 630), clBlack);
    EXPECT_EQ(At(150, 180) & 0xE0E0E0, 0u);
    EXPECT_EQ(At(340, 80) & 0xE0E0E0, 0u);

    // The dotted red back contact from (371, 80) to (371, 530): dots on white, no other colour.
    int red = 0;
    int white = 0;
    for (int y = 200; y < 530; ++y) {
        const TColor c = At(371, y);
        red += c == clRed ? 1 : 0;
        white += c == clWhite ? 1 : 0;
    }
    EXPECT_EQ(red + white, 330);
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);

    // No side section with the bed dipping steeply: the right side face stays white.
    EXPECT_EQ(At(650, 400), clWhite);
    EXPECT_EQ(controls.label3, QStringLiteral("True Thickness   : 50"));
    EXPECT_EQ(controls.label2, QStringLiteral("Width of Outcrop : 50.00"));
}

TEST_F(PaintingTest, HatchTilesFromTheOriginAndCombinesByExclusiveOr) {
    FullPaint();
    // Inside the front section (white underneath) the hatch shows its own pixels ...
    for (int y = 300; y < 316; ++y) {
        for (int x = 130; x < 162; ++x) {
            EXPECT_EQ(At(x, y), IsHatchLine(x, y) ? clHatchGrey : clWhite) << x << "," << y;
        }
    }
    // ... and over the ground surface's pale green the grey lines show (203, 220, 203).
    int hatched = 0;
    for (int x = 200; x < 300; ++x) {
        const int y = 120;
        const TColor expected = IsHatchLine(x, y) ? kHatchOverGreen : clPaleGreen;
        // The top face spans (121, 180), (321, 80), (371, 80), (171, 180).
        const bool insideTop = x > 121 + (180 - y) * 2 + 3 && x < 171 + (180 - y) * 2 - 3;
        // Column 250 carries the dotted hidden back-left vertical.
        if (insideTop && x != 250) {
            EXPECT_EQ(At(x, y), expected) << x;
            hatched += expected == kHatchOverGreen ? 1 : 0;
        }
    }
    EXPECT_GT(hatched, 0);
}

TEST_F(PaintingTest, BlackLineOverGroundSurfaceShowsDarkPurple) {
    FullPaint();
    // The ground surface's black outline drawn over its own pale green fill.
    bool found = false;
    for (int x = 400; x < 700 && !found; ++x) {
        found = At(x, 80) == kBlackOverGreen;
    }
    EXPECT_TRUE(found);
}

TEST_F(PaintingTest, EveryFigureDrawnTwiceRestoresEveryPixel) {
    for (const int dip : {90, 60, 47, 45, 1, 0}) {
        diagram.DipAngle = dip;
        FullPaint();
        const QImage before = Picture();
        for (const XorFigure& figure : DiagramFigures(diagram)) {
            DrawXorFigure(canvas, figure, hatch);
            DrawXorFigure(canvas, figure, hatch);
        }
        EXPECT_EQ(DifferingPixels(before, Picture()), 0) << "dip " << dip;
    }
}

class SlopeRoundTrip : public PaintingTest, public ::testing::WithParamInterface<Direction> {};

TEST_P(SlopeRoundTrip, DraggingTheSlopeUpAndBackEqualsAFreshPaint) {
    diagram.SlopeDirection = GetParam();
    FullPaint();
    const QImage fresh = Picture();
    for (int slope = 1; slope <= 10; ++slope) {
        MoveSlopeTo(slope);
    }
    EXPECT_EQ(DifferingPixels(Picture(), FreshPicture()), 0) << "at 10 degrees";
    for (int slope = 9; slope >= 0; --slope) {
        MoveSlopeTo(slope);
    }
    EXPECT_EQ(DifferingPixels(Picture(), fresh), 0);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, SlopeRoundTrip, ::testing::Values(West, East));

struct Directions {
    const char* name;
    Direction slope;
    Direction dip;
};

void PrintTo(const Directions& directions, std::ostream* out) {
    *out << directions.name;
}

class SlopePastTheDip : public PaintingTest, public ::testing::WithParamInterface<Directions> {};

// Dragging the slope past the dip, one degree at a time and back: the bed is rebuilt at every
// step, so the picture, the stored faces and the outcrop-width line always belong to the
// ground drawn.
TEST_P(SlopePastTheDip, RebuildsTheBedAtEveryStep) {
    diagram.SlopeDirection = GetParam().slope;
    diagram.DipDirection = GetParam().dip;
    diagram.DipAngle = 30;
    diagram.SlopeAngle = 20;
    FullPaint();
    const auto expectFresh = [this](int slope) {
        const FreshPaint fresh = FreshFullPaintWithTexts(diagram, controls.width, controls.height);
        EXPECT_EQ(DifferingPixels(Picture(), fresh.picture), 0) << "slope " << slope;
        EXPECT_EQ(controls.label2, fresh.label2) << "slope " << slope;
    };
    for (int slope = 21; slope <= 40; ++slope) {
        MoveSlopeTo(slope);
        expectFresh(slope);
    }
    const FacePolygon movedFront = diagram.BedFront;
    BuildPlane(diagram, 0, diagram.SurfacePlane, DrawnSlopeDirection(diagram), 40.0);
    korvalen::ComputeBed(diagram);
    EXPECT_EQ(diagram.BedFront, movedFront);
    for (int slope = 39; slope >= 20; --slope) {
        MoveSlopeTo(slope);
        expectFresh(slope);
    }
}

INSTANTIATE_TEST_SUITE_P(DirectionPairs, SlopePastTheDip,
                         ::testing::Values(Directions{"SameRight", East, East},
                                           Directions{"SameLeft", West, West},
                                           Directions{"SlopeRightDipLeft", East, West},
                                           Directions{"SlopeLeftDipRight", West, East}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PaintingTest, DipStepsKeepThePictureEqualToAFreshPaint) {
    FullPaint();
    for (const int dip : {89, 60, 47, 45, 30, 1, 0, 10, 90}) {
        MoveDipTo(dip);
        EXPECT_EQ(DifferingPixels(Picture(), FreshPicture()), 0) << "dip " << dip;
    }
}

// Where the ground falls west by 27 degrees or more its surface faces away from the view from
// the south-east, and its outcrop could not be seen. The block is then seen from the west: the
// picture is the exact mirror image of the mirrored setting's, pixel for pixel (the frame
// around the drawing aside), and the outcrop on the ground shows.
struct WestView {
    int Slope;
    int Dip;
    Direction DipDirection;
    int Thickness;
};

void PrintTo(const WestView& v, std::ostream* out) {
    *out << "Slope" << v.Slope << "WestDip" << v.Dip << DirectionLetter(v.DipDirection)
         << "Thickness" << v.Thickness;
}

class WestViewPaint : public PaintingTest, public ::testing::WithParamInterface<WestView> {};

TEST_P(WestViewPaint, IsTheMirrorImageOfTheMirroredSetting) {
    const WestView v = GetParam();
    diagram.SlopeDirection = West;
    diagram.SlopeAngle = v.Slope;
    diagram.DipDirection = v.DipDirection;
    diagram.DipAngle = v.Dip;
    diagram.TrueThickness = v.Thickness;
    FullPaint();
    EXPECT_TRUE(canvas.Mirrored());
    DiagramState mirrored = diagram;
    mirrored.SlopeDirection = East;
    mirrored.DipDirection = v.DipDirection == West ? East : West;
    const QImage east = FreshFullPaint(mirrored, controls.width, controls.height);
    const QImage west = Picture();
    int differing = 0;
    int hatchOnGround = 0;
    for (int y = 1; y < controls.height - 2; ++y) {
        for (int x = 2; x < controls.width - 2; ++x) {
            const QRgb shown = west.pixel(x, y);
            differing += shown != east.pixel(controls.width - 1 - x, y) ? 1 : 0;
            hatchOnGround += (shown & 0xffffffU) == kHatchOverGreen ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(hatchOnGround, 0);
}

INSTANTIATE_TEST_SUITE_P(GroundFallingWest, WestViewPaint,
                         ::testing::Values(WestView{27, 45, East, 50}, WestView{30, 60, West, 50},
                                           WestView{45, 20, West, 50}, WestView{60, 30, East, 120},
                                           WestView{89, 89, East, 50}),
                         ::testing::PrintToStringParamName());

// The slider takes the slope across 27 degrees west and back: the view turns, and every step
// shows what a fresh full paint shows.
TEST_F(PaintingTest, SlopeAcrossTheTurnOfTheViewEqualsAFreshPaint) {
    diagram.SlopeDirection = West;
    diagram.DipAngle = 50;
    diagram.SlopeAngle = 24;
    FullPaint();
    for (const int slope : {25, 26, 27, 28, 27, 26, 25}) {
        MoveSlopeTo(slope);
        EXPECT_EQ(canvas.Mirrored(), slope >= 27) << slope;
        EXPECT_EQ(DifferingPixels(Picture(), FreshPicture()), 0) << "slope " << slope;
    }
}

TEST_F(PaintingTest, SlopeAcross27DegreesToTheLeftKeepsErasesMatched) {
    diagram.SlopeDirection = West;
    diagram.DipAngle = 80;
    FullPaint();
    for (int slope = 1; slope <= 35; ++slope) {
        MoveSlopeTo(slope);
    }
    EXPECT_EQ(DifferingPixels(Picture(), FreshPicture()), 0) << "up to 35";
    for (int slope = 34; slope >= 20; --slope) {
        MoveSlopeTo(slope);
    }
    EXPECT_EQ(DifferingPixels(Picture(), FreshPicture()), 0) << "back to 20";
}

struct SteepSlope {
    const char* name;
    int slope;
    Direction direction;
};

void PrintTo(const SteepSlope& steep, std::ostream* out) {
    *out << steep.name;
}

class SteepSlopePaint : public PaintingTest, public ::testing::WithParamInterface<SteepSlope> {};

// Where the ground surface has cut the block away, nothing of the block is drawn: every pixel
// outside what is left of the block (and off the frame) stays white, the bed included.
TEST_P(SteepSlopePaint, DrawsNothingWhereTheGroundCutTheBlockAway) {
    diagram.SlopeAngle = GetParam().slope;
    diagram.SlopeDirection = GetParam().direction;
    FullPaint();
    const std::vector<OutlinePoint> hull = BlockOutlineOf(diagram, controls.width);
    int outside = 0;
    int black = 0;
    for (int y = 2; y < controls.height - 2; ++y) {
        for (int x = 2; x < controls.width - 2; ++x) {
            const TColor colour = At(x, y);
            black += colour == clBlack ? 1 : 0;
            if (colour != clWhite && OutsideOutline(hull, x, y) > 1.5) {
                ADD_FAILURE_AT(__FILE__, __LINE__)
                    << "pixel " << x << "," << y << " is " << std::hex << colour << std::dec;
                if (++outside == 5) {
                    return;
                }
            }
        }
    }
    // The block's edges are drawn where the block is.
    EXPECT_GT(black, 0);
}

INSTANTIATE_TEST_SUITE_P(
    CutBlocks, SteepSlopePaint,
    ::testing::Values(SteepSlope{"Slope60Right", 60, East}, SteepSlope{"Slope60Left", 60, West},
                      SteepSlope{"Slope70Right", 70, East}, SteepSlope{"Slope70Left", 70, West},
                      SteepSlope{"Slope90Right", 90, East}, SteepSlope{"Slope90Left", 90, West}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PaintingTest, BedDippingLeftHasNoSideSection) {
    diagram.DipDirection = West;
    diagram.DipAngle = 45;
    FullPaint();
    for (int y = 300; y < 520; ++y) {
        EXPECT_EQ(At(650, y), clWhite) << y;
    }
}

TEST_F(PaintingTest, BedClosedAroundABottomCornerShowsTheBlockEdges) {
    diagram.DipAngle = 47;  // the bed's front section takes in the bottom-right corner
    FullPaint();
    ASSERT_NE(diagram.BedFront[5].X, 0);
    // Along the bottom edge and the right edge inside the section, the red lines cancel.
    EXPECT_EQ(At(545, 630) & 0xE0E0E0, 0u);
    EXPECT_EQ(At(550, 600) & 0xE0E0E0, 0u);
}

TEST_F(PaintingTest, ResizedImageGetsAWholeDiagramAtItsNewSize) {
    FullPaint();
    controls.width = 1024;
    controls.height = 700;
    FullPaint();
    EXPECT_EQ(canvas.Width(), 1024);
    EXPECT_EQ(canvas.Height(), 700);
    EXPECT_EQ(diagram.FrontTopLeft, (TPoint{162, 240}));
    EXPECT_EQ(At(1022, 300), clGreen);
}

// Whatever was drawn along the right and bottom edges before (labels reaching them on a small
// drawing), a full paint gives the same picture as on a new surface.
class EdgeLeftovers : public PaintingTest,
                      public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EdgeLeftovers, FullPaintClearsTheLastColumnAndRow) {
    controls.width = GetParam().first;
    controls.height = GetParam().second;
    FullPaint();
    canvas.SetPenMode(PenMode::pmCopy);
    canvas.SetPenColor(clBlue);
    canvas.MoveTo(controls.width - 1, 0);
    canvas.LineTo(controls.width - 1, controls.height);
    canvas.MoveTo(0, controls.height - 1);
    canvas.LineTo(controls.width, controls.height - 1);
    FullPaint();
    EXPECT_EQ(DifferingPixels(Picture(), FreshPicture()), 0);
    FullPaint();
    EXPECT_EQ(DifferingPixels(Picture(), FreshPicture()), 0) << "a second paint changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Sizes, EdgeLeftovers,
                         ::testing::Values(std::pair{640, 480}, std::pair{800, 640},
                                           std::pair{3, 2}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& size) {
                             return std::to_string(size.param.first) + "x" +
                                    std::to_string(size.param.second);
                         });

TEST_F(PaintingTest, TinyAndEmptySurfacesPaintWithoutFailing) {
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 2}}) {
        controls.width = w;
        controls.height = h;
        FullPaint();
        EXPECT_EQ(canvas.Width(), w);
        MoveSlopeTo(45);
        MoveSlopeTo(0);
    }
}

}  // namespace
}  // namespace korvalen::testing

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    korvalen::RegisterLookAlikeFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

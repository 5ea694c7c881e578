// The smallest drawing holds the whole block and the labels of the annotation.
#include <string>

#include "PaintingFixture.h"
#include "geometry/Direction.h"
#include "ui/DrawingSize.h"

namespace korvalen::testing {
namespace {

using enum Direction;

struct Setting {
    std::string name;
    int slope;
    Direction slopeDirection;
    int dip;
    Direction dipDirection;
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

class SmallestDrawing : public PaintingTest, public ::testing::WithParamInterface<Setting> {};

TEST_F(PaintingTest, SmallestDrawingOfTheDefaultBlock) {
    // 700 x 550 for the block with its receding faces, 50 beside it and 10 above and below.
    EXPECT_EQ(MinimumDrawingSize(diagram), QSize(800, 570));
}

TEST_P(SmallestDrawing, HoldsTheBlockAndItsLabelsInsideTheFrame) {
    const QSize least = MinimumDrawingSize(diagram);
    controls.width = least.width();
    controls.height = least.height();
    const Setting& setting = GetParam();
    diagram.SlopeAngle = setting.slope;
    diagram.SlopeDirection = setting.slopeDirection;
    diagram.DipAngle = setting.dip;
    diagram.DipDirection = setting.dipDirection;
    FullPaint();
    annotation.labelDiagram(diagram.DipAngle);

    // The frame outlines columns 0 and width - 2 and rows 0 and height - 2.
    const int right = least.width() - 3;
    const int bottom = least.height() - 3;
    for (const FacePolygon* face : {&diagram.SurfacePlane, &diagram.BasePlane}) {
        for (int i = 0; i < 4; ++i) {
            const TPoint corner = (*face)[static_cast<std::size_t>(i)];
            EXPECT_TRUE(corner.X >= 1 && corner.X <= right && corner.Y >= 1 && corner.Y <= bottom)
                << "corner " << i << " at " << corner.X << ", " << corner.Y;
        }
    }
    // Everything lies inside the frame: its outline shows nothing drawn across it.
    int crossing = 0;
    for (int x = 0; x <= right + 1; ++x) {
        crossing += (At(x, 0) != clGreen) + (At(x, bottom + 1) != clGreen);
    }
    for (int y = 0; y <= bottom + 1; ++y) {
        crossing += (At(0, y) != clGreen) + (At(right + 1, y) != clGreen);
    }
    EXPECT_EQ(crossing, 0);
    int labelPixels = 0;
    for (int y = 0; y < least.height(); ++y) {
        for (int x = 0; x < least.width(); ++x) {
            labelPixels += At(x, y) == clBlue;
        }
    }
    EXPECT_GT(labelPixels, 40) << "both labels drawn";
}

// Settings whose pictures reach far: the thickness line and its label beyond the front face's
// left edge (ground and bed equally steep to the right, the bed's section shrunk to the top
// corner), labels near the bottom edge, a nearly level bed reaching back to the top. (Where
// the ground leaves the bed only the front face's bottom corner, its thickness line starts
// there and runs below the block, which the frame step always places 10 pixels above the
// bottom of the drawing: no size of drawing holds that line.)
INSTANTIATE_TEST_SUITE_P(Settings, SmallestDrawing,
                         ::testing::Values(Setting{"Defaults", 0, East, 90, East},
                                           Setting{"SteepBothRight", 76, East, 76, East},
                                           Setting{"SteepBothLeft", 50, West, 80, West},
                                           Setting{"SlopeUnderDipLeft", 30, West, 48, West},
                                           Setting{"LevelGroundGentleDipLeft", 0, West, 2, West},
                                           Setting{"GentleDipRightUnderSlope", 24, East, 22, East},
                                           Setting{"OppositeWays", 30, East, 60, West},
                                           Setting{"SteepGroundOppositeDip", 80, East, 30, West}),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace korvalen::testing

// A scene driven through the window's steps draws what the window draws: the same pixels,
// the same texts in the value lines and status panels, and the same construction, for a
// table of settings, slider sequences and presses.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>

#include "FreshFigure.h"
#include "HeadlessRenderer.h"
#include "files/SurfaceImage.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"
#include "support/FigureRequests.h"
#include "ui/MainWindow.h"

namespace korvalen {
namespace {

using enum Direction;

// Request, WithSteps, WithPress, WithWidth.
using namespace korvalen::testing;

struct Agreement {
    std::string name;
    FigureRequest request;
};

void PrintTo(const Agreement& agreement, std::ostream* out) {
    *out << agreement.name;
}

struct WindowFigure {
    QImage picture;
    DiagramState state;
    SliderTarget target = SliderTarget::Slope;
    std::string slopeLine, dipLine, thicknessLine, widthLine, caption;
    std::array<std::string, 3> panels;
};

WindowFigure DrawInWindow(const FigureRequest& request) {
    WindowFigure figure;
    WithFreshFigure(request, [&figure](TForm1& window, HeadlessRenderer&) {
        figure.picture = SurfaceImage(window.Surface()).copy();
        figure.state = window.State();
        figure.target = window.Target();
        figure.slopeLine = window.Label1->text().toStdString();
        figure.dipLine = window.Label5->text().toStdString();
        figure.thicknessLine = window.Label3->text().toStdString();
        figure.widthLine = window.Label2->text().toStdString();
        figure.caption = window.RadioGroup1->title().toStdString();
        for (int panel = 0; panel < 3; ++panel) {
            figure.panels[static_cast<std::size_t>(panel)] =
                window.StatusPanelText(panel).toStdString();
        }
    });
    return figure;
}

int DifferingPixels(const QImage& window, const DiagramScene& scene) {
    // Sizes are compared first because the loops take their bounds from the scene and would read
    // past a smaller picture. No count can be -1, so a mismatch fails the test's comparison with
    // 0.
    if (window.width() != scene.Width() || window.height() != scene.Height()) {
        return -1;
    }
    int count = 0;
    for (int y = 0; y < scene.Height(); ++y) {
        // QImage rows can be padded, so each is fetched by constScanLine, while the scene's pixels
        // lie packed: in a drawing 640 wide, pixel (3, 2) is element 2 * 640 + 3 = 1283. The cast
        // needs a picture of 32 bits per pixel, and all 32 bits are compared.
        const auto* row = reinterpret_cast<const std::uint32_t*>(window.constScanLine(y));
        for (int x = 0; x < scene.Width(); ++x) {
            count += row[x] != scene.Pixels()[y * scene.Width() + x] ? 1 : 0;
        }
    }
    return count;
}

class SceneAgreement : public ::testing::TestWithParam<Agreement> {};

TEST_P(SceneAgreement, SceneDrawsWhatTheWindowDraws) {
    const FigureRequest& request = GetParam().request;
    const WindowFigure window = DrawInWindow(request);
    DiagramScene scene(request.Width, request.Height);
    ApplyRequest(scene, request);

    EXPECT_EQ(DifferingPixels(window.picture, scene), 0);
    const SceneTexts& texts = scene.Texts();
    EXPECT_EQ(texts.SlopeLine, window.slopeLine);
    EXPECT_EQ(texts.DipLine, window.dipLine);
    EXPECT_EQ(texts.ThicknessLine, window.thicknessLine);
    EXPECT_EQ(texts.WidthLine, window.widthLine);
    EXPECT_EQ(texts.DirectionCaption, window.caption);
    EXPECT_EQ(texts.StatusPanels, window.panels);
    const DiagramState& state = scene.State();
    EXPECT_EQ(state.BedTop, window.state.BedTop);
    EXPECT_EQ(state.BedFront, window.state.BedFront);
    EXPECT_EQ(state.BedSide, window.state.BedSide);
    EXPECT_EQ(state.SurfacePlane, window.state.SurfacePlane);
    EXPECT_EQ(state.OutcropWidth, window.state.OutcropWidth);
    EXPECT_EQ(state.TrueThickness, window.state.TrueThickness);
    EXPECT_EQ(scene.Controls().Target, window.target);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, SceneAgreement,
    ::testing::Values(
        Agreement{"StartUpSetting", Request(0, East, 90, East)},
        Agreement{"SameWayEast", Request(20, East, 50, East)},
        Agreement{"OppositeWays", Request(25, West, 40, East, 70)},
        Agreement{"SteepSlopeWestHidesTheTopFace", Request(35, West, 60, West)},
        Agreement{"LevelGroundFlatBed", Request(0, East, 0, West, 30)},
        Agreement{"BedParallelToTheGround", Request(30, East, 30, East)},
        Agreement{"VerticalCliff", Request(90, West, 45, East)},
        Agreement{"SmallDrawing", Request(15, East, 65, West, 60, 640, 480)},
        Agreement{"TypedOutcropWidth", WithWidth(Request(10, East, 55, East), "87.5")},
        Agreement{"SlopeThenDipSteps",
                  WithSteps(Request(10, East, 40, East),
                            {{false, 12}, {false, 30}, {true, 70}, {true, 38}, {false, 5}})},
        Agreement{"PressOnTheBed", WithPress(Request(20, East, 50, East), 215, 300)},
        Agreement{"PressBesideTheBed", WithPress(Request(20, West, 50, East), 30, 30)},
        Agreement{"PressOnASmallDrawing",
                  WithPress(Request(15, East, 65, West, 60, 640, 480), 300, 260)}),
    [](const ::testing::TestParamInfo<Agreement>& agreement) { return agreement.param.name; });

}  // namespace
}  // namespace korvalen

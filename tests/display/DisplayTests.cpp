// The main window on the screen: it fits, shows the whole drawing (reduced where the image
// control is small, with the pointer mapped back to drawing pixels), and after every step
// the screen holds exactly what a whole repaint would show, although only what moved is
// repainted.
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "files/SurfaceImage.h"
#include "support/FakeControls.h"
#include "ui/DrawingSize.h"

namespace korvalen::testing {
namespace {

// Pixels of two pictures whose colours differ by more than the smooth filtering's rounding
// in some channel (-1 when the sizes differ): the filter rounds a few levels differently
// when only a part is repainted, while anything left stale differs by far more.
constexpr int kFilterRounding = 8;

int DifferingBeyondRounding(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const bool apart = std::abs(qRed(p) - qRed(q)) > kFilterRounding ||
                               std::abs(qGreen(p) - qGreen(q)) > kFilterRounding ||
                               std::abs(qBlue(p) - qBlue(q)) > kFilterRounding;
            count += apart ? 1 : 0;
        }
    }
    return count;
}

// Room that a desktop takes from the screen beyond the window's own frame: a title bar and a
// panel along one edge.
constexpr int kTitleBarAndPanel = 80;

// The middle of the bed's section on the front face, in drawing pixels, made even so that a
// drawing shown at half size has a control pixel exactly there.
QPoint MiddleOfTheBedsSection(const DiagramState& d) {
    const FacePolygon& front = d.BedFront;
    const int x = (front[0].X + front[1].X + front[2].X + front[3].X) / 4;
    const int y = (front[0].Y + front[1].Y + front[2].Y + front[3].Y) / 4;
    return {x - x % 2, y - y % 2};
}

TEST_F(DisplayTest, SmallestWindowFitsTheScreenWithEveryControlInPlace) {
    form->show();
    Settle();
    const QSize frame = form->frameGeometry().size() - form->size();
    const QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
    const QRect available = form->screen()->availableGeometry();
    EXPECT_LE(least.width() + frame.width(), available.width());
    EXPECT_LE(least.height() + frame.height() + kTitleBarAndPanel, available.height())
        << "smallest window " << least.height() << " high with menu and status bar";

    form->resize(least);
    Settle();
    EXPECT_EQ(form->size(), least);
    // The control column: the groups at the top, the angle labels below them, the value
    // panel at the bottom, none over another, and the slider between them.
    EXPECT_LE(form->RadioGroup1->geometry().bottom(), form->Label1->y());
    // The azimuth dial and its value line between the groups and the angle labels, beside
    // the slider.
    for (const QWidget* azimuth : {static_cast<QWidget*>(form->DipAzimuthDial),
                                   static_cast<QWidget*>(form->DipAzimuthLabel)}) {
        EXPECT_LT(form->RadioGroup1->geometry().bottom(), azimuth->y());
        EXPECT_LT(azimuth->geometry().bottom(), form->Label1->y());
        EXPECT_LT(azimuth->geometry().right(), form->TrackBar1->x());
    }
    EXPECT_GE(form->DipAzimuthDial->width(), form->DipAzimuthDial->minimumSizeHint().width());
    EXPECT_LT(form->Label5->geometry().bottom(), form->Panel2->y());
    // A pixel per degree and the thumb.
    EXPECT_GE(form->TrackBar1->height(),
              91 + form->TrackBar1->style()->pixelMetric(QStyle::PM_SliderLength, nullptr,
                                                         form->TrackBar1));
    EXPECT_LE(form->Panel1->geometry().bottom(), form->StatusBar1->mapTo(form, QPoint()).y());
    // The whole drawing shows, reduced to fit.
    const QSize drawing = SurfaceImage(form->Surface()).size();
    EXPECT_GE(drawing.width(), MinimumDrawingSize(State()).width());
    EXPECT_GE(drawing.height(), MinimumDrawingSize(State()).height());
    const double scale = form->Image1->ViewScale();
    EXPECT_LE(drawing.width() * scale, form->Image1->width() + 1e-9);
    EXPECT_LE(drawing.height() * scale, form->Image1->height() + 1e-9);
}

TEST_F(DisplayTest, MaximizedWindowShowsTheWholeDrawing) {
    form->showMaximized();
    Settle();
    const QSize drawing = SurfaceImage(form->Surface()).size();
    const double scale = form->Image1->ViewScale();
    EXPECT_LE(drawing.width() * scale, form->Image1->width() + 1e-9);
    EXPECT_LE(drawing.height() * scale, form->Image1->height() + 1e-9);
    EXPECT_GE(drawing.height(), MinimumDrawingSize(State()).height());
    // Room enough for the drawing at full size on the laptop; reduced on the scaled screen.
    const bool roomy =
        form->screen()->availableGeometry().height() >=
        form->height() - form->Image1->height() + MinimumDrawingSize(State()).height();
    EXPECT_EQ(scale == 1.0, roomy);
}

TEST_F(DisplayTest, ReducedViewMapsThePointerToDrawingPixels) {
    ShowWithImage(QSize(400, 300));
    // The smallest drawing, made as tall as the control's proportions ask, at half size.
    EXPECT_EQ(SurfaceImage(form->Surface()).size(), QSize(800, 600));
    EXPECT_DOUBLE_EQ(form->Image1->ViewScale(), 0.5);

    const QPoint bed = MiddleOfTheBedsSection(State());
    const QPoint control = bed / 2;
    QTest::mouseMove(form->Image1, control);
    EXPECT_EQ(form->StatusPanelText(0), QStringLiteral("X:%1  Y:%2").arg(bed.x()).arg(bed.y()));
    EXPECT_TRUE(form->PointerOverBed());
    EXPECT_EQ(form->cursor().shape(), Qt::PointingHandCursor);

    QTest::mousePress(form->Image1, Qt::LeftButton, {}, control);
    Settle();
    EXPECT_EQ(form->StatusPanelText(2), QStringLiteral("50"));
    EXPECT_GT(DifferingPixels(SurfaceImage(form->Surface()), FreshFullPaint(State(), 800, 600)), 40)
        << "the annotation is drawn";
    EXPECT_EQ(DifferingBeyondRounding(OnScreen(), PaintedWhole()), 0);

    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, control);
    Settle();
    EXPECT_EQ(DifferingPixels(SurfaceImage(form->Surface()), FreshFullPaint(State(), 800, 600)), 0);
    EXPECT_EQ(DifferingBeyondRounding(OnScreen(), PaintedWhole()), 0);

    // The far corner of the control is the far corner of the drawing.
    QTest::mouseMove(form->Image1, QPoint(399, 299));
    EXPECT_EQ(form->StatusPanelText(0), QStringLiteral("X:798  Y:598"));
}

TEST_F(DisplayTest, PointerMovesRepaintNothingOfTheDrawing) {
    ShowWithImage(QSize(800, 640));
    const PaintCounter* counter = new PaintCounter(form->Image1);
    const QPoint bed = MiddleOfTheBedsSection(State());
    QTest::mouseMove(form->Image1, bed);
    QTest::mouseMove(form->Image1, QPoint(600, 400));
    QTest::mouseMove(form->Image1, bed + QPoint(1, 1));
    Settle();
    EXPECT_EQ(form->StatusPanelText(0),
              QStringLiteral("X:%1  Y:%2").arg(bed.x() + 1).arg(bed.y() + 1));
    EXPECT_EQ(counter->paints, 0);
}

// ---- Every step on the screen ---------------------------------------------------------

struct Step {
    std::string name;
    std::function<void(TForm1&)> run;
};

void SlopeTo(TForm1& form, int slope) {
    form.TrackBar1->SetPosition(slope);
}

// Dip 30 to the right; the slope from 20 past the dip to 40 and back, one degree at a time;
// then both to the left, the slope across 27 degrees, where the bed's top face is left out;
// a press on the bed and its release.
std::vector<Step> Steps() {
    std::vector<Step> steps;
    steps.push_back({"SetDip", [](TForm1& f) { f.RadioGroup2->ClickItem(1); }});
    steps.push_back({"Dip30", [](TForm1& f) { f.TrackBar1->SetPosition(30); }});
    steps.push_back({"SetSlope", [](TForm1& f) { f.RadioGroup2->ClickItem(0); }});
    for (int slope = 20; slope <= 40; ++slope) {
        steps.push_back(
            {"SlopeUp" + std::to_string(slope), [slope](TForm1& f) { SlopeTo(f, slope); }});
    }
    for (int slope = 39; slope >= 20; --slope) {
        steps.push_back(
            {"SlopeDown" + std::to_string(slope), [slope](TForm1& f) { SlopeTo(f, slope); }});
    }
    steps.push_back({"SlopeLeft", [](TForm1& f) { f.RadioGroup1->ClickItem(0); }});
    for (const int slope : {25, 26, 27, 28, 27, 26}) {
        steps.push_back(
            {"LeftSlope" + std::to_string(slope), [slope](TForm1& f) { SlopeTo(f, slope); }});
    }
    steps.push_back({"PressOnTheBed", [](TForm1& f) {
                         const QPointF at =
                             f.Image1->ControlPoint(MiddleOfTheBedsSection(f.State()));
                         QTest::mouseMove(f.Image1, at.toPoint());
                         QTest::mousePress(f.Image1, Qt::LeftButton, {}, at.toPoint());
                     }});
    steps.push_back({"Release", [](TForm1& f) {
                         const QPointF at =
                             f.Image1->ControlPoint(MiddleOfTheBedsSection(f.State()));
                         QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, at.toPoint());
                     }});
    return steps;
}

struct View {
    std::string name;
    QSize image;
};

void PrintTo(const View& view, std::ostream* out) {
    *out << view.name;
}

class ScreenAfterEveryStep : public DisplayTest, public ::testing::WithParamInterface<View> {};

// At full size the screen shows the drawing itself, pixel for pixel (each drawing pixel a
// block of device pixels at a whole device pixel ratio); reduced, it shows what a whole
// repaint of the control shows, to within the rounding of the smooth reduction. The slider
// shows what a whole repaint of it shows.
TEST_P(ScreenAfterEveryStep, EqualsAWholeRepaint) {
    ShowWithImage(GetParam().image);
    const bool fullSize = form->Image1->ViewScale() == 1.0;
    const auto differing = [&] {
        return fullSize ? DifferingPixels(OnScreen(), DrawingInDevicePixels())
                        : DifferingBeyondRounding(OnScreen(), PaintedWhole());
    };
    ASSERT_EQ(differing(), 0) << "after start-up";
    if (fullSize) {
        EXPECT_EQ(DifferingPixels(PaintedWhole(), DrawingInDevicePixels()), 0)
            << "the control's whole paint is the drawing";
    }
    for (const Step& step : Steps()) {
        step.run(*form);
        Settle();
        ASSERT_EQ(differing(), 0) << "after " << step.name;
        // The slider repaints only where its thumb moved.
        ASSERT_EQ(DifferingPixels(OnScreen(form->TrackBar1), PaintedWhole(form->TrackBar1)), 0)
            << "slider after " << step.name;
    }
    EXPECT_EQ(
        DifferingPixels(SurfaceImage(form->Surface()),
                        FreshFullPaint(State(), form->Surface().Width(), form->Surface().Height())),
        0);
}

INSTANTIATE_TEST_SUITE_P(Views, ScreenAfterEveryStep,
                         ::testing::Values(View{"FullSize", QSize(800, 640)},
                                           View{"Reduced", QSize(420, 330)}),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace korvalen::testing

#include <QLocale>
#include <cmath>
#include <numbers>
#include <vector>

#include "PaintingFixture.h"
#include "files/SurfaceImage.h"
#include "geometry/Direction.h"
#include "geometry/Primitives.h"
#include "geometry/ViewSide.h"
#include "sheets/DiagramTexts.h"
#include "support/DirectionPrinter.h"

namespace korvalen::testing {
namespace {

using enum Direction;

struct Label {
    TPoint anchor;
    int angle;  // degrees, counter-clockwise on screen
};

// True when the pixel lies in the band a turned label of at most `length` pixels and one line
// of 10-point text occupies, in the label's own frame (along the text, then down its glyphs).
bool InsideLabel(const Label& label, int x, int y, double length = 70.0) {
    const double theta = label.angle * std::numbers::pi / 180.0;
    const double dx = x - label.anchor.X;
    const double dy = y - label.anchor.Y;
    const double along = dx * std::cos(theta) - dy * std::sin(theta);
    const double across = dx * std::sin(theta) + dy * std::cos(theta);
    return along >= -2.0 && along <= length && across >= -2.0 && across <= 18.0;
}

struct BluePixels {
    int inside = 0;
    int outside = 0;
    std::vector<int> perLabel;
};

BluePixels CountBlue(const Canvas& canvas, const std::vector<Label>& labels) {
    BluePixels result;
    result.perLabel.assign(labels.size(), 0);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) != clBlue) {
                continue;
            }
            bool inside = false;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                if (InsideLabel(labels[i], x, y)) {
                    ++result.perLabel[i];
                    inside = true;
                }
            }
            (inside ? result.inside : result.outside) += 1;
        }
    }
    return result;
}

// Pixels changed between two pictures that lie off the segment from a to b.
int ChangedOffSegment(const QImage& before, const QImage& after, TPoint a, TPoint b) {
    int count = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) {
                continue;
            }
            const double cross =
                std::abs(double(b.X - a.X) * (y - a.Y) - double(b.Y - a.Y) * (x - a.X));
            const double length = std::hypot(b.X - a.X, b.Y - a.Y);
            if (cross / length > 1.0) {
                ++count;
            }
        }
    }
    return count;
}

class AnnotationTest : public PaintingTest {
  protected:
    // A press with the pointer over the bed (overBed) or off it; the labels' length goes to
    // status panel 2 as the window shows it.
    void Press() {
        if (overBed) {
            controls.panels[2] = QString::fromStdString(annotation.labelDiagram(diagram.DipAngle));
        }
        annotation.DrawContactContinuations();
    }
    bool overBed = false;
};

TEST_F(AnnotationTest, DefaultsPressedOnTheTopFace) {
    FullPaint();
    overBed = true;
    const QImage before = Picture();
    Press();
    EXPECT_EQ(controls.panels[2], QStringLiteral("50"));
    // The dotted outcrop-width line along row 130 from 221 to 271 changed some pixels there.
    int changedOnLine = 0;
    for (int x = 221; x < 271; ++x) {
        changedOnLine += before.pixel(x, 130) != SurfaceImage(canvas).pixel(x, 130) ? 1 : 0;
    }
    EXPECT_GT(changedOnLine, 5);
    // The dotted true-thickness line along row 405 from 171 to 121.
    int changedOnThickness = 0;
    for (int x = 122; x <= 171; ++x) {
        changedOnThickness += before.pixel(x, 405) != SurfaceImage(canvas).pixel(x, 405) ? 1 : 0;
    }
    EXPECT_GT(changedOnThickness, 5);
    const BluePixels blue = CountBlue(canvas, {{{234, 130}, 0}, {{134, 405}, 0}});
    EXPECT_EQ(blue.outside, 0);
    EXPECT_GT(blue.perLabel[0], 20);
    EXPECT_GT(blue.perLabel[1], 20);
}

TEST_F(AnnotationTest, DipSixtyToTheRightTurnsTheThicknessLabel) {
    QLocale::setDefault(QLocale::c());
    diagram.DipAngle = 60;
    FullPaint();
    overBed = true;
    Press();
    EXPECT_EQ(controls.panels[2], QStringLiteral("49.7393204617835"));
    const BluePixels blue = CountBlue(canvas, {{{236, 130}, 0}, {{276, 424}, 30}});
    EXPECT_EQ(blue.outside, 0);
    EXPECT_GT(blue.perLabel[1], 20);
    // Not drawn unturned: the same label read as horizontal would leave pixels outside.
    const BluePixels unturned = CountBlue(canvas, {{{236, 130}, 0}, {{276, 424}, 0}});
    EXPECT_GT(unturned.outside, 0);
}

TEST_F(AnnotationTest, PanelUsesTheLocaleDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The window takes its words and separators when it is made.
    DiagramAnnotation german(diagram, canvas, TranslatedSceneLanguage());
    diagram.DipAngle = 60;
    FullPaint();
    overBed = true;
    controls.panels[2] = QString::fromStdString(german.labelDiagram(diagram.DipAngle));
    EXPECT_EQ(controls.panels[2], QStringLiteral("49,7393204617835"));
    QLocale::setDefault(QLocale::c());
}

class FlatBedLabel : public AnnotationTest, public ::testing::WithParamInterface<Direction> {};

TEST_P(FlatBedLabel, ThicknessLabelIsTurnedAQuarter) {
    diagram.DipDirection = GetParam();
    diagram.DipAngle = 0;
    FullPaint();
    overBed = true;
    Press();
    // The thickness line runs straight down from the middle of the upper contact's section.
    const TPoint q1 = MidPoint(diagram.BedFront[1], diagram.BedFront[2]);
    const TPoint q2{q1.X, q1.Y + 50};
    // A horizontal bed has no dip direction: it is labelled as drawn, dipping the way the
    // ground falls, whichever way it is said to dip.
    const Direction drawn = DrawnDipDirection(diagram);
    EXPECT_EQ(drawn, diagram.SlopeDirection);
    TPoint anchor = MidPoint(q1, q2);
    anchor = drawn == East ? MidPoint(q2, anchor) : MidPoint(q1, anchor);
    const int angle = drawn == East ? 90 : -90;
    // Only count pixels near the thickness label, below the outcrop-width label (row 130).
    int near = 0;
    int nearTurned = 0;
    for (int y = 150; y <= 300; ++y) {
        for (int x = anchor.X - 30; x <= anchor.X + 30; ++x) {
            if (canvas.Pixel(x, y) == clBlue) {
                ++near;
                nearTurned += InsideLabel({anchor, angle}, x, y) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(near, 20);
    EXPECT_EQ(nearTurned, near);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, FlatBedLabel, ::testing::Values(West, East));

// A bed placed through the middle of the ground (the dip gentler than the slope): pressing on
// its section labels it, and the thickness line measures the true thickness across it.
TEST_F(AnnotationTest, BedPlacedThroughTheGroundIsLabelled) {
    diagram.SlopeAngle = 60;
    diagram.DipAngle = 30;
    FullPaint();
    ASSERT_EQ(controls.label2, QStringLiteral("Width of Outcrop : 99.48"));
    const QImage before = Picture();
    overBed = true;
    Press();
    EXPECT_NEAR(controls.panels[2].toDouble(), 50.0, 1.0) << controls.panels[2].toStdString();
    EXPECT_GT(DifferingPixels(before, SurfaceImage(canvas)), 100);
    int blue = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            blue += canvas.Pixel(x, y) == clBlue ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 40);
}

TEST_F(AnnotationTest, PressAwayFromTheBedDrawsOnlyTheContactContinuations) {
    diagram.DipAngle = 45;
    FullPaint();
    const QImage before = Picture();
    overBed = false;
    overBed = false;
    Press();
    EXPECT_EQ(ChangedOffSegment(before, SurfaceImage(canvas), {156, 145}, {191, 180}), 0);
    EXPECT_GT(DifferingPixels(before, SurfaceImage(canvas)), 5);
    EXPECT_TRUE(controls.panels[2].isEmpty());
}

TEST_F(AnnotationTest, LinesTakeThePenColourTheLastDrawingLeft) {
    diagram.DipAngle = 45;
    FullPaint();
    EXPECT_EQ(canvas.PenColor(), clRed) << "a whole paint ends with the bed";
    canvas.SetPenColor(clBlack);  // as a slope moved in place leaves it
    overBed = false;
    Press();
    EXPECT_EQ(canvas.PenColor(), clBlack);
    EXPECT_EQ(canvas.PenStyleValue(), PenStyle::psDot);
}

}  // namespace
}  // namespace korvalen::testing

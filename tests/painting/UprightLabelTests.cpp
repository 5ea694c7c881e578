#include <QImage>
#include <QString>
#include <cmath>
#include <numbers>
#include <string>

#include "PaintingFixture.h"
#include "files/SurfaceImage.h"

// A label turned along a line reads upright at every angle: a turn that would put the text's
// top below its baseline is taken half a turn further about the middle of the text's box,
// so the label stays on the same line and side. Labels that read upright keep their pixels.
namespace korvalen::testing {
namespace {

const std::string kLabel = "OW 39.60";

struct Ink {
    int count = 0;
    double x = 0.0;
    double y = 0.0;
};

// The blue pixels of the picture and the middle of their bounding box.
Ink BlueInk(const Canvas& canvas) {
    Ink ink;
    int left = canvas.Width();
    int right = -1;
    int top = canvas.Height();
    int bottom = -1;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) == clBlue) {
                ++ink.count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ink.x = (left + right) / 2.0;
    ink.y = (top + bottom) / 2.0;
    return ink;
}

void Prepare(Canvas& canvas) {
    canvas.Resize(300, 300);
    canvas.SetPenMode(PenMode::pmCopy);
    canvas.SetBrushStyle(BrushStyle::bsSolid);
    canvas.SetBrushColor(clWhite);
    canvas.SetPenColor(clWhite);
    canvas.Rectangle(0, 0, 300, 300);
    canvas.SetFontSize(10);
    canvas.SetBrushStyle(BrushStyle::bsClear);
    canvas.SetFontColor(clBlue);
}

// The same text drawn as it always was: turned by Angle, top-left corner at (x, y).
void DrawTurnedAsGiven(Canvas& canvas, int x, int y, int angle) {
    FontDescription font = canvas.Font();
    font.Escapement = angle * 10;
    canvas.SetFont(font);
    canvas.TextOut(x, y, kLabel);
}

TEST(UprightLabelTest, NoAngleLeavesTheTextUpsideDown) {
    for (int angle = -360; angle <= 360; ++angle) {
        Canvas canvas;
        Prepare(canvas);
        DrawRotatedText(canvas, kLabel, 150, 150, angle);
        const double turn = canvas.Font().Escapement / 10.0 * std::numbers::pi / 180.0;
        // The text's up direction on the screen is (-sin, -cos): never pointing down.
        EXPECT_GE(std::cos(turn), -1e-9) << "angle " << angle;
        EXPECT_GT(BlueInk(canvas).count, 0) << "angle " << angle;
    }
}

TEST(UprightLabelTest, UprightLabelsKeepTheirPixels) {
    for (int angle = -90; angle <= 90; ++angle) {
        Canvas shown;
        Prepare(shown);
        DrawRotatedText(shown, kLabel, 150, 150, angle);
        Canvas before;
        Prepare(before);
        DrawTurnedAsGiven(before, 150, 150, angle);
        EXPECT_EQ(SurfaceImage(shown), SurfaceImage(before)) << "angle " << angle;
    }
}

TEST(UprightLabelTest, TurnedLabelsStayOnTheirLine) {
    for (int angle = 91; angle < 270; ++angle) {
        Canvas shown;
        Prepare(shown);
        DrawRotatedText(shown, kLabel, 150, 150, angle);
        Canvas before;
        Prepare(before);
        DrawTurnedAsGiven(before, 150, 150, angle);
        const Ink now = BlueInk(shown);
        const Ink then = BlueInk(before);
        // Half a turn about the box's middle moves the ink by at most the distance between
        // the ink's middle and the box's (the glyphs sit above the descent).
        EXPECT_LE(std::hypot(now.x - then.x, now.y - then.y), 6.0) << "angle " << angle;
    }
}

}  // namespace
}  // namespace korvalen::testing

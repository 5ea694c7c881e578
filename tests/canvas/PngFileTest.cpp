// Encoding the drawing as PNG: the same pixels whatever the number of colours.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "CanvasTestSupport.h"
#include "render/PngFile.h"

namespace korvalen {
namespace {

// Draws a picture on a Canvas, encodes it as PNG through SurfaceImage, then checks two things:
// header bytes that show how the pixels are stored, and the pixels themselves as QImage reads them
// back. One set of cases varies size and background; the other steps the number of colours across
// the points where the expected storage changes. A drawing without pixels must give an error text
// instead of bytes.
struct PngCase {
    const char* name;
    int width;
    int height;
    bool busy;           // a background of thousands of colours
    bool expectPalette;  // stored with a palette (PNG colour type 3)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages, not its raw bytes.
void PrintTo(const PngCase& c, std::ostream* out) {
    *out << c.name;
}

class PngEncoding : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngEncoding, DecodesToExactlyTheDrawnPixels) {
    const PngCase& c = GetParam();
    Canvas canvas(c.width, c.height);
    if (c.busy) {
        canvastest::PaintBusyBackground(canvas);
    }
    canvas.SetBrushColor(clRed);
    canvas.Rectangle(1, 1, c.width / 2 + 1, c.height / 2 + 1);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clBlue);
    canvas.MoveTo(0, c.height - 1);
    canvas.LineTo(c.width, 0);

    const auto encoded = EncodePng(canvas.Image());
    ASSERT_TRUE(std::holds_alternative<QByteArray>(encoded));
    const QByteArray& file = std::get<QByteArray>(encoded);
    ASSERT_GT(file.size(), 26);
    EXPECT_EQ(file.at(25) == 3, c.expectPalette);  // the colour type in the header chunk

    const QImage read = QImage::fromData(file, "PNG");
    ASSERT_EQ(read.size(), QSize(c.width, c.height));
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            ASSERT_EQ(read.pixel(x, y) & 0xffffffU, canvas.Pixel(x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, PngEncoding,
                         ::testing::Values(PngCase{"OnePixel", 1, 1, false, true},
                                           PngCase{"FewColours", 300, 200, false, true},
                                           PngCase{"ThousandsOfColours", 300, 200, true, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PngEncoding, RefusesAnEmptyDrawing) {
    const auto encoded = EncodePng(Canvas(0, 0).Image());
    ASSERT_TRUE(std::holds_alternative<QString>(encoded));
    EXPECT_EQ(std::get<QString>(encoded), QStringLiteral("A PNG needs a drawing of at least 1x1"));
}

}  // namespace
}  // namespace korvalen

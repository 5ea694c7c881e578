// Encoding the drawing as PNG: the same pixels whatever the number of colours.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>

#include "support/CanvasTestSupport.h"
#include "files/PngFile.h"
#include "files/SurfaceImage.h"

namespace korvalen {
namespace {

struct PngCase {
    const char* name;
    int width;
    int height;
    bool busy;           // a background of thousands of colours
    bool expectPalette;  // stored with a palette (PNG colour type 3)
};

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

    const auto encoded = EncodePng(SurfaceImage(canvas));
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

// Column stripes of `count` distinct colours over an odd width, so that a row of 4-bit pixels
// ends in half a byte.
struct StripeCase {
    const char* name;
    int count;
    int colourType;  // 3: palette, 2: 24-bit colour
    int bitDepth;
};

void PrintTo(const StripeCase& c, std::ostream* out) {
    *out << c.name;
}

class PngPaletteDepth : public ::testing::TestWithParam<StripeCase> {};

TEST_P(PngPaletteDepth, StoresThePaletteAtTheDepthItNeeds) {
    const StripeCase& c = GetParam();
    const int width = 2 * c.count + 1;
    Canvas canvas(width, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) {
            const int stripe = (x + y) % c.count;
            canvas.SetPixel(x, y,
                            RGB(static_cast<std::uint8_t>(stripe % 256),
                                static_cast<std::uint8_t>(stripe / 256), 7));
        }
    }
    const auto encoded = EncodePng(SurfaceImage(canvas));
    ASSERT_TRUE(std::holds_alternative<QByteArray>(encoded));
    const QByteArray& file = std::get<QByteArray>(encoded);
    ASSERT_GT(file.size(), 26);
    EXPECT_EQ(file.at(24), c.bitDepth);
    EXPECT_EQ(file.at(25), c.colourType);
    const QImage read = QImage::fromData(file, "PNG");
    ASSERT_EQ(read.size(), QSize(width, 3));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(read.pixel(x, y) & 0xffffffU, canvas.Pixel(x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stripes, PngPaletteDepth,
                         ::testing::Values(StripeCase{"TwoColours", 2, 3, 4},
                                           StripeCase{"SixteenColours", 16, 3, 4},
                                           StripeCase{"SeventeenColours", 17, 3, 8},
                                           StripeCase{"TwoHundredFiftySixColours", 256, 3, 8},
                                           StripeCase{"TwoHundredFiftySevenColours", 257, 2, 8}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PngEncoding, RefusesAnEmptyDrawing) {
    const auto encoded = EncodePng(SurfaceImage(Canvas(0, 0)));
    ASSERT_TRUE(std::holds_alternative<QString>(encoded));
    EXPECT_EQ(std::get<QString>(encoded), QStringLiteral("A PNG needs a drawing of at least 1x1"));
}

}  // namespace
}  // namespace korvalen

// The embedded hatch bitmap, the BMP reader and the recolouring.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "support/CanvasTestSupport.h"
#include "files/BmpFile.h"
#include "files/EmbeddedResources.h"
#include "geometry/DiagramState.h"
#include "render/HatchPattern.h"

namespace korvalen {
namespace {

using canvastest::BrickHatch;

// Reads a little-endian number from its highest byte down: 76 04 00 00 gives 0x476 = 1142. The
// cast keeps a char above 127 from being sign-extended into the upper bits. The caller must keep
// at + bytes within the file and bytes at 4 or less.
std::uint32_t Field(const QByteArray& file, int at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(file[at + i]);
    }
    return value;
}

std::span<const std::uint8_t> Bytes(const QByteArray& file) {
    // The span only views the array's memory, so the array must outlive it and must not be changed
    // while it is in use.
    return {reinterpret_cast<const std::uint8_t*>(file.constData()),
            static_cast<std::size_t>(file.size())};
}

QByteArray HatchResource() {
    const auto file = FindEmbeddedResource(QStringLiteral("res1"), QStringLiteral("Bitmap1"));
    // A resource that is not found becomes an empty array, which the size checks in the tests then
    // report.
    return file.value_or(QByteArray());
}

TEST(HatchResource, IsThe1142ByteEightBitBmp) {
    const QByteArray file = HatchResource();
    // This must be an ASSERT, as the reads below use fixed offsets. The size adds up as 14 + 40
    // header bytes, 256 * 4 of colour table and 8 * 8 pixels: 54 + 1024 + 64 = 1142.
    ASSERT_EQ(file.size(), 1142);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(Field(file, 2, 4), 1142U);
    EXPECT_EQ(Field(file, 6, 4), 0U);
    EXPECT_EQ(Field(file, 10, 4), 1078U);
    EXPECT_EQ(Field(file, 14, 4), 40U);
    EXPECT_EQ(Field(file, 18, 4), 8U);
    EXPECT_EQ(Field(file, 22, 4), 8U);
    EXPECT_EQ(Field(file, 26, 2), 1U);
    EXPECT_EQ(Field(file, 28, 2), 8U);
    EXPECT_EQ(Field(file, 30, 4), 0U);
    EXPECT_EQ(Field(file, 34, 4), 64U);
    for (const int at : {38, 42, 46, 50}) {
        EXPECT_EQ(Field(file, at, 4), 0U) << at;
    }
    // The 3-3-2 colour table: blue, green, red, 0.
    const int levels8[] = {0, 32, 64, 96, 128, 160, 192, 255};
    const int levels4[] = {0, 64, 128, 255};
    // The two low bits of the index pick blue, the next three green and the top three red. Entry
    // 37 = 32 + 4 + 1 is therefore blue 64, green 32 and red 32.
    for (int i = 0; i < 256; ++i) {
        const int at = 54 + 4 * i;
        ASSERT_EQ(Field(file, at, 1), static_cast<std::uint32_t>(levels4[i % 4])) << i;
        ASSERT_EQ(Field(file, at + 1, 1), static_cast<std::uint32_t>(levels8[(i / 4) % 8])) << i;
        ASSERT_EQ(Field(file, at + 2, 1), static_cast<std::uint32_t>(levels8[i / 32])) << i;
        ASSERT_EQ(Field(file, at + 3, 1), 0U) << i;
    }
    // By the table above entry 0 is black and entry 255 white, so the stored picture has just
    // these two colours.
    for (int i = 1078; i < 1142; ++i) {
        const auto index = Field(file, i, 1);
        EXPECT_TRUE(index == 0 || index == 255) << i;
    }
}

TEST(HatchResource, ReadsTheSameAsTheToolkitReadsIt) {
    const QByteArray file = HatchResource();
    const auto ours = DecodeBmp(Bytes(file));
    ASSERT_TRUE(ours.has_value());
    const QImage theirs = QImage::fromData(file, "BMP");
    ASSERT_EQ(theirs.size(), QSize(8, 8));
    ASSERT_EQ(ours->Width, 8);
    ASSERT_EQ(ours->Height, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // QImage::pixel sets the alpha byte to 255, which the mask removes because the decoded
            // pixels carry none.
            EXPECT_EQ(ours->At(x, y), theirs.pixel(x, y) & 0xffffffU) << x << "," << y;
            EXPECT_EQ(ours->At(x, y), BrickHatch(clBlack).At(x, y)) << x << "," << y;
        }
    }
}

TEST(HatchBitmap, LoadsAsGreyBrickLinesOnWhite) {
    const PatternBitmap hatch = LoadHatchPattern();
    ASSERT_EQ(hatch.Width, 8);
    ASSERT_EQ(hatch.Height, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool line =
                y == 3 || y == 7 || (y <= 2 && x == 2) || (y >= 4 && y <= 6 && x == 7);
            EXPECT_EQ(hatch.At(x, y), line ? RGB(220, 220, 220) : RGB(255, 255, 255))
                << x << "," << y;
        }
    }
}

TEST(RecolorPattern, OnlyExactWhiteCountsAsWhite) {
    PatternBitmap bitmap{
        3, 2, {clWhite, RGB(255, 255, 254), clBlack, RGB(254, 255, 255), clWhite, RGB(1, 2, 3)}};
    // The second argument replaces everything that is not exactly white and the third replaces
    // white, so a value one step off in a single channel becomes red.
    RecolorPattern(bitmap, clRed, clBlue);
    EXPECT_EQ(bitmap.Pixels,
              (std::vector<std::uint32_t>{clBlue, clRed, clRed, clRed, clBlue, clRed}));
}

QImage Sample(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The channels grow differently along x and y, so flipped rows or swapped channels
            // would be noticed.
            image.setPixel(x, y, qRgb(x * 40, y * 50, (x + y) * 20));
        }
    }
    return image;
}

TEST(DecodeBmp, ReadsTwentyFourBitFilesBottomUpAndTopDown) {
    const QImage image = Sample(5, 3);  // rows of 15 bytes, padded to 16
    QByteArray file = EncodeBmp(image);
    auto decoded = DecodeBmp(Bytes(file));
    ASSERT_TRUE(decoded.has_value());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(decoded->At(x, y), image.pixel(x, y) & 0xffffffU);
        }
    }
    // The same picture stored top row first, with a negative height.
    QByteArray topDown = file.left(54);
    // In the file this becomes FD FF FF FF at offset 22. The shift works on the unsigned value so
    // that each byte is taken from the two's complement pattern.
    const std::int32_t negative = -3;
    for (int i = 0; i < 4; ++i) {
        topDown[22 + i] =
            static_cast<char>((static_cast<std::uint32_t>(negative) >> (8 * i)) & 0xff);
    }
    // The encoded file holds the bottom row first, so copying its rows from last to first puts the
    // top row in front. Each step is 16 bytes, padding included.
    for (int row = 2; row >= 0; --row) {
        topDown += file.mid(54 + row * 16, 16);
    }
    decoded = DecodeBmp(Bytes(topDown));
    ASSERT_TRUE(decoded.has_value());
    // One pixel from the top row and one from the bottom are enough to show a picture left upside
    // down.
    EXPECT_EQ(decoded->At(4, 0), image.pixel(4, 0) & 0xffffffU);
    EXPECT_EQ(decoded->At(0, 2), image.pixel(0, 2) & 0xffffffU);
}

// Malformed files are refused, never read out of bounds (the sanitizer build checks that).
struct Damage {
    std::string name;
    // Changes the intact file in place, by one defect, so a refusal can be traced to that defect.
    std::function<void(QByteArray&)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The counterpart of Field for four bytes, lowest byte first. The four bytes must already exist in
// the file.
void Put32(QByteArray& file, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        file[at + i] = static_cast<char>((value >> (8 * i)) & 0xffU);
    }
}

class MalformedBmp : public ::testing::TestWithParam<Damage> {};

TEST_P(MalformedBmp, IsRefused) {
    QByteArray file = HatchResource();
    // The damages write at fixed offsets, so the test stops here if the resource is missing.
    ASSERT_EQ(file.size(), 1142);
    GetParam().apply(file);
    EXPECT_FALSE(DecodeBmp(Bytes(file)).has_value());
}

// Several values sit just past a limit: 1141 bytes lack one pixel, and 257 colours are one more
// than eight bits can index. 0xfffffff8 is a width of -8. Height 0x80000000 has no positive
// counterpart in 32 bits, so it cannot simply be negated as a top-down height. A pixel offset of
// 0xfffffff0 plus 64 bytes would wrap round to 0x30 in 32-bit arithmetic and look as if it were
// inside the file. Offset 100 falls inside the colour table, which runs up to 1078.
INSTANTIATE_TEST_SUITE_P(
    Damages, MalformedBmp,
    ::testing::Values(Damage{"Empty", [](QByteArray& f) { f.clear(); }},
                      Damage{"HeadersOnlyInPart", [](QByteArray& f) { f.truncate(40); }},
                      Damage{"PixelsCutShort", [](QByteArray& f) { f.truncate(1141); }},
                      Damage{"NotBm", [](QByteArray& f) { f[0] = 'X'; }},
                      Damage{"CoreHeader", [](QByteArray& f) { Put32(f, 14, 12); }},
                      Damage{"HeaderBeyondFile", [](QByteArray& f) { Put32(f, 14, 5000); }},
                      Damage{"Compressed", [](QByteArray& f) { Put32(f, 30, 1); }},
                      Damage{"FourBits", [](QByteArray& f) { f[28] = 4; }},
                      Damage{"TwoPlanes", [](QByteArray& f) { f[26] = 2; }},
                      Damage{"ZeroWidth", [](QByteArray& f) { Put32(f, 18, 0); }},
                      Damage{"NegativeWidth", [](QByteArray& f) { Put32(f, 18, 0xfffffff8U); }},
                      Damage{"ZeroHeight", [](QByteArray& f) { Put32(f, 22, 0); }},
                      Damage{"HugeHeight", [](QByteArray& f) { Put32(f, 22, 0x7fffffffU); }},
                      Damage{"SmallestHeight", [](QByteArray& f) { Put32(f, 22, 0x80000000U); }},
                      Damage{"HugeWidth", [](QByteArray& f) { Put32(f, 18, 0x7fffffffU); }},
                      Damage{"PixelsBeyondFile", [](QByteArray& f) { Put32(f, 10, 0xfffffff0U); }},
                      Damage{"PixelsInsideTable", [](QByteArray& f) { Put32(f, 10, 100); }},
                      Damage{"TooManyColours", [](QByteArray& f) { Put32(f, 46, 257); }},
                      Damage{"IndexBeyondTable",
                             [](QByteArray& f) {
                                 Put32(f, 46,
                                       16);  // a 16-entry table, but the pixels use entry 255
                             }}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace korvalen

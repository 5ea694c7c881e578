// Lines: which pixels a one-pixel line covers, the dotted pen, clipping and huge coordinates.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>

#include "support/CanvasTestSupport.h"

namespace korvalen {
namespace {

using canvastest::CountPixels;
using canvastest::kMax32;
using canvastest::kMin32;

__extension__ typedef __int128 Wide;

struct Segment {
    std::int32_t x0, y0, x1, y1;
};

void PrintTo(const Segment& s, std::ostream* out) {
    *out << '(' << s.x0 << ", " << s.y0 << ") to (" << s.x1 << ", " << s.y1 << ')';
}

// A white canvas on which lines are drawn in NOT XOR with a black pen: covered pixels turn
// black, pixels covered twice turn back to white.
Canvas XorCanvas(int width, int height, PenStyle style = PenStyle::psSolid) {
    Canvas canvas(width, height);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clBlack);
    canvas.SetPenStyle(style);
    return canvas;
}

void Draw(Canvas& canvas, const Segment& s) {
    canvas.MoveTo(s.x0, s.y0);
    canvas.LineTo(s.x1, s.y1);
}

// Checks the drawn line against the exact one: along the major axis (x when |dx| >= |dy|)
// the line covers one pixel per step, from the start up to but not including the end, each
// within half a pixel of the exact line; nothing else is covered. Only major coordinates
// whose exact minor coordinate lies clearly on the surface must show their pixel.
void ExpectNearestPixelLine(const Canvas& canvas, const Segment& s) {
    const std::int64_t dx = std::int64_t{s.x1} - s.x0;
    const std::int64_t dy = std::int64_t{s.y1} - s.y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t m0 = xMajor ? s.x0 : s.y0;
    const std::int64_t k0 = xMajor ? s.y0 : s.x0;
    const std::int64_t dm = xMajor ? dx : dy;
    const std::int64_t dk = xMajor ? dy : dx;
    const std::int64_t am = std::llabs(dm);
    const int majorSize = xMajor ? canvas.Width() : canvas.Height();
    const int minorSize = xMajor ? canvas.Height() : canvas.Width();
    for (int m = 0; m < majorSize; ++m) {
        const std::int64_t i = dm > 0 ? m - m0 : m0 - m;  // steps from the start
        const bool onSegment = i >= 0 && i < am;
        int hits = 0;
        for (int k = 0; k < minorSize; ++k) {
            const TColor colour = xMajor ? canvas.Pixel(m, k) : canvas.Pixel(k, m);
            if (colour != clBlack) {
                continue;
            }
            ++hits;
            ASSERT_TRUE(onSegment) << "pixel beyond the ends at major " << m;
            // |minor - exact| <= 1/2, scaled by 2 * am.
            const Wide offset = Wide{2} * am * (k - k0) - Wide{2} * i * dk;
            ASSERT_TRUE(offset <= am && offset >= -am) << "pixel off the line at major " << m;
        }
        ASSERT_LE(hits, 1) << "major " << m;
        if (onSegment) {
            const Wide exactTimes2am = Wide{2} * am * k0 + Wide{2} * i * dk;
            const bool clearlyInside =
                exactTimes2am >= Wide{2} * am && exactTimes2am <= Wide{2} * am * (minorSize - 2);
            if (clearlyInside) {
                ASSERT_EQ(hits, 1) << "missing pixel at major " << m;
            }
        }
    }
}

class LineEnds : public ::testing::TestWithParam<Segment> {};

TEST_P(LineEnds, CoverStartNotEndOnePixelPerStep) {
    const Segment s = GetParam();
    Canvas canvas = XorCanvas(40, 40);
    Draw(canvas, s);
    EXPECT_EQ(canvas.Pixel(s.x0, s.y0), clBlack);
    EXPECT_EQ(canvas.Pixel(s.x1, s.y1), clWhite);
    const int steps = std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0));
    EXPECT_EQ(CountPixels(canvas, clBlack), steps);
    ExpectNearestPixelLine(canvas, s);
    EXPECT_EQ(canvas.PenPos(), (TPoint{s.x1, s.y1}));
}

INSTANTIATE_TEST_SUITE_P(EightDirections, LineEnds,
                         ::testing::Values(Segment{5, 7, 30, 7}, Segment{30, 7, 5, 7},
                                           Segment{9, 3, 9, 35}, Segment{9, 35, 9, 3},
                                           Segment{2, 2, 30, 30}, Segment{30, 30, 2, 2},
                                           Segment{2, 30, 30, 2}, Segment{30, 2, 2, 30},
                                           Segment{1, 4, 38, 17}, Segment{38, 17, 1, 4},
                                           Segment{6, 1, 19, 38}, Segment{19, 38, 6, 1},
                                           Segment{3, 3, 4, 3}, Segment{3, 3, 4, 4},
                                           Segment{0, 0, 39, 2}, Segment{20, 20, 23, 21}));

TEST(Line, FromAPointToItselfDrawsNothing) {
    Canvas canvas = XorCanvas(10, 10);
    int changes = 0;
    canvas.SetChangeCallback([&] { ++changes; });
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    EXPECT_EQ(CountPixels(canvas, clWhite), 100);
    EXPECT_EQ(changes, 1);
}

TEST(Line, OppositeDirectionsDifferOnlyAtTheEnds) {
    // Drawn there and back in NOT XOR, everything cancels except the two end pixels, each of
    // which only one of the two lines covers.
    for (const Segment s : {Segment{1, 4, 38, 17}, Segment{3, 2, 9, 37}, Segment{0, 0, 36, 18},
                            Segment{2, 39, 39, 28}}) {
        Canvas canvas = XorCanvas(40, 40);
        Draw(canvas, s);
        Draw(canvas, {s.x1, s.y1, s.x0, s.y0});
        EXPECT_EQ(CountPixels(canvas, clBlack), 2);
        EXPECT_EQ(canvas.Pixel(s.x0, s.y0), clBlack);
        EXPECT_EQ(canvas.Pixel(s.x1, s.y1), clBlack);
    }
}

TEST(DottedLine, PatternRunsOnAcrossLineToAndRestartsAtMoveTo) {
    Canvas canvas = XorCanvas(20, 20, PenStyle::psDot);
    // One pixel on, one off, counted from the MoveTo and running on round the corner.
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 0);  // covers steps 0..4
    canvas.LineTo(5, 4);  // steps 5..8
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(canvas.Pixel(x, 0), x % 2 == 0 ? clBlack : clWhite) << x;
    }
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(canvas.Pixel(5, y), (5 + y) % 2 == 0 ? clBlack : clWhite) << y;
    }

    // Continuing from (3, 10) counts on (step 3 is off); a MoveTo there starts afresh (on).
    canvas.MoveTo(0, 10);
    canvas.LineTo(3, 10);
    canvas.LineTo(6, 10);
    canvas.MoveTo(0, 12);
    canvas.LineTo(3, 12);
    canvas.MoveTo(3, 12);
    canvas.LineTo(6, 12);
    EXPECT_EQ(canvas.Pixel(3, 10), clWhite);
    EXPECT_EQ(canvas.Pixel(4, 10), clBlack);
    EXPECT_EQ(canvas.Pixel(3, 12), clBlack);
    EXPECT_EQ(canvas.Pixel(4, 12), clWhite);
}

// Drawing through a small window must give exactly the pixels that the same lines give on
// a large surface, solid and dotted: clipping moves no pixel and shifts no dot.
TEST(LineClipping, WindowShowsTheSamePixelsAsTheWholeLine) {
    constexpr int kBig = 300;
    constexpr int kOx = 120;
    constexpr int kOy = 140;
    constexpr int kWw = 37;
    constexpr int kWh = 23;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> coordinate(0, kBig - 1);
    for (const PenStyle style : {PenStyle::psSolid, PenStyle::psDot}) {
        for (int n = 0; n < 400; ++n) {
            const Segment a{coordinate(random), coordinate(random), coordinate(random),
                            coordinate(random)};
            const Segment b{coordinate(random), coordinate(random), coordinate(random),
                            coordinate(random)};
            Canvas whole = XorCanvas(kBig, kBig, style);
            Canvas window = XorCanvas(kWw, kWh, style);
            // A two-segment polyline, so that the dotted count runs on across a clipped part.
            whole.MoveTo(a.x0, a.y0);
            whole.LineTo(a.x1, a.y1);
            whole.LineTo(b.x1, b.y1);
            window.MoveTo(a.x0 - kOx, a.y0 - kOy);
            window.LineTo(a.x1 - kOx, a.y1 - kOy);
            window.LineTo(b.x1 - kOx, b.y1 - kOy);
            for (int y = 0; y < kWh; ++y) {
                for (int x = 0; x < kWw; ++x) {
                    ASSERT_EQ(window.Pixel(x, y), whole.Pixel(x + kOx, y + kOy))
                        << "line " << n << " at " << x << "," << y;
                }
            }
        }
    }
}

class HugeLine : public ::testing::TestWithParam<Segment> {};

TEST_P(HugeLine, IsClippedToTheNearestPixelsOfTheExactLine) {
    const Segment s = GetParam();
    Canvas canvas = XorCanvas(64, 48);
    Draw(canvas, s);
    ExpectNearestPixelLine(canvas, s);
    // The same line again restores the picture: same ends, same direction, same pixels.
    Draw(canvas, s);
    EXPECT_EQ(CountPixels(canvas, clWhite), 64 * 48);
}

INSTANTIATE_TEST_SUITE_P(
    FullRange, HugeLine,
    ::testing::Values(Segment{kMin32, kMin32, kMax32, kMax32},
                      Segment{kMax32, kMax32, kMin32, kMin32}, Segment{kMin32, 10, kMax32, 30},
                      Segment{kMax32, 40, kMin32, 3}, Segment{5, kMin32, 40, kMax32},
                      Segment{60, kMax32, 2, kMin32}, Segment{kMax32, kMin32, kMin32, kMax32},
                      Segment{-1000000007, 999999937, 1999999973, -1500000001},
                      Segment{kMin32, 20, 30, 25}, Segment{30, 25, kMax32, 47},
                      Segment{-3, -5, 70, 50}, Segment{kMax32, kMax32, kMax32 - 1, kMin32},
                      Segment{kMin32, kMin32, kMin32 + 5, kMin32 + 3}));

TEST(Line, ZeroSizedSurfaceDrawsNothing) {
    Canvas canvas(0, 0);
    int changes = 0;
    canvas.SetChangeCallback([&] { ++changes; });
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.MoveTo(kMin32, kMin32);
    canvas.LineTo(kMax32, kMax32);
    canvas.LineTo(0, 0);
    const TPoint square[] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    canvas.Polygon(square);
    canvas.Rectangle(-10, -10, 10, 10);
    canvas.TextOut(0, 0, "text");
    canvas.SetPixel(0, 0, clRed);
    EXPECT_EQ(canvas.Width(), 0);
    EXPECT_EQ(canvas.Height(), 0);
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    EXPECT_EQ(changes, 6);
}

}  // namespace
}  // namespace korvalen

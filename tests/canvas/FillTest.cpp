// Filled figures: the even-odd fill rule, the rectangle rule, exclusive-or pairing and
// colours, and the pattern brush.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/CanvasTestSupport.h"

namespace korvalen {
namespace {

using canvastest::BrickHatch;
using canvastest::CountPixels;
using canvastest::kMax32;
using canvastest::kMin32;
using canvastest::PaintBusyBackground;
using canvastest::Snapshot;

// Two 32-bit coordinates can differ by 4294967295, and the product of two such differences passes
// what a signed 64-bit value holds, so the point test for huge triangles computes in 128 bits.
__extension__ typedef __int128 Wide;

// NOT XOR with a white pen leaves every pixel as it is, so only the fill shows.
Canvas FillOnlyCanvas(int width, int height) {
    // NOT XOR gives ~(old ^ source) per channel. A white source returns the old value, which hides
    // the outline, and a black source inverts it, which shows the fill.
    Canvas canvas(width, height);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clWhite);
    // Black as the source makes coverage countable by parity: a white pixel filled once reads
    // black, and filled twice reads white again.
    canvas.SetBrushColor(clBlack);
    return canvas;
}

TEST(PolygonFill, CoversInsidePointsWithLeftAndTopEdgesButNotRightAndBottom) {
    Canvas square = FillOnlyCanvas(30, 30);
    // The corners span 10 to 20 both ways, yet only 10 x 10 pixels may turn black: (10, 10)
    // belongs to the square, while (20, 15) and (15, 20) lie on its right and bottom edges and do
    // not.
    const TPoint corners[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    square.Polygon(corners);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool inside = x >= 10 && x < 20 && y >= 10 && y < 20;
            ASSERT_EQ(square.Pixel(x, y), inside ? clBlack : clWhite) << x << "," << y;
        }
    }
    // The slanted edge x + y = 30 is a right edge of this triangle and a left edge of the
    // other one.
    Canvas lower = FillOnlyCanvas(30, 30);
    // The upper left triangle goes on the canvas called lower and the lower right one on upper;
    // the expectations below follow the triangles.
    const TPoint upperLeft[] = {{10, 10}, {20, 10}, {10, 20}};
    lower.Polygon(upperLeft);
    Canvas upper = FillOnlyCanvas(30, 30);
    const TPoint lowerRight[] = {{20, 10}, {20, 20}, {10, 20}};
    upper.Polygon(lowerRight);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Pixel (15, 15) lies exactly on the slanted edge, as 15 + 15 = 30. The strict
            // comparison here refuses it and the >= in the next line accepts it, so the two
            // triangles meet without sharing a pixel.
            const bool inUpperLeft = x >= 10 && y >= 10 && x + y < 30;
            const bool inLowerRight = x < 20 && y < 20 && x + y >= 30;
            ASSERT_EQ(lower.Pixel(x, y), inUpperLeft ? clBlack : clWhite) << x << "," << y;
            ASSERT_EQ(upper.Pixel(x, y), inLowerRight ? clBlack : clWhite) << x << "," << y;
        }
    }
}

// Polygons that tile a region must together cover each of its pixels exactly once: filled
// in NOT XOR, a pixel covered twice would turn back and a gap would stay white.
struct Tiling {
    std::string name;
    // These are filled one after another on a single canvas, so any overlap between them shows up
    // as a pixel turned back to white.
    std::vector<std::vector<TPoint>> pieces;
    // The outline of the union of the pieces, filled once as the reference.
    std::vector<TPoint> whole;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const Tiling& tiling, std::ostream* out) {
    *out << tiling.name;
}

class PolygonTiling : public ::testing::TestWithParam<Tiling> {};

TEST_P(PolygonTiling, SharedEdgesNeitherOverlapNorLeaveGaps) {
    const Tiling& tiling = GetParam();
    Canvas pieces = FillOnlyCanvas(48, 40);
    for (const auto& piece : tiling.pieces) {
        pieces.Polygon(piece);
    }
    Canvas whole = FillOnlyCanvas(48, 40);
    whole.Polygon(tiling.whole);
    // The two pictures can only match if every pixel of the whole was inverted an odd number of
    // times by the pieces and every pixel outside it an even number of times. An overlap of two or
    // a gap leaves white where the whole is black.
    EXPECT_EQ(Snapshot(pieces), Snapshot(whole));
    // Two blank canvases would also be equal, so the reference must have filled something.
    EXPECT_GT(CountPixels(whole, clBlack), 0);
}

// The fan has four triangles meeting at (23, 17), a vertex that must still be covered once. The
// diagonal of HugeHalves is the line y = x, so it runs exactly through pixels (0, 0), (1, 1) and
// so on, and the tie rule decides each of them. The slanted edge of HugeSlantedCut enters the
// surface near y = 9.5 at x = 0 with a slope of about 0.93, although its ends lie at the limits of
// 32 bits. The last argument turns each tiling's name into the test name, so names must be unique
// and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Splits, PolygonTiling,
    ::testing::Values(
        Tiling{"Diagonal",
               {{{3, 3}, {40, 3}, {40, 35}}, {{3, 3}, {40, 35}, {3, 35}}},
               {{3, 3}, {40, 3}, {40, 35}, {3, 35}}},
        Tiling{"OddSlopes",
               {{{2, 1}, {45, 4}, {31, 38}}, {{2, 1}, {31, 38}, {5, 29}}},
               {{2, 1}, {45, 4}, {31, 38}, {5, 29}}},
        Tiling{"FanAroundAnInnerPoint",
               {{{1, 1}, {46, 2}, {23, 17}},
                {{46, 2}, {44, 38}, {23, 17}},
                {{44, 38}, {0, 37}, {23, 17}},
                {{0, 37}, {1, 1}, {23, 17}}},
               {{1, 1}, {46, 2}, {44, 38}, {0, 37}}},
        Tiling{"HugeHalves",
               {{{kMin32, kMin32}, {kMax32, kMin32}, {kMax32, kMax32}},
                {{kMin32, kMin32}, {kMax32, kMax32}, {kMin32, kMax32}}},
               {{kMin32, kMin32}, {kMax32, kMin32}, {kMax32, kMax32}, {kMin32, kMax32}}},
        Tiling{"HugeSlantedCut",
               {{{kMin32, -1999999999}, {kMax32, 2000000017}, {kMax32, kMin32}},
                {{kMin32, -1999999999}, {kMax32, kMin32}, {kMin32, kMin32}}},
               {{kMin32, -1999999999}, {kMax32, 2000000017}, {kMax32, kMin32}, {kMin32, kMin32}}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(PolygonFill, EvenOddLeavesTwiceEnclosedAreasOpen) {
    Canvas star = FillOnlyCanvas(100, 100);
    // The vertices are listed so that each edge skips a neighbour, which makes the outline cross
    // itself. Going left from (50, 55), the row meets edges near x = 33.9 and x = 23.7, an even
    // count, so the point is open. From (10, 42) it meets only one, near x = 5.8, so that point is
    // filled.
    const TPoint pentagram[] = {{50, 5}, {79, 95}, {3, 40}, {97, 40}, {21, 95}};
    star.Polygon(pentagram);
    EXPECT_EQ(star.Pixel(50, 55), clWhite);  // the inner pentagon is enclosed twice
    EXPECT_EQ(star.Pixel(50, 20), clBlack);  // top point
    EXPECT_EQ(star.Pixel(10, 42), clBlack);  // left point
    EXPECT_EQ(star.Pixel(25, 90), clBlack);  // lower left point

    Canvas bowTie = FillOnlyCanvas(21, 21);
    // The order of the corners makes two diagonals and two vertical sides, so the filled lobes are
    // the left and right ones. Left of (10, 3) the row crosses x = 0 and x = 3, two edges, and the
    // point stays white.
    const TPoint crossing[] = {{0, 0}, {20, 20}, {20, 0}, {0, 20}};
    bowTie.Polygon(crossing);
    EXPECT_EQ(bowTie.Pixel(3, 10), clBlack);
    EXPECT_EQ(bowTie.Pixel(17, 10), clBlack);
    EXPECT_EQ(bowTie.Pixel(10, 3), clWhite);
    EXPECT_EQ(bowTie.Pixel(10, 17), clWhite);
}

// A triangle reaching far outside the surface fills exactly the pixels whose points lie
// inside it (points lying exactly on an edge are left to the tie rule and not checked).
TEST(PolygonFill, HugeTriangleFillsThePointsInside) {
    // Two far corners on a line crossing the surface (y about x / 2 + 10) and one far above.
    const std::array<TPoint, 3> triangle = {TPoint{kMin32, -1073741814}, TPoint{kMax32, 1073741833},
                                            TPoint{17, kMin32}};
    // Over the surface only the long edge matters, since the other two pass far outside it. Pixels
    // above that edge, with the smaller y, are inside.
    Canvas canvas = FillOnlyCanvas(64, 48);
    canvas.Polygon(triangle);
    int filled = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The cross product of each edge with the point (x, y).
            int positive = 0;
            int negative = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                const TPoint a = triangle[i];
                const TPoint b = triangle[(i + 1) % 3];
                // Each operand is widened before the subtraction, because kMax32 - kMin32 would
                // already overflow an int. The sign tells on which side of the line through a and
                // b the point lies, and zero means that it is on the line.
                const Wide cross =
                    (Wide{b.X} - a.X) * (Wide{y} - a.Y) - (Wide{b.Y} - a.Y) * (Wide{x} - a.X);
                positive += cross > 0 ? 1 : 0;
                negative += cross < 0 ? 1 : 0;
            }
            // With a zero among the three products the signs add up to fewer than 3, which marks a
            // point on the line of some edge.
            if (positive + negative < 3) {
                continue;
            }
            // A point inside lies on the same side of all three edges. Accepting either sign makes
            // the test independent of the direction in which the corners are listed.
            const bool inside = positive == 3 || negative == 3;
            filled += inside ? 1 : 0;
            ASSERT_EQ(canvas.Pixel(x, y), inside ? clBlack : clWhite) << x << "," << y;
        }
    }
    // Both bounds are needed: an edge that missed the surface would leave it all inside or all
    // outside, and the loop would then prove nothing about where the edge falls.
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 64 * 48);
}

TEST(PolygonFill, PointsThatAllCoincideDrawNothing) {
    // In NOT XOR a pixel drawn an even number of times reads white again and would go unnoticed.
    // In copy mode any touched pixel stays red or blue.
    for (const PenMode mode : {PenMode::pmCopy, PenMode::pmNotXor}) {
        Canvas canvas(10, 10);
        canvas.SetPenMode(mode);
        canvas.SetPenColor(clRed);
        canvas.SetBrushColor(clBlue);
        int changes = 0;
        // Set after the pen and brush are prepared, so the counter sees only what the two Polygon
        // calls report.
        canvas.SetChangeCallback([&] { ++changes; });
        const TPoint same[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
        canvas.Polygon(same);
        const TPoint inside[] = {{4, 4}, {4, 4}, {4, 4}};
        canvas.Polygon(inside);
        EXPECT_EQ(CountPixels(canvas, clWhite), 100);
        // One notification is expected for each Polygon call, even though neither changes a pixel.
        EXPECT_EQ(changes, 2);
    }
}

TEST(PolygonOutline, IsDrawnAfterTheFillAsLineToWouldDrawIt) {
    // In NOT XOR a pixel that both the fill and the outline cover gets both: black fill
    // and red outline give cyan there.
    Canvas canvas(30, 30);
    // The red pen gives ~(white ^ red) = red on untouched white, but ~(black ^ red) = cyan where
    // the fill has already turned the pixel black. The four possible colours therefore tell which
    // of the two passes reached a pixel.
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clRed);
    canvas.SetBrushColor(clBlack);
    const TPoint triangle[] = {{2, 2}, {27, 6}, {9, 25}};
    canvas.Polygon(triangle);

    // The outline alone, as three LineTo calls on another canvas.
    Canvas lines(30, 30);
    lines.SetPenMode(PenMode::pmNotXor);
    lines.SetPenColor(clRed);
    // The path returns to its start at (2, 2), as Polygon closes its outline by itself. A pixel
    // drawn twice here would be white again and count as off the outline below.
    lines.MoveTo(2, 2);
    lines.LineTo(27, 6);
    lines.LineTo(9, 25);
    lines.LineTo(2, 2);
    // The white pen of this canvas isolates the fill, so outline and fill can be recombined pixel
    // by pixel.
    Canvas fill = FillOnlyCanvas(30, 30);
    fill.Polygon(triangle);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool onOutline = lines.Pixel(x, y) == clRed;
            const bool filled = fill.Pixel(x, y) == clBlack;
            const TColor expected =
                onOutline ? (filled ? RGB(0, 255, 255) : clRed) : (filled ? clBlack : clWhite);
            ASSERT_EQ(canvas.Pixel(x, y), expected) << x << "," << y;
        }
    }
    // This canvas never had a MoveTo, so its pen must still be where it started.
    EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));  // the outline does not move the pen
}

TEST(RectangleRule, OutlinesColumnsX1AndX2Minus1AndFillsInside) {
    // The second set swaps both corners of the first, and the same picture is expected from both.
    for (const std::array<int, 4> corners :
         {std::array<int, 4>{2, 3, 9, 8}, std::array<int, 4>{9, 8, 2, 3}}) {
        Canvas canvas(12, 10);
        canvas.SetPenColor(clRed);
        canvas.SetBrushColor(clBlue);
        canvas.Rectangle(corners[0], corners[1], corners[2], corners[3]);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                // From x1 = 2 and x2 = 9 the figure covers columns 2 to 8, and from y1 = 3 and y2
                // = 8 rows 3 to 7. Column 9 and row 8 stay white.
                const bool within = x >= 2 && x <= 8 && y >= 3 && y <= 7;
                const bool border = within && (x == 2 || x == 8 || y == 3 || y == 7);
                const TColor expected = border ? clRed : within ? clBlue : clWhite;
                ASSERT_EQ(canvas.Pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

// In NOT XOR every outline pixel, corners included, must be drawn exactly once.
class RectangleOutline : public ::testing::TestWithParam<std::array<int, 4>> {};

TEST_P(RectangleOutline, CoversEachBorderPixelOnce) {
    const auto [x1, y1, x2, y2] = GetParam();
    Canvas canvas(20, 20);
    canvas.SetPenMode(PenMode::pmNotXor);
    // Without a fill the interior must stay white, so a black pixel can only come from the
    // outline.
    canvas.SetBrushStyle(BrushStyle::bsClear);
    canvas.Rectangle(x1, y1, x2, y2);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // When x2 is x1 + 1 the left and right columns are the same one. An outline that drew
            // both would turn it back to white and fail here.
            const bool border = x >= x1 && x < x2 && y >= y1 && y < y2 &&
                                (x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1);
            ASSERT_EQ(canvas.Pixel(x, y), border ? clBlack : clWhite) << x << "," << y;
        }
    }
}

// The sizes are the degenerate ones besides a normal rectangle: one column, one row, a single
// pixel, a 2 x 2 block that is all border, and x1 = x2, for which nothing may be drawn.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RectangleOutline,
    ::testing::Values(std::array<int, 4>{3, 4, 15, 12}, std::array<int, 4>{3, 4, 4, 12},
                      std::array<int, 4>{3, 4, 15, 5}, std::array<int, 4>{6, 6, 7, 7},
                      std::array<int, 4>{5, 5, 7, 7}, std::array<int, 4>{5, 5, 5, 9}));

// Every figure drawn twice in NOT XOR over a busy picture restores it pixel for pixel.
struct Figure {
    std::string name;
    // Called twice on the same canvas, so it has to set the pen, brush and starting position it
    // depends on each time and must leave the pen mode alone.
    std::function<void(Canvas&)> draw;
};

void PrintTo(const Figure& figure, std::ostream* out) {
    *out << figure.name;
}

const PatternBitmap& Hatch() {
    // SetBrushPattern is given the address of this object. A function-local static is built on
    // first use and then lives until the program ends, so the address stays valid for every
    // canvas.
    static const PatternBitmap hatch = BrickHatch();
    return hatch;
}

class NotXorPairing : public ::testing::TestWithParam<Figure> {};

// The rule undoes itself for any source: ~(~(p ^ s) ^ s) = p. With p = 0x12 and s = 0x0F the first
// pass gives 0xE2 and the second 0x12 again. It holds only if both passes touch the same pixels
// with the same source, so dots and hatch must fall in the same places each time.
TEST_P(NotXorPairing, DrawingTwiceRestoresThePicture) {
    Canvas canvas(64, 48);
    PaintBusyBackground(canvas);
    canvas.SetPenMode(PenMode::pmNotXor);
    const auto before = Snapshot(canvas);
    GetParam().draw(canvas);
    // A figure that drew nothing would pass the second comparison trivially.
    EXPECT_NE(Snapshot(canvas), before);
    GetParam().draw(canvas);
    EXPECT_EQ(Snapshot(canvas), before);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, NotXorPairing,
    ::testing::Values(
        Figure{"SolidPolyline",
               [](Canvas& c) {
                   c.SetPenColor(clRed);
                   c.MoveTo(3, 4);
                   c.LineTo(60, 20);
                   c.LineTo(10, 44);
                   // Repeating the current position gives a line of no length, which must pair up
                   // as well.
                   c.LineTo(10, 44);
                   c.LineTo(kMin32, kMax32);
               }},
        Figure{"DottedPolyline",
               [](Canvas& c) {
                   c.SetPenColor(clBlack);
                   c.SetPenStyle(PenStyle::psDot);
                   c.MoveTo(-20, 7);
                   c.LineTo(61, 40);
                   c.LineTo(30, 0);
               }},
        Figure{"SolidPolygon",
               [](Canvas& c) {
                   c.SetPenColor(clBlack);
                   c.SetBrushColor(clPaleGreen);
                   // The last point repeats the first, so the closing edge has no length.
                   const TPoint face[] = {{5, 30}, {40, 30}, {60, 10}, {25, 10}, {5, 30}};
                   c.Polygon(face);
               }},
        Figure{"HatchPolygon",
               [](Canvas& c) {
                   c.SetBrushPattern(&Hatch());
                   c.SetPenColor(clRed);
                   const TPoint face[] = {{12, 40}, {22, 40}, {22, 3}, {12, 3}};
                   c.Polygon(face);
               }},
        Figure{"SelfCrossingDottedPolygon",
               [](Canvas& c) {
                   c.SetPenStyle(PenStyle::psDot);
                   c.SetBrushColor(clBlue);
                   const TPoint star[] = {{32, 1}, {52, 46}, {2, 17}, {62, 17}, {12, 46}};
                   c.Polygon(star);
               }},
        Figure{"HugePolygon",
               [](Canvas& c) {
                   c.SetBrushPattern(&Hatch());
                   const TPoint face[] = {{kMin32, 20}, {kMax32, kMin32}, {30, kMax32}};
                   c.Polygon(face);
               }},
        Figure{"Rectangle",
               [](Canvas& c) {
                   c.SetPenColor(clGreen);
                   c.SetBrushColor(clRed);
                   c.Rectangle(4, 5, 50, 40);
               }},
        Figure{"HatchRectangleDotted",
               [](Canvas& c) {
                   c.SetPenStyle(PenStyle::psDot);
                   c.SetBrushPattern(&Hatch());
                   // The left and right borders, columns -9 and 69, lie off the 64 pixel wide
                   // surface, so only the dotted top and bottom rows are visible.
                   c.Rectangle(-9, 3, 70, 45);
               }},
        Figure{"ThinRectangle", [](Canvas& c) { c.Rectangle(7, 2, 8, 40); }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(NotXorColours, OverlappingFiguresCombine) {
    Canvas canvas(40, 20);
    canvas.SetPenMode(PenMode::pmNotXor);
    // Red line over black line: cyan.
    canvas.SetPenColor(clBlack);
    // LineTo moves the pen to its end, so the second line over the same row needs a MoveTo of its
    // own.
    canvas.MoveTo(0, 1);
    canvas.LineTo(40, 1);
    canvas.SetPenColor(clRed);
    canvas.MoveTo(0, 1);
    canvas.LineTo(40, 1);
    EXPECT_EQ(canvas.Pixel(5, 1), RGB(0, 255, 255));

    // The ground surface's fill shows pale green on white; a black line over it
    // RGB(23, 0, 23); the hatch's grey over it RGB(203, 220, 203), its white see-through.
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clPaleGreen);
    // The corners reach past the left, right and bottom of the surface, and the white pen leaves
    // row 3, the only border row on it, unchanged.
    canvas.Rectangle(-1, 3, 41, 21);
    EXPECT_EQ(canvas.Pixel(5, 10), clPaleGreen);
    canvas.SetPenColor(clBlack);
    canvas.MoveTo(0, 5);
    canvas.LineTo(40, 5);
    EXPECT_EQ(canvas.Pixel(5, 5), RGB(23, 0, 23));
    // The pen goes back to white so that the outline of the band leaves the colours alone.
    canvas.SetPenColor(clWhite);
    canvas.SetBrushPattern(&Hatch());
    const TPoint band[] = {{0, 8}, {40, 8}, {40, 20}, {0, 20}};
    canvas.Polygon(band);
    // Green 232 under the hatch's 220 in the red and blue channels gives ~(232 ^ 220) = 203, and
    // 255 under 220 gives 220.
    EXPECT_EQ(canvas.Pixel(5, 11), RGB(203, 220, 203));  // row 11: 11 mod 8 = 3, a line
    EXPECT_EQ(canvas.Pixel(2, 9), RGB(203, 220, 203));   // column 2 of the upper course
    EXPECT_EQ(canvas.Pixel(5, 9), clPaleGreen);
}

class PatternOrigin : public ::testing::TestWithParam<std::array<int, 2>> {};

TEST_P(PatternOrigin, PixelTakesPatternPixelOfItsOwnPosition) {
    const auto [left, top] = GetParam();
    const PatternBitmap pattern = [] {
        // Red encodes the column and green the row in steps of 30, at most 210, so all 64 pixels
        // differ and a shifted, mirrored or transposed pattern is caught.
        PatternBitmap p{8, 8, std::vector<std::uint32_t>(64)};
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                p.Set(
                    x, y,
                    RGB(static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 30), 77));
            }
        }
        return p;
    }();
    for (const PenMode mode : {PenMode::pmCopy, PenMode::pmNotXor}) {
        Canvas canvas(60, 50);
        canvas.SetPenMode(mode);
        // The canvas gets a pointer, so the pattern is declared outside the loop and outlives both
        // canvases.
        canvas.SetBrushPattern(&pattern);
        const TPoint face[] = {
            {left, top}, {left + 30, top}, {left + 30, top + 20}, {left, top + 20}};
        canvas.Polygon(face);
        // The range stays clear of the outline, which is drawn with the pen and not the pattern.
        for (int y = top + 1; y < top + 19; ++y) {
            // Starting at 0 or later skips columns off the surface and keeps x % 8 from going
            // negative when left is -5. For the face at (13, 21), pixel (14, 22) must take pattern
            // pixel (6, 6); a pattern anchored at the corner would give (1, 1).
            for (int x = std::max(left + 1, 0); x < left + 29; ++x) {
                // Over white, NOT XOR shows the source as it is, like overwriting.
                ASSERT_EQ(canvas.Pixel(x, y), pattern.At(x % 8, y % 8)) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, PatternOrigin,
                         ::testing::Values(std::array<int, 2>{0, 0}, std::array<int, 2>{13, 21},
                                           std::array<int, 2>{-5, 3}, std::array<int, 2>{27, 29}));

}  // namespace
}  // namespace korvalen

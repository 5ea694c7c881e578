// The brush's state rules, the change notification, and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/CanvasTestSupport.h"
#include "files/SurfaceImage.h"

namespace korvalen {
namespace {

using canvastest::BrickHatch;
using canvastest::CountPixels;
using canvastest::kMax32;
using canvastest::kMin32;

// One brush transition: the change runs on a new canvas, and the other fields are the state
// expected after it. With keepsPattern the canvas must still return the very pointer it was given;
// without it, null.
struct BrushCase {
    std::string name;
    std::function<void(Canvas&, const PatternBitmap&)> change;
    BrushStyle style;
    TColor colour;
    bool keepsPattern;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages in place of the object's raw bytes.
void PrintTo(const BrushCase& c, std::ostream* out) {
    *out << c.name;
}

class BrushState : public ::testing::TestWithParam<BrushCase> {};

TEST_P(BrushState, FollowsTheBrushRules) {
    // The pattern is compared by address, so the canvas refers to this object. It is declared
    // before the canvas and therefore outlives it.
    const PatternBitmap hatch = BrickHatch();
    Canvas canvas(4, 4);
    GetParam().change(canvas, hatch);
    EXPECT_EQ(canvas.BrushStyleValue(), GetParam().style);
    EXPECT_EQ(canvas.BrushColor(), GetParam().colour);
    EXPECT_EQ(canvas.BrushPattern(), GetParam().keepsPattern ? &hatch : nullptr);
}

// The last argument turns each case's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Transitions, BrushState,
                         ::testing::Values(BrushCase{"PatternMakesWhiteSolid",
                                                     [](Canvas& c, const PatternBitmap& p) {
                                                         // The brush is cleared first to show that setting a
                                                         // pattern also ends the clear style.
                                                         c.SetBrushStyle(BrushStyle::bsClear);
                                                         c.SetBrushPattern(&p);
                                                     },
                                                     BrushStyle::bsSolid, clWhite, true},
                                           BrushCase{"ColourDropsPattern",
                                                     [](Canvas& c, const PatternBitmap& p) {
                                                         c.SetBrushPattern(&p);
                                                         c.SetBrushColor(clPaleGreen);
                                                     },
                                                     BrushStyle::bsSolid, clPaleGreen, false},
                                           BrushCase{"SameColourAlsoDropsPattern",
                                                     [](Canvas& c, const PatternBitmap& p) {
                                                         // White is already the brush colour once a pattern
                                                         // is set, as the first case shows. A shortcut that
                                                         // returned early for an unchanged colour would
                                                         // wrongly keep the pattern.
                                                         c.SetBrushPattern(&p);
                                                         c.SetBrushColor(clWhite);
                                                     },
                                                     BrushStyle::bsSolid, clWhite, false},
                                           BrushCase{"StyleDropsPattern",
                                                     [](Canvas& c, const PatternBitmap& p) {
                                                         // The same trap for the style: it is already solid
                                                         // here, yet setting it again must drop the pattern.
                                                         c.SetBrushPattern(&p);
                                                         c.SetBrushStyle(BrushStyle::bsSolid);
                                                     },
                                                     BrushStyle::bsSolid, clWhite, false},
                                           BrushCase{"ClearMakesWhite",
                                                     [](Canvas& c, const PatternBitmap&) {
                                                         // Red is set first so that the white expected
                                                         // afterwards can only come from the change to clear.
                                                         c.SetBrushColor(clRed);
                                                         c.SetBrushStyle(BrushStyle::bsClear);
                                                     },
                                                     BrushStyle::bsClear, clWhite, false},
                                           BrushCase{"ColourWhileClearMakesSolid",
                                                     [](Canvas& c, const PatternBitmap&) {
                                                         // Choosing a colour is enough to leave the clear
                                                         // style; no separate call for the solid style is
                                                         // needed.
                                                         c.SetBrushStyle(BrushStyle::bsClear);
                                                         c.SetBrushColor(clBlue);
                                                     },
                                                     BrushStyle::bsSolid, clBlue, false}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(Brush, ClearFillsNothingAndAnUnloadedPatternIsWhite) {
    const TPoint square[] = {{2, 2}, {18, 2}, {18, 18}, {2, 18}};
    Canvas canvas(20, 20);
    // Not-xor with a white pen leaves a pixel d as it was, since NOT(d XOR FFFFFF) = d. All 20 *
    // 20 = 400 pixels must still be white afterwards.
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clWhite);  // outline without effect
    canvas.SetBrushColor(clRed);
    canvas.SetBrushStyle(BrushStyle::bsClear);
    canvas.Polygon(square);
    EXPECT_EQ(CountPixels(canvas, clWhite), 400);

    canvas.SetPenMode(PenMode::pmCopy);
    const PatternBitmap unloaded;
    // The pattern set here is dropped again by the red colour two calls later, so the first
    // polygon is filled red. Only the second one, after the pattern is set anew, shows how an
    // unloaded pattern fills: white.
    canvas.SetBrushPattern(&unloaded);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clRed);
    canvas.Polygon(square);
    EXPECT_EQ(canvas.Pixel(10, 10), clRed);
    canvas.SetBrushPattern(&unloaded);
    canvas.Polygon(square);
    EXPECT_EQ(canvas.Pixel(10, 10), clWhite);
    // The corner belongs to the outline, which the pen still draws in black around the white fill.
    EXPECT_EQ(canvas.Pixel(2, 2), clBlack);
}

// Every drawing operation reports one change; moving and changing pen or brush report none.
struct Operation {
    // The callback count expected from run is in changes: 1 for a drawing call however many pixels
    // or edges it has, 0 for a call that only alters state.
    std::string name;
    std::function<void(Canvas&)> run;
    int changes;
};

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

class ChangeCallback : public ::testing::TestWithParam<Operation> {};

TEST_P(ChangeCallback, IsCalledOncePerDrawing) {
    Canvas canvas(16, 16);
    int changes = 0;
    // Installed after the canvas is built, so whatever construction does is not counted.
    canvas.SetChangeCallback([&] { ++changes; });
    GetParam().run(canvas);
    EXPECT_EQ(changes, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ChangeCallback,
    ::testing::Values(Operation{"MoveTo", [](Canvas& c) { c.MoveTo(3, 3); }, 0},
                      Operation{"PenAndBrush",
                                [](Canvas& c) {
                                    // Six setters in a row must add up to no report at all; one
                                    // that notified would make the count nonzero.
                                    c.SetPenColor(clRed);
                                    c.SetPenMode(PenMode::pmNotXor);
                                    c.SetPenStyle(PenStyle::psDot);
                                    c.SetBrushColor(clBlue);
                                    c.SetBrushStyle(BrushStyle::bsClear);
                                    c.SetFontSize(12);
                                },
                                0},
                      Operation{"LineTo", [](Canvas& c) { c.LineTo(9, 9); }, 1},
                      Operation{"LineOffSurface", [](Canvas& c) { c.LineTo(-50, -9); }, 1},
                      Operation{"Polygon",
                                [](Canvas& c) {
                                    // Three edges and a fill still count as one change, so the
                                    // polygon may not report each edge on its own.
                                    const TPoint points[] = {{1, 1}, {9, 1}, {5, 9}};
                                    c.Polygon(points);
                                },
                                1},
                      Operation{"Rectangle", [](Canvas& c) { c.Rectangle(1, 1, 9, 9); }, 1},
                      Operation{"TextOut", [](Canvas& c) { c.TextOut(1, 1, "A"); }, 1},
                      Operation{"SetPixel", [](Canvas& c) { c.SetPixel(1, 1, clRed); }, 1}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(Canvas, ResizeGivesAWhiteSurfaceAndPixelsOutsideReadWhite) {
    Canvas canvas(5, 5);
    canvas.SetPixel(1, 1, clRed);
    EXPECT_EQ(canvas.Pixel(1, 1), clRed);
    // Valid columns are 0 to 4; -1 and 5 are the nearest ones outside on either side.
    canvas.SetPixel(-1, 2, clRed);
    canvas.SetPixel(5, 2, clRed);
    canvas.Resize(7, 3);
    EXPECT_EQ(canvas.Width(), 7);
    EXPECT_EQ(canvas.Height(), 3);
    // 7 * 3 = 21, the entire new surface: the red pixel at (1, 1) is not carried over although
    // that position still exists.
    EXPECT_EQ(CountPixels(canvas, clWhite), 21);
    EXPECT_EQ(canvas.Pixel(7, 0), clWhite);
    // With the extreme coordinates, a range check made after computing an index could overflow;
    // the test must come before the arithmetic.
    EXPECT_EQ(canvas.Pixel(kMin32, kMax32), clWhite);
    EXPECT_EQ(SurfaceImage(canvas).format(), QImage::Format_RGB32);
}

TEST(Canvas, TakenPictureOutlivesTheSurfaceWhichIsLeftEmpty) {
    QImage taken;
    QImage shared;
    {
        Canvas canvas(6, 4);
        canvas.SetPixel(2, 1, clRed);
        canvas.SetPixel(5, 3, clBlue);
        taken = TakeSurfaceImage(canvas);
        shared = taken;  // a second reference to the same pixels
        EXPECT_EQ(canvas.Width(), 0);
        EXPECT_EQ(canvas.Pixels(), nullptr);
        EXPECT_TRUE(TakeSurfaceImage(canvas).isNull());
    }
    taken = QImage();
    ASSERT_EQ(shared.size(), QSize(6, 4));
    EXPECT_EQ(shared.format(), QImage::Format_RGB32);
    EXPECT_EQ(shared.pixel(2, 1), 0xffff0000U);
    EXPECT_EQ(shared.pixel(5, 3), 0xff0000ffU);
    EXPECT_EQ(shared.pixel(0, 0), 0xffffffffU);
}

// A batch's pictures hand their memory on: once the last copy of a taken picture goes, its
// memory is in the store, and a new surface drawn in it starts white all over.
TEST(SurfaceImageTest, TakenPicturesMemoryGoesRoundThroughTheStore) {
    const auto store = std::make_shared<PixelStore>(2);
    const std::uint32_t* bits = nullptr;
    {
        Canvas canvas(6, 4);
        canvas.SetPixel(2, 1, clRed);
        bits = canvas.Pixels();
        const QImage taken = TakeSurfaceImage(canvas, store);
        EXPECT_EQ(taken.pixel(2, 1), 0xffff0000U);
        EXPECT_TRUE(store->Take(24).empty());  // still in use
    }
    std::vector<std::uint32_t> piece = store->Take(24);
    EXPECT_EQ(piece.data(), bits);
    EXPECT_TRUE(store->Take(24).empty());

    Canvas next;
    next.ReuseMemory(std::move(piece));
    next.Resize(3, 8);
    EXPECT_EQ(next.Pixels(), bits);
    EXPECT_TRUE(std::all_of(next.Pixels(), next.Pixels() + 24,
                            [](std::uint32_t p) { return p == 0xffffffffU; }));

    // The smallest piece that holds the picture; a third piece beyond the store's two goes.
    store->Give(std::vector<std::uint32_t>(100));
    store->Give(std::vector<std::uint32_t>(30));
    store->Give(std::vector<std::uint32_t>(50));
    EXPECT_EQ(store->Take(24).capacity(), 30U);
    EXPECT_EQ(store->Take(24).capacity(), 100U);
    EXPECT_TRUE(store->Take(24).empty());
}

// ---- Text ---------------------------------------------------------------------------------

constexpr TColor kGround = RGB(232, 255, 232);

// Pen and brush share the ground colour, so the outline cannot be told from the fill. Rectangle
// leaves out its right and bottom edge, so passing width and height covers the surface exactly.
// The returned canvas keeps this solid brush: a test that wants bare glyphs has to set the clear
// style itself.
Canvas GroundCanvas(int width, int height) {
    Canvas canvas(width, height);
    canvas.SetBrushColor(kGround);
    canvas.SetPenColor(kGround);
    canvas.Rectangle(0, 0, width, height);
    return canvas;
}

struct Box {
    // The start values are reversed so that the first matching pixel replaces all four. With no
    // match, left stays at 1 << 30 and right at -1, so left > right marks an empty box.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
};

// Scans every pixel and widens the box for each exact match of the colour; blended shades do not
// count.
Box BoxOf(const Canvas& canvas, TColor colour) {
    Box box;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

TEST(Text, ClearBrushDrawsOnlyPureTextColourFromTheTopLeftCorner) {
    Canvas canvas = GroundCanvas(200, 60);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetFontSize(10);
    canvas.SetFontColor(clBlue);
    canvas.SetBrushStyle(BrushStyle::bsClear);
    canvas.TextOut(40, 20, "OW 50.00");
    const int blue = CountPixels(canvas, clBlue);
    // The lower limit keeps the checks below from passing when no text was drawn at all.
    EXPECT_GT(blue, 20);
    // Smoothed glyph edges would be neither pure blue nor ground, and the two counts would fall
    // short of 12000.
    EXPECT_EQ(blue + CountPixels(canvas, kGround), 200 * 60);  // no blended colours
    const Box box = BoxOf(canvas, clBlue);
    // TextOut's position is the top left corner of the text, so no glyph pixel may lie left of x =
    // 40 or above y = 20.
    EXPECT_GE(box.left, 40);
    EXPECT_GE(box.top, 20);
    EXPECT_LT(box.bottom, 20 + 20);
    // The pen mode does not apply: drawing it again does not erase it.
    canvas.TextOut(40, 20, "OW 50.00");
    // Under not-xor a second drawing would restore the ground and bring the count to 0; an equal
    // count shows that text is simply written over.
    EXPECT_EQ(CountPixels(canvas, clBlue), blue);
}

TEST(Text, SolidBrushFillsTheTextBox) {
    Canvas canvas = GroundCanvas(120, 40);
    canvas.SetFontColor(clBlue);
    canvas.SetBrushColor(clRed);
    // The two leading blanks have no glyph pixels, so the corner shows the text's background and
    // nothing else.
    canvas.TextOut(10, 10, "  TT");
    EXPECT_EQ(canvas.Pixel(10, 10), clRed);  // leading blanks: the box's corner is background
    EXPECT_EQ(canvas.Pixel(9, 10), kGround);
    EXPECT_EQ(canvas.Pixel(10, 9), kGround);
    EXPECT_GT(CountPixels(canvas, clBlue), 0);
    const Box box = BoxOf(canvas, clRed);
    // The filled box must begin exactly at the position given to TextOut, not at the first visible
    // letter.
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 10);
}

TEST(Text, EscapementTurnsCounterClockwiseAboutTheTopLeftCorner) {
    // Seen in the text's own frame (u along the text, v down across it), the drawn pixels
    // must lie right of and below the corner whatever the turn, and occupy the same extent.
    struct Frame {
        // Inclusive limits measured from the corner (50, 50), so a pixel on the corner itself has
        // u = 0 and v = 0.
        int uMin, uMax, vMin, vMax;
    };
    std::vector<Frame> frames;
    // Tenths of a degree: 900 is a quarter turn. -900 is the same direction as 2700 and must give
    // the same frame.
    for (const int escapement : {900, 1800, 2700, -900}) {
        Canvas canvas = GroundCanvas(100, 100);
        // Starting from the current font keeps its family; only size, colour and turn are
        // replaced.
        FontDescription font = canvas.Font();
        font.PointSize = 10;
        font.Color = clBlue;
        font.Escapement = escapement;
        canvas.SetFont(font);
        canvas.SetBrushStyle(BrushStyle::bsClear);
        canvas.TextOut(50, 50, "HHHH");
        const int blue = CountPixels(canvas, clBlue);
        ASSERT_GT(blue, 20) << escapement;
        EXPECT_EQ(blue + CountPixels(canvas, kGround), 100 * 100) << escapement;
        const Box b = BoxOf(canvas, clBlue);
        // Counter-clockwise on the screen: at 90 degrees the text runs upwards and its
        // "down" points to the right.
        switch ((escapement + 3600) % 3600) {
            case 900:
                // Here u = 50 - y and v = x - 50. Since u falls as y grows, the smallest u comes
                // from the bottom of the box and the largest from its top.
                frames.push_back({50 - b.bottom, 50 - b.top, b.left - 50, b.right - 50});
                break;
            case 1800:
                // At 180 degrees both axes run backwards: u = 50 - x and v = 50 - y, so both pairs
                // of limits swap.
                frames.push_back({50 - b.right, 50 - b.left, 50 - b.bottom, 50 - b.top});
                break;
            case 2700:
                // At 270 degrees the text runs down the screen: u = y - 50, and its "down" points
                // left, v = 50 - x.
                frames.push_back({b.top - 50, b.bottom - 50, 50 - b.right, 50 - b.left});
                break;
        }
    }
    for (const Frame& frame : frames) {
        // One pixel of slack is allowed because turning about a pixel's corner can shift the
        // inclusive limits by one.
        EXPECT_GE(frame.uMin, -1);
        EXPECT_GE(frame.vMin, -1);
        // The 90 degree frame is the reference for the others; a turn about another point would
        // shift u or v by more than a pixel.
        EXPECT_NEAR(frame.uMin, frames[0].uMin, 1);
        EXPECT_NEAR(frame.uMax, frames[0].uMax, 1);
        EXPECT_NEAR(frame.vMin, frames[0].vMin, 1);
        EXPECT_NEAR(frame.vMax, frames[0].vMax, 1);
    }
    // Four letters are more than twice as long as they are tall. This fails if u and v were
    // exchanged in all the frames, which the comparisons among them could not notice.
    EXPECT_GT(frames[0].uMax - frames[0].uMin, 2 * (frames[0].vMax - frames[0].vMin));
}

TEST(Text, FontSizeDropsTheTurnAndColourKeepsIt) {
    Canvas canvas(10, 10);
    EXPECT_EQ(canvas.Font().Family, "MS Sans Serif");
    FontDescription font = canvas.Font();
    // 30 degrees. Setting the colour must carry it along, while setting the size goes back to
    // upright text but keeps the colour. Code that wants turned text in a new size therefore has
    // to pass the whole font through SetFont.
    font.Escapement = 300;
    canvas.SetFont(font);
    canvas.SetFontColor(clBlue);
    EXPECT_EQ(canvas.Font().Escapement, 300);
    canvas.SetFontSize(10);
    EXPECT_EQ(canvas.Font().Escapement, 0);
    EXPECT_EQ(canvas.Font().PointSize, 10);
    EXPECT_EQ(canvas.Font().Color, clBlue);
}

TEST(Text, FarOffOrPartlyOffTheSurfaceIsClipped) {
    Canvas canvas = GroundCanvas(50, 30);
    canvas.SetFontColor(clBlue);
    canvas.SetBrushStyle(BrushStyle::bsClear);
    // From these positions, adding the text's width or height to the coordinate would overflow 32
    // bits, and a wrapped result could land on the surface.
    for (const auto& [x, y] : {std::pair{kMax32, kMax32}, std::pair{kMin32, kMin32},
                               std::pair{kMin32, 10}, std::pair{10, kMax32}}) {
        FontDescription font = canvas.Font();
        // At 45 degrees the turned box extends along both axes, so both coordinates enter the
        // clipping.
        font.Escapement = 450;
        canvas.SetFont(font);
        canvas.TextOut(x, y, "far away");
    }
    EXPECT_EQ(CountPixels(canvas, kGround), 50 * 30);
    // Setting the size also resets the 45 degree turn, so the next text is upright. It starts 6
    // pixels left of and 3 above the surface, and the part that reaches inside must still be
    // drawn.
    canvas.SetFontSize(10);
    canvas.TextOut(-6, -3, "WWWW");
    EXPECT_GT(CountPixels(canvas, clBlue), 0);
}

// A magnified text is the plain text's pixels, each drawn as an m x m square, the squares'
// corners m times as far from the text's origin as the pixels were, at every turn.
struct Magnified {
    int escapement;
    int magnification;
};

class MagnifiedText : public ::testing::TestWithParam<Magnified> {};

TEST_P(MagnifiedText, IsEachPixelOfThePlainTextAsASquare) {
    const auto [escapement, m] = GetParam();
    const auto draw = [escapement](int magnification) {
        Canvas canvas = GroundCanvas(240, 240);
        canvas.SetFontSize(10);
        FontDescription font = canvas.Font();
        font.Color = clBlue;
        font.Escapement = escapement;
        font.Magnification = magnification;
        canvas.SetFont(font);
        canvas.SetBrushStyle(BrushStyle::bsClear);
        canvas.TextOut(120, 120, "TT 47");
        return canvas;
    };
    const Canvas plain = draw(1);
    const Canvas magnified = draw(m);
    const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    int blue = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 240; ++x) {
            const TColor expected =
                plain.Pixel(120 + floorDiv(x - 120, m), 120 + floorDiv(y - 120, m));
            ASSERT_EQ(magnified.Pixel(x, y), expected == clBlue ? clBlue : kGround)
                << "at " << x << ", " << y;
            blue += expected == clBlue ? 1 : 0;
        }
    }
    EXPECT_EQ(blue, CountPixels(plain, clBlue) * m * m);
}

TEST_P(MagnifiedText, HasItsExtentMagnified) {
    const auto [escapement, m] = GetParam();
    Canvas canvas(10, 10);
    canvas.SetFontSize(10);
    FontDescription font = canvas.Font();
    font.Escapement = escapement;
    canvas.SetFont(font);
    const TPoint plain = canvas.TextExtent("OW 50.00");
    font.Magnification = m;
    canvas.SetFont(font);
    const TPoint magnified = canvas.TextExtent("OW 50.00");
    EXPECT_EQ(magnified.X, plain.X * m);
    EXPECT_EQ(magnified.Y, plain.Y * m);
}

INSTANTIATE_TEST_SUITE_P(Turns, MagnifiedText,
                         ::testing::Values(Magnified{0, 2}, Magnified{0, 3}, Magnified{300, 2},
                                           Magnified{900, 2}, Magnified{-450, 3},
                                           Magnified{1800, 2}),
                         [](const ::testing::TestParamInfo<Magnified>& c) {
                             return "Turn" + std::to_string(c.param.escapement + 3600) + "Times" +
                                    std::to_string(c.param.magnification);
                         });

}  // namespace
}  // namespace korvalen

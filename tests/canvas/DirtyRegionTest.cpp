// The dirty region: what drawing may have changed, so that a window can show only that.
#include <gtest/gtest.h>

#include <QRect>
#include <QRegion>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/CanvasTestSupport.h"
#include "files/SurfaceImage.h"

namespace korvalen {
namespace {

using canvastest::BrickHatch;
using canvastest::kMax32;
using canvastest::kMin32;
using canvastest::PaintBusyBackground;
using canvastest::Snapshot;

// The smallest rectangle holding every pixel that differs between two snapshots.
QRect ChangedPixels(const std::vector<TColor>& before, const std::vector<TColor>& after,
                    int width) {
    // Starts as a null rectangle; uniting it with the first changed pixel gives just that pixel.
    // If nothing differs it stays empty.
    QRect changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            // Snapshot stores row after row, so the remainder gives the column and the quotient
            // the row: at width 64, index 130 is x = 2, y = 2.
            const int x = static_cast<int>(i % static_cast<std::size_t>(width));
            const int y = static_cast<int>(i / static_cast<std::size_t>(width));
            changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

// Pixels that differ between two snapshots and lie outside the region.
int ChangesOutside(const std::vector<TColor>& before, const std::vector<TColor>& after, int width,
                   const QRegion& region) {
    int outside = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const int x = static_cast<int>(i % static_cast<std::size_t>(width));
        const int y = static_cast<int>(i / static_cast<std::size_t>(width));
        // The whole condition before the question mark decides: a pixel counts only if it changed
        // and the region misses it. An unchanged pixel inside the region is no error here.
        outside += before[i] != after[i] && !region.contains(QPoint(x, y)) ? 1 : 0;
    }
    return outside;
}

// In expected, an empty rectangle and no value mean different things: QRect() demands that nothing
// is dirty, std::nullopt asks for the looser check made for text.
struct Figure {
    std::string name;
    std::function<void(Canvas&)> draw;
    // Text's box depends on the font: for text only the cover and a tight fit are checked.
    std::optional<QRect> expected;
};

void PrintTo(const Figure& figure, std::ostream* out) {
    *out << figure.name;
}

class DirtyRegion : public ::testing::TestWithParam<Figure> {};

TEST_P(DirtyRegion, CoversEveryChangedPixelAndNoMoreThanTheFigure) {
    // The order matters: the background goes in first, then the region is emptied, then the
    // snapshot is taken. Only the figure itself can then appear in the difference and in the next
    // region.
    Canvas canvas(64, 48);
    PaintBusyBackground(canvas);
    // Called for its side effect, and the result is dropped. Without it the region would still
    // hold the new surface and the painted background, and each exact comparison would fail.
    canvas.TakeDirtyRegion();
    canvas.SetPenMode(PenMode::pmNotXor);
    const auto before = Snapshot(canvas);
    GetParam().draw(canvas);
    const auto after = Snapshot(canvas);
    const QRegion dirty = ToQRegion(canvas.TakeDirtyRegion());
    // A missed pixel is the serious error, because a window that repaints only the region would go
    // on showing the old one. It is checked for every figure, before the size of the region.
    EXPECT_EQ(ChangesOutside(before, after, canvas.Width(), dirty), 0);
    if (GetParam().expected) {
        EXPECT_EQ(dirty, QRegion(*GetParam().expected));
    } else {
        // The box of the pixels that really changed is widened by 12 on each side; taking it away
        // from the region must leave nothing.
        const QRect changed = ChangedPixels(before, after, canvas.Width());
        EXPECT_FALSE(changed.isEmpty());
        // Text: its turned box with a small allowance, not the whole surface.
        EXPECT_TRUE(dirty.subtracted(changed.adjusted(-12, -12, 12, 12)).isEmpty())
            << "dirty region far beyond the text";
    }
    // A second take with no drawing in between must come back empty, so a change is reported just
    // once.
    EXPECT_TRUE(ToQRegion(canvas.TakeDirtyRegion()).isEmpty()) << "taking it empties it";
}

void Line(Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// The clear brush leaves the background alone, so only glyph pixels change. The leading blank and
// the gap in the string make the text's box larger than the pixels that differ.
void Turned(Canvas& canvas, int tenths) {
    FontDescription font = canvas.Font();
    font.PointSize = 10;
    font.Escapement = tenths;
    canvas.SetFont(font);
    canvas.SetBrushStyle(BrushStyle::bsClear);
    canvas.SetFontColor(clBlue);
    canvas.TextOut(30, 24, " TT  50");
}

// Line boxes include both end points: (5, 7) to (40, 30) is 36 wide and 24 high, whichever way it
// is drawn. Lines leaving the 64 by 48 surface are clipped: x from 50 to 63 is 14 columns.
// Rectangle excludes its right and bottom edge, so (10, 12, 30, 20) gives 20 by 8.
INSTANTIATE_TEST_SUITE_P(
    Figures, DirtyRegion,
    ::testing::Values(
        Figure{"LineDownRight", [](Canvas& c) { Line(c, 5, 7, 40, 30); }, QRect(5, 7, 36, 24)},
        Figure{"LineUpLeft", [](Canvas& c) { Line(c, 40, 30, 5, 7); }, QRect(5, 7, 36, 24)},
        Figure{"LineLeavingTheSurface", [](Canvas& c) { Line(c, 50, 10, 200, 20); },
               QRect(50, 10, 14, 11)},
        Figure{"HugeLineAcross", [](Canvas& c) { Line(c, kMin32, 20, kMax32, 21); },
               QRect(0, 20, 64, 2)},
        Figure{"LineToItself", [](Canvas& c) { Line(c, 9, 9, 9, 9); }, QRect()},
        Figure{"FaceOfOnePoint",
               [](Canvas& c) {
                   // Five equal points enclose no area and have only edges of zero length, so like
                   // a line to its own start they leave nothing dirty.
                   const std::array<TPoint, 5> face{TPoint{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
                   c.Polygon(face);
               },
               QRect()},
        Figure{"LineBesideTheSurface", [](Canvas& c) { Line(c, -30, 5, -2, 40); }, QRect()},
        Figure{"HatchedPolygon",
               [](Canvas& c) {
                   // Static because the canvas refers to the pattern by pointer after this lambda
                   // has returned; a local one would be gone by then. The expected box is x 8 to
                   // 50 and y 10 to 30, both inclusive: 43 by 21.
                   static const PatternBitmap hatch = BrickHatch();
                   c.SetBrushPattern(&hatch);
                   const std::array<TPoint, 4> face{TPoint{8, 30}, {30, 30}, {50, 10}, {20, 12}};
                   c.Polygon(face);
               },
               QRect(8, 10, 43, 21)},
        Figure{"PolygonPartlyOff",
               [](Canvas& c) {
                   c.SetBrushColor(clPaleGreen);
                   // The corners span x -20 to 40 and y -9 to 20; cut to the surface that leaves 0
                   // to 40 and 0 to 20, or 41 by 21.
                   const std::array<TPoint, 3> face{TPoint{-20, 5}, {30, -9}, {40, 20}};
                   c.Polygon(face);
               },
               QRect(0, 0, 41, 21)},
        Figure{"Rectangle", [](Canvas& c) { c.Rectangle(10, 12, 30, 20); }, QRect(10, 12, 20, 8)},
        Figure{"Pixel", [](Canvas& c) { c.SetPixel(3, 4, clRed); }, QRect(3, 4, 1, 1)},
        Figure{"PixelOutside", [](Canvas& c) { c.SetPixel(64, 4, clRed); }, QRect()},
        Figure{"TextUnturned", [](Canvas& c) { Turned(c, 0); }, std::nullopt},
        Figure{"TextTurned30", [](Canvas& c) { Turned(c, 300); }, std::nullopt},
        Figure{"TextTurned90", [](Canvas& c) { Turned(c, 900); }, std::nullopt},
        Figure{"TextTurnedMinus150", [](Canvas& c) { Turned(c, -1500); }, std::nullopt},
        Figure{"TextTurned217", [](Canvas& c) { Turned(c, 2170); }, std::nullopt}),
    [](const auto& param_info) { return param_info.param.name; });

// The full paint's frame: the whole surface cleared to white with a green outline.
void Frame(Canvas& canvas, TColor pen = clGreen) {
    // Copy mode is set first because an earlier Frame leaves not-xor behind, under which the
    // rectangle would mix with the old picture and not replace it.
    canvas.SetPenMode(PenMode::pmCopy);
    canvas.SetBrushColor(clWhite);
    canvas.SetPenColor(pen);
    // The right and bottom edges are excluded, so on an 80 by 60 surface this writes columns 0 to
    // 78 and rows 0 to 58. That is the QRect(0, 0, 79, 59) of the cases below.
    canvas.Rectangle(0, 0, canvas.Width() - 1, canvas.Height() - 1);
    // Leaves the canvas ready for figures: red lines in not-xor. The pen style is not touched, so
    // a dotted pen set beforehand also applies to the frame.
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clRed);
}

// The expected rectangle covers the second frame alone; what is drawn in between is taken out of
// the region before it.
struct Repaint {
    std::string name;
    std::function<void(Canvas&)> between;  // drawn between the first frame and the second
    std::function<void(Canvas&)> second;   // the second frame
    QRect expected;
};

void PrintTo(const Repaint& repaint, std::ostream* out) {
    *out << repaint.name;
}

class FrameRepaint : public ::testing::TestWithParam<Repaint> {};

TEST_P(FrameRepaint, ReportsOnlyWhatCanDifferFromTheLastFrame) {
    Canvas canvas(80, 60);
    EXPECT_EQ(ToQRegion(canvas.TakeDirtyRegion()), QRegion(0, 0, 80, 60))
        << "a new surface shows whole";
    Frame(canvas);
    // This line counts as drawn since the last frame even though the region is taken right after
    // it. With the later line from (20, 30) to (40, 35), SameFrameAfterFigures therefore expects x
    // 3 to 40 and y 3 to 35: 38 by 33.
    Line(canvas, 3, 3, 9, 9);
    canvas.TakeDirtyRegion();
    GetParam().between(canvas);
    // Empties what the step in between reported. The canvas must still remember where figures were
    // drawn since the last frame, or the second frame would miss them.
    canvas.TakeDirtyRegion();
    const auto before = Snapshot(canvas);
    GetParam().second(canvas);
    const QRegion dirty = ToQRegion(canvas.TakeDirtyRegion());
    EXPECT_EQ(ChangesOutside(before, Snapshot(canvas), canvas.Width(), dirty), 0);
    // Exact equality also fails a region that is too large, so a repeated frame that reported
    // everything would not pass.
    EXPECT_EQ(dirty, QRegion(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Sequences, FrameRepaint,
                         ::testing::Values(
                             // Only the figures drawn since the last frame (including the one
                             // before the take) can differ from what the same frame writes.
                             Repaint{"SameFrameAfterFigures",
                                     [](Canvas& c) { Line(c, 20, 30, 40, 35); },
                                     [](Canvas& c) { Frame(c); }, QRect(3, 3, 38, 33)},
                             Repaint{"SameFrameTwice", [](Canvas& c) { Frame(c); },
                                     [](Canvas& c) { Frame(c); }, QRect()},
                             Repaint{"OtherPenColour", [](Canvas&) {},
                                     [](Canvas& c) { Frame(c, clBlack); }, QRect(0, 0, 79, 59)},
                             Repaint{"DottedOutline",
                                     [](Canvas& c) {
                                         // A dotted frame drawn twice is still expected to be
                                         // reported in full: the saving for a repeated frame does
                                         // not extend to this pen style.
                                         c.SetPenStyle(PenStyle::psDot);
                                         Frame(c);
                                     },
                                     [](Canvas& c) {
                                         c.SetPenStyle(PenStyle::psDot);
                                         Frame(c);
                                     },
                                     QRect(0, 0, 79, 59)},
                             Repaint{"AfterResize", [](Canvas& c) { c.Resize(80, 60); },
                                     [](Canvas& c) { Frame(c); }, QRect(0, 0, 79, 59)},
                             Repaint{"ExclusiveOrRectangle",
                                     [](Canvas& c) {
                                         // Frame left the canvas in not-xor, so this rectangle
                                         // changes pixels each time, and the second one undoes the
                                         // first: NOT(NOT(d XOR c) XOR c) = d. Equal calls do not
                                         // mean equal pictures here, and the whole area must be
                                         // reported.
                                         c.SetBrushColor(clPaleGreen);
                                         c.Rectangle(0, 0, 79, 59);
                                     },
                                     [](Canvas& c) {
                                         c.SetBrushColor(clPaleGreen);
                                         c.Rectangle(0, 0, 79, 59);
                                     },
                                     QRect(0, 0, 79, 59)},
                             Repaint{"HatchedOverwrite",
                                     [](Canvas& c) {
                                         // A hatched rectangle in copy mode is not treated as a
                                         // repeated frame either, although both write the same
                                         // picture. Each lambda has a static pattern of its own,
                                         // so the two pointers differ while the contents agree.
                                         static const PatternBitmap hatch = BrickHatch();
                                         c.SetPenMode(PenMode::pmCopy);
                                         c.SetBrushPattern(&hatch);
                                         c.Rectangle(0, 0, 79, 59);
                                     },
                                     [](Canvas& c) {
                                         static const PatternBitmap hatch = BrickHatch();
                                         c.SetPenMode(PenMode::pmCopy);
                                         c.SetBrushPattern(&hatch);
                                         c.Rectangle(0, 0, 79, 59);
                                     },
                                     QRect(0, 0, 79, 59)}),
                         [](const auto& param_info) { return param_info.param.name; });

// A full paint clears the last column and row too (the frame's outline leaves them out), and
// many figures lie in between. Kept short, the list of what was drawn into keeps those thin
// strips apart from the figures: the next frame rewrites the figures' part and the strips,
// not the whole surface.
TEST(FrameRepaint, EdgeStripsStayApartFromManyFigures) {
    Canvas canvas(3840, 2160);
    Frame(canvas);
    canvas.SetPenMode(PenMode::pmCopy);
    canvas.SetPenColor(clWhite);
    Line(canvas, 3839, 0, 3839, 2160);
    Line(canvas, 0, 2159, 3839, 2159);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clRed);
    for (int i = 0; i < 12; ++i) {
        Line(canvas, 1000 + 40 * i, 1000, 1010 + 40 * i, 1012);
    }
    canvas.TakeDirtyRegion();
    const auto before = Snapshot(canvas);
    Frame(canvas);
    const QRegion dirty = ToQRegion(canvas.TakeDirtyRegion());
    EXPECT_EQ(ChangesOutside(before, Snapshot(canvas), canvas.Width(), dirty), 0);
    std::int64_t area = 0;
    for (const QRect& rect : dirty) {
        area += std::int64_t{rect.width()} * rect.height();
    }
    EXPECT_LT(area, 3840 * 2160 / 50) << "the frame rewrote most of the surface";
}

TEST(FrameRepaint, WritesTheSamePictureAsAFirstFrame) {
    // The repeated frame writes only where figures were drawn since the last one; the rest
    // must already hold what a frame writes.
    Canvas canvas(120, 90);
    // Frame does not write the last column and row, so they keep this background. The fresh canvas
    // below gets the same one; otherwise the snapshots would differ there.
    PaintBusyBackground(canvas);
    Frame(canvas);
    static const PatternBitmap hatch = BrickHatch();
    canvas.SetBrushPattern(&hatch);
    const std::array<TPoint, 4> face{TPoint{10, 70}, {60, 70}, {100, 20}, {30, 25}};
    // Drawn in the not-xor mode that Frame left, so the hatched face and the line alter what the
    // first frame wrote and the second has to restore it.
    canvas.Polygon(face);
    Line(canvas, 5, 80, 115, 3);
    Frame(canvas);

    // The reference: the same background and one frame, with no figures ever drawn on it.
    Canvas fresh(120, 90);
    PaintBusyBackground(fresh);
    Frame(fresh);
    EXPECT_EQ(Snapshot(canvas), Snapshot(fresh));
}

TEST(FrameRepaint, FirstFrameOfANewSurfaceClearsWhatWasDrawnBeforeIt) {
    // A new surface starts white, so its first white frame fills only where figures were
    // drawn; the outline and any other brush colour are written whole.
    const auto drawnOn = [](Canvas& canvas) {
        // Static so that the pattern outlives the lambda, since the canvas keeps a pointer to it.
        static const PatternBitmap hatch = BrickHatch();
        canvas.SetBrushPattern(&hatch);
        const std::array<TPoint, 4> face{TPoint{10, 70}, {60, 70}, {100, 20}, {30, 25}};
        canvas.Polygon(face);
        canvas.SetBrushPattern(nullptr);
        Line(canvas, 5, 80, 115, 3);
    };
    // No frame comes before the figures here, so the canvas must keep track of drawing from the
    // moment the surface is created.
    Canvas canvas(120, 90);
    drawnOn(canvas);
    Frame(canvas);
    Canvas fresh(120, 90);
    Frame(fresh);
    EXPECT_EQ(Snapshot(canvas), Snapshot(fresh));

    Canvas green(120, 90);
    drawnOn(green);
    Frame(green);
    // Frame ended in not-xor; without copy mode the green would be combined with the picture
    // underneath.
    green.SetPenMode(PenMode::pmCopy);
    green.SetBrushColor(clPaleGreen);
    // The same rectangle as a frame on this surface but with another brush colour, so filling only
    // where figures were drawn would leave white behind.
    green.Rectangle(0, 0, 119, 89);
    // (1, 1) and (117, 87) lie just inside the outline at opposite corners, and (40, 50) lies
    // where the hatched face had been.
    for (const QPoint p : {QPoint(1, 1), QPoint(40, 50), QPoint(117, 87)}) {
        EXPECT_EQ(green.Pixel(p.x(), p.y()), clPaleGreen) << p.x() << "," << p.y();
    }
}

}  // namespace
}  // namespace korvalen

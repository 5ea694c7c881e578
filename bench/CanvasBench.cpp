// Our rasteriser against QPainter on the same figures in exclusive-or style (NOT source XOR
// destination) on surfaces of the window sizes the program meets.
#include <benchmark/benchmark.h>

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <array>
#include <vector>

#include "geometry/PatternBitmap.h"
#include "geometry/Types.h"
#include "render/Canvas.h"
#include "render/Colors.h"

namespace korvalen {
namespace {

// Each benchmark takes its width and height from the argument pairs registered here, prepares
// surface, pen, brush and figure before the loop, and times only the repeated drawing. BigFace,
// FanEnds and Hatch supply the same shapes to both rasterisers, and ConfigureXorPainter sets the
// QPainter side to the raster operation that pmNotXor asks of Canvas. Drawing a figure a second
// time in this style undoes the first, so the surface alternates between two states and needs no
// clearing between iterations. Dotted lines and lines reaching far outside are timed on Canvas
// alone.
void SurfaceSizes(benchmark::internal::Benchmark* benchmark) {
    // Wall-clock time: the toolkit's painter may spread a fill over several threads.
    benchmark->Args({800, 640})->Args({1920, 1080})->Args({3840, 2160})->UseRealTime();
}

// A leaning four-sided face over most of the surface, like the ground surface of a large
// block diagram.
std::array<TPoint, 4> BigFace(int w, int h) {
    // The corners run around the outline, so the sides do not cross. At 800 x 640 they are
    // (50,576), (550,576), (750,64) and (250,64): the top lies 200 pixels right of the bottom, so
    // the filled span shifts sideways from row to row.
    return {TPoint{w / 16, h * 9 / 10}, TPoint{w * 11 / 16, h * 9 / 10},
            TPoint{w * 15 / 16, h / 10}, TPoint{w * 5 / 16, h / 10}};
}

// Lines from the middle to 64 points along the border.
std::vector<TPoint> FanEnds(int w, int h) {
    std::vector<TPoint> ends;
    for (int i = 0; i < 16; ++i) {
        // Each turn adds one point per side, going clockwise from the four corners at i = 0. At
        // 800 x 640, i = 4 gives (200,0), (799,160), (599,639) and (0,479). Stopping at 15 keeps a
        // corner from being added twice.
        ends.push_back({w * i / 16, 0});
        ends.push_back({w - 1, h * i / 16});
        ends.push_back({w - 1 - w * i / 16, h - 1});
        ends.push_back({0, h - 1 - h * i / 16});
    }
    return ends;
}

// The bed's brick hatch: grey lines on white.
PatternBitmap Hatch() {
    PatternBitmap hatch{8, 8, std::vector<std::uint32_t>(64, clWhite)};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Rows 3 and 7 are the full joints. The upright joints stand at x = 2 in rows 0 to 2
            // and at x = 7 in rows 4 to 6, so that neighbouring courses are staggered when the
            // tile repeats.
            const bool line = y == 3 || y == 7 || (y < 3 && x == 2) || (y > 3 && x == 7);
            hatch.Set(x, y, line ? clHatchGrey : clWhite);
        }
    }
    return hatch;
}

QImage HatchImage(const PatternBitmap& hatch) {
    QImage image(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Format_RGB32 expects 0xff in the top byte, which the pattern's colours are combined
            // with here. The channels are not reordered.
            image.setPixel(x, y, 0xff000000U | hatch.At(x, y));
        }
    }
    return image;
}

// The first corner is not repeated at the end, because drawPolygon closes the outline itself.
QPolygon ToQPolygon(const std::array<TPoint, 4>& face) {
    QPolygon polygon;
    for (const TPoint& p : face) {
        polygon << QPoint(p.X, p.Y);
    }
    return polygon;
}

void ConfigureXorPainter(QPainter& painter, QColor pen, const QBrush& brush) {
    // Smoothed edges would blend partial coverage instead of applying the plain bitwise operation
    // to whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(pen, 0));  // cosmetic one-pixel pen
    painter.setBrush(brush);
}

void BM_CanvasPolygonSolid(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    Canvas canvas(w, h);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clPaleGreen);
    const auto face = BigFace(w, h);
    for (auto _ : state) {
        canvas.Polygon(face);
        // The barrier makes the compiler treat the written pixels as observed, so the drawing
        // cannot be dropped as unused work.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CanvasPolygonSolid)->Apply(SurfaceSizes);

void BM_QPainterPolygonSolid(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the raster operation reads the destination, so it
    // needs a known start.
    image.fill(0xffffffffU);
    QPainter painter(&image);
    // QPainter takes its colours as QColor values, separate from the constants used for Canvas; a
    // change of colour has to be made on both sides.
    ConfigureXorPainter(painter, QColor(0, 0, 0), QBrush(QColor(232, 255, 232)));
    const QPolygon polygon = ToQPolygon(BigFace(w, h));
    for (auto _ : state) {
        painter.drawPolygon(polygon, Qt::OddEvenFill);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QPainterPolygonSolid)->Apply(SurfaceSizes);

void BM_CanvasPolygonHatch(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    Canvas canvas(w, h);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clRed);
    const PatternBitmap hatch = Hatch();
    // The pattern is handed over by address, so it is a named local that lives through the whole
    // loop.
    canvas.SetBrushPattern(&hatch);
    const auto face = BigFace(w, h);
    for (auto _ : state) {
        canvas.Polygon(face);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CanvasPolygonHatch)->Apply(SurfaceSizes);

void BM_QPainterPolygonHatch(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(0xffffffffU);
    QPainter painter(&image);
    ConfigureXorPainter(painter, QColor(255, 0, 0), QBrush(HatchImage(Hatch())));
    // The tile is anchored to the surface's corner and not to the face: pixel (50,576) takes tile
    // pixel (2,0).
    painter.setBrushOrigin(0, 0);
    const QPolygon polygon = ToQPolygon(BigFace(w, h));
    for (auto _ : state) {
        painter.drawPolygon(polygon, Qt::OddEvenFill);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QPainterPolygonHatch)->Apply(SurfaceSizes);

void BM_CanvasLines(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    Canvas canvas(w, h);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clBlack);
    const std::vector<TPoint> ends = FanEnds(w, h);
    for (auto _ : state) {
        for (const TPoint& end : ends) {
            // LineTo is given only an end, so the pen returns to the middle before each line;
            // otherwise the fan would become a chain along the border.
            canvas.MoveTo(w / 2, h / 2);
            canvas.LineTo(end.X, end.Y);
        }
        benchmark::ClobberMemory();
    }
    // Counting 64 lines per iteration adds a lines-per-second rate that can be compared with the
    // QPainter run.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ends.size()));
}
BENCHMARK(BM_CanvasLines)->Apply(SurfaceSizes);

void BM_QPainterLines(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(0xffffffffU);
    QPainter painter(&image);
    ConfigureXorPainter(painter, QColor(0, 0, 0), Qt::NoBrush);
    const std::vector<TPoint> ends = FanEnds(w, h);
    for (auto _ : state) {
        for (const TPoint& end : ends) {
            painter.drawLine(w / 2, h / 2, end.X, end.Y);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ends.size()));
}
BENCHMARK(BM_QPainterLines)->Apply(SurfaceSizes);

// The fan is the one BM_CanvasLines draws, so the two results show what the dotted style costs.
void BM_CanvasDottedLines(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    Canvas canvas(w, h);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.SetPenColor(clRed);
    canvas.SetPenStyle(PenStyle::psDot);
    const std::vector<TPoint> ends = FanEnds(w, h);
    for (auto _ : state) {
        for (const TPoint& end : ends) {
            canvas.MoveTo(w / 2, h / 2);
            canvas.LineTo(end.X, end.Y);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ends.size()));
}
BENCHMARK(BM_CanvasDottedLines)->Apply(SurfaceSizes);

// Lines whose ends lie far outside the surface: the cost must stay that of the visible part.
void BM_CanvasHugeLines(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    Canvas canvas(w, h);
    canvas.SetPenMode(PenMode::pmNotXor);
    for (auto _ : state) {
        // This line passes through (0,0) at almost 45 degrees and crosses the surface. Its extent
        // of 4000000000 in x exceeds a signed 32-bit integer.
        canvas.MoveTo(-2000000000, -1999999000);
        canvas.LineTo(2000000000, 1999999000);
        // Here x + y is -1 at both ends, so the line passes just outside the top left corner and
        // has no visible part. The lowest 32-bit value is written as a subtraction because
        // 2147483648 does not fit an int.
        canvas.MoveTo(-2147483647 - 1, 2147483647);
        canvas.LineTo(2147483647, -2147483647 - 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CanvasHugeLines)->Apply(SurfaceSizes);

}  // namespace
}  // namespace korvalen

// The cost of turning a drawing into file bytes: PNG with the drawing's own palette against
// PNG in 24-bit colour (how every PNG used to be written), and BMP.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImageWriter>
#include <array>

#include "files/BmpFile.h"
#include "render/Canvas.h"
#include "render/Colors.h"
#include "files/PngFile.h"
#include "files/SurfaceImage.h"

namespace korvalen {
namespace {

// A picture of the diagram's kind: large flat areas and thin lines in a few colours.
QImage DiagramLikeDrawing(int width, int height) {
    Canvas canvas(width, height);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, width, height);
    const std::array<TPoint, 5> face = {
        TPoint{width / 16, height / 4}, TPoint{width * 11 / 16, height / 4},
        TPoint{width * 3 / 4, height * 7 / 8}, TPoint{width / 8, height * 7 / 8},
        TPoint{width / 16, height / 4}};
    canvas.SetBrushColor(clRed);
    canvas.SetPenMode(PenMode::pmNotXor);
    canvas.Polygon(face);
    canvas.SetPenColor(clBlue);
    for (int i = 0; i < 40; ++i) {
        canvas.MoveTo(0, i * height / 40);
        canvas.LineTo(width, height - i * height / 40);
    }
    return SurfaceImage(canvas).copy();
}

void BM_PngWithPalette(benchmark::State& state) {
    const QImage image =
        DiagramLikeDrawing(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodePng(image));
    }
}
BENCHMARK(BM_PngWithPalette)->Args({800, 640})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_PngIn24BitColour(benchmark::State& state) {
    const QImage image =
        DiagramLikeDrawing(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(image);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PngIn24BitColour)->Args({800, 640})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_Bmp(benchmark::State& state) {
    const QImage image =
        DiagramLikeDrawing(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeBmp(image));
    }
}
BENCHMARK(BM_Bmp)->Args({800, 640})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalen

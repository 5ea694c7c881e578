// The painting's costs on the slider's path and for a whole repaint, on surfaces of the
// image sizes a classroom projector or a large monitor gives.
#include <benchmark/benchmark.h>

#include <string>

#include "geometry/DiagramState.h"
#include "render/Canvas.h"
#include "render/DiagramControls.h"
#include "render/DiagramPainter.h"
#include "render/HatchPattern.h"

namespace korvalen {
namespace {

class BenchControls : public DiagramControls {
  public:
    BenchControls(int width, int height) : width_(width), height_(height) {}
    int ImageWidth() const override { return width_; }
    int ImageHeight() const override { return height_; }
    void SetLabel2Caption(const std::string&) override {}
    void SetLabel3Caption(const std::string&) override {}
    void SetRadioGroup2ItemIndex(int) override {}
    void SetRadioGroup1ItemIndex(int) override {}
    void SetRadioGroup1Caption(const std::string&) override {}
    void SetStatusPanelText(int, const std::string&) override {}

  private:
    int width_;
    int height_;
};

// A painter with the whole diagram painted at the given size, dip 45 to the right, so that
// all three faces of the bed take part.
struct PaintedDiagram {
    explicit PaintedDiagram(const benchmark::State& state)
        : controls(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
          painter(diagramState, canvas, controls) {
        SetDiagramDefaults(diagramState);
        LoadHatchBitmap(diagramState);
        diagramState.DipAngle = 45;
        painter.FormPaint();
    }
    DiagramState diagramState;
    Canvas canvas;
    BenchControls controls;
    DiagramPainter painter;
};

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Args({800, 640})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

// One slider step while the slider sets the ground slope.
void BM_SlopeStep(benchmark::State& state) {
    PaintedDiagram diagram(state);
    int slope = 20;
    for (auto _ : state) {
        slope = slope == 20 ? 21 : 20;
        diagram.diagramState.SlopeAngle = slope;
        diagram.painter.ChangeSlope(slope);
    }
}
BENCHMARK(BM_SlopeStep)->Apply(Sizes);

// One slider step while the slider sets the dip: erase, rebuild, draw.
void BM_DipStep(benchmark::State& state) {
    PaintedDiagram diagram(state);
    int dip = 45;
    for (auto _ : state) {
        dip = dip == 45 ? 46 : 45;
        diagram.painter.PlotBed(clRed);
        diagram.diagramState.DipAngle = dip;
        diagram.painter.ComputeBed();
        diagram.painter.PlotBed(clRed);
    }
}
BENCHMARK(BM_DipStep)->Apply(Sizes);

// The whole diagram painted afresh, as after a change of direction.
void BM_FullPaint(benchmark::State& state) {
    PaintedDiagram diagram(state);
    for (auto _ : state) {
        diagram.diagramState.DiagramDrawn = false;
        diagram.painter.FormPaint();
    }
}
BENCHMARK(BM_FullPaint)->Apply(Sizes);

}  // namespace
}  // namespace korvalen

// The picture's costs for a slider step and for a whole repaint, on surfaces of the image
// sizes a classroom projector or a large monitor gives. A step is a whole paint of the
// setting's construction, taken through the scene as every front end takes it.
#include <benchmark/benchmark.h>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/DiagramPainter.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"
#include "render/MapRepainter.h"
#include "scene/DiagramScene.h"

namespace korvalen {
namespace {

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Args({800, 640})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

// A scene painted at the given size, dip 45 to the right, so that all three faces of the bed
// take part, the slider setting `target`.
struct PaintedScene {
    PaintedScene(const benchmark::State& state, SliderTarget target)
        : scene(static_cast<std::int32_t>(state.range(0)),
                static_cast<std::int32_t>(state.range(1))) {
        scene.ShowSetting({20, Direction::East, 45, Direction::East, 50}, target);
    }
    DiagramScene scene;
};

// One slider step while the slider sets the ground slope.
void BM_SlopeStep(benchmark::State& state) {
    PaintedScene painted(state, SliderTarget::Slope);
    int slope = 20;
    for (auto _ : state) {
        slope = slope == 20 ? 21 : 20;
        benchmark::DoNotOptimize(painted.scene.SetSliderPosition(slope));
    }
}
BENCHMARK(BM_SlopeStep)->Apply(Sizes);

// One slider step while the slider sets the dip.
void BM_DipStep(benchmark::State& state) {
    PaintedScene painted(state, SliderTarget::Dip);
    int dip = 45;
    for (auto _ : state) {
        dip = dip == 45 ? 46 : 45;
        benchmark::DoNotOptimize(painted.scene.SetSliderPosition(dip));
    }
}
BENCHMARK(BM_DipStep)->Apply(Sizes);

// The drawing's sizes with the map panel's side in device pixels beside them: 45 % of the
// screen's height, from 240 to 400 logical pixels, so 400 on the screen that an 800 x 640
// drawing is typical of, and on a 3840 x 2160 screen 800 device pixels at scale 2 (400 at
// scale 1).
void SizesWithMap(benchmark::internal::Benchmark* bench) {
    bench->Args({800, 640, 400})
        ->Args({3840, 2160, 400})
        ->Args({3840, 2160, 800})
        ->Unit(benchmark::kMicrosecond);
}

// A slider step with the map panel open: the scene's step, then the map of the new setting
// built from the diagram the scene has just constructed and painted on the panel's surface,
// which is kept from step to step, as the panel paints it (a step that changes only the bed
// paints only the window the bed covers).
void MapStep(benchmark::State& state, SliderTarget target, int from) {
    PaintedScene painted(state, target);
    const auto side = static_cast<std::int32_t>(state.range(2));
    const PatternBitmap hatch = LoadHatchPattern();
    Canvas map(side, side);
    MapRepainter repainter;
    int position = from;
    for (auto _ : state) {
        position = position == from ? from + 1 : from;
        benchmark::DoNotOptimize(painted.scene.SetSliderPosition(position));
        const DiagramSettings setting = CurrentSettings(painted.scene.State());
        const model::GroundMap drawn =
            model::MapOfDrawn(painted.scene.State(), setting, painted.scene.Width(),
                              painted.scene.Height(), side, side);
        repainter.Paint(drawn, MapLanguage{}, hatch, map, side, side);
        benchmark::DoNotOptimize(map.Pixels());
    }
}

void BM_SlopeStepWithMap(benchmark::State& state) {
    MapStep(state, SliderTarget::Slope, 20);
}
BENCHMARK(BM_SlopeStepWithMap)->Apply(SizesWithMap);

void BM_DipStepWithMap(benchmark::State& state) {
    MapStep(state, SliderTarget::Dip, 45);
}
BENCHMARK(BM_DipStepWithMap)->Apply(SizesWithMap);

// One step of the dip azimuth, 120 to 121 and back: the strike turned, the bed from the model
// in three dimensions, the same setting otherwise.
void BM_AzimuthStep(benchmark::State& state) {
    PaintedScene painted(state, SliderTarget::Dip);
    int azimuth = 120;
    painted.scene.SetDipAzimuth(azimuth);
    for (auto _ : state) {
        azimuth = azimuth == 120 ? 121 : 120;
        benchmark::DoNotOptimize(painted.scene.SetDipAzimuth(azimuth));
    }
}
BENCHMARK(BM_AzimuthStep)->Apply(Sizes);

// One dip step of the turned bed (azimuth 120).
void BM_TurnedDipStep(benchmark::State& state) {
    PaintedScene painted(state, SliderTarget::Dip);
    painted.scene.SetDipAzimuth(120);
    int dip = 45;
    for (auto _ : state) {
        dip = dip == 45 ? 46 : 45;
        benchmark::DoNotOptimize(painted.scene.SetSliderPosition(dip));
    }
}
BENCHMARK(BM_TurnedDipStep)->Apply(Sizes);

// The drawing alone: the whole diagram of one construction painted again.
void BM_FullPaint(benchmark::State& state) {
    const auto width = static_cast<std::int32_t>(state.range(0));
    const auto height = static_cast<std::int32_t>(state.range(1));
    DiagramState diagram;
    ConstructDiagram(diagram, {20, Direction::East, 45, Direction::East, 50}, width, height);
    const PatternBitmap hatch = LoadHatchPattern();
    Canvas canvas;
    PaintDiagram(diagram, hatch, canvas, width, height);
    for (auto _ : state) {
        PaintDiagram(diagram, hatch, canvas, width, height);
        benchmark::DoNotOptimize(canvas.TakeDirtyRegion());
    }
}
BENCHMARK(BM_FullPaint)->Apply(Sizes);

}  // namespace
}  // namespace korvalen

// The map of the ground surface: its construction for one setting (today's construction, the
// model's bed, contours, traces and layout) and its paint on a surface of its size, at today's
// strike and a turned one.
#include <benchmark/benchmark.h>

#include "geometry/DipAzimuth.h"
#include "model/GroundMap.h"
#include "render/Canvas.h"
#include "render/HatchPattern.h"
#include "render/MapPainter.h"

namespace korvalen {
namespace {

DiagramSettings SettingOf(const benchmark::State& state) {
    const DiagramSettings today{25, Direction::East, 40, Direction::East, 50};
    return WithDipAzimuth(today, static_cast<std::int32_t>(state.range(1)));
}

void Cases(benchmark::internal::Benchmark* bench) {
    bench->Args({400, 90})->Args({400, 120})->Args({1200, 120})->Unit(benchmark::kMicrosecond);
}

// Building the map of a setting.
void BM_MapConstruction(benchmark::State& state) {
    const DiagramSettings setting = SettingOf(state);
    const auto size = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::MapOf(setting, size, size));
    }
}
BENCHMARK(BM_MapConstruction)->Apply(Cases);

// Building and painting the map, as a slider step with the map shown would.
void BM_MapStep(benchmark::State& state) {
    const DiagramSettings setting = SettingOf(state);
    const auto size = static_cast<std::int32_t>(state.range(0));
    const PatternBitmap hatch = LoadHatchPattern();
    Canvas canvas(size, size);
    for (auto _ : state) {
        PaintMap(model::MapOf(setting, size, size), MapLanguage{}, hatch, canvas, size, size);
        benchmark::DoNotOptimize(canvas.Pixels());
    }
}
BENCHMARK(BM_MapStep)->Apply(Cases);

}  // namespace
}  // namespace korvalen

// The block in three dimensions: the cost of building the model of one setting and its four
// projected faces at 800 x 640 (what an azimuth step would take before painting), beside
// today's construction of the same setting at a dip to the east.
#include <benchmark/benchmark.h>

#include "geometry/DiagramConstruction.h"
#include "geometry/DiagramState.h"
#include "model/BlockModel.h"
#include "model/ObliqueView.h"
#include "model/Sections.h"

namespace korvalen {
namespace {

// The model of slope 20 east, dip 45 and thickness 50 at the azimuth the benchmark names,
// its sections and their corners in pixels.
void BM_ModelFaces(benchmark::State& state) {
    const double azimuth = static_cast<double>(state.range(0));
    const model::ObliqueView view = model::ViewOf(model::BlockPixels{}, 800, 640, false);
    for (auto _ : state) {
        const model::BlockModel built =
            model::ModelOf(view.box, {20.0, Direction::East, 45.0, azimuth, 50.0});
        const model::BedSections sections = model::SectionsOf(
            built.box, built.ground.pieces.front(), built.beds.front(), model::SideShown(view));
        benchmark::DoNotOptimize(model::ToPixels(view, sections.ground));
        benchmark::DoNotOptimize(model::ToPixels(view, sections.bedOnGround));
        benchmark::DoNotOptimize(model::ToPixels(view, sections.bedOnFront));
        benchmark::DoNotOptimize(model::ToPixels(view, sections.bedOnSide));
    }
}
BENCHMARK(BM_ModelFaces)->Arg(90)->Arg(120)->Arg(200)->Unit(benchmark::kMicrosecond);

// Today's construction of the same setting, for comparison.
void BM_TodaysConstruction(benchmark::State& state) {
    for (auto _ : state) {
        DiagramState diagram;
        ConstructDiagram(diagram, {20, Direction::East, 45, Direction::East, 50}, 800, 640);
        benchmark::DoNotOptimize(diagram);
    }
}
BENCHMARK(BM_TodaysConstruction)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalen

// What the explanation window computes after every change of the diagram while it is open:
// the explanation of the setting (one construction) and the width plot (the relation's
// curve and a construction at each of the 91 whole dips).
#include <benchmark/benchmark.h>

#include "teaching/Explanation.h"
#include "teaching/WidthPlot.h"

namespace korvalen::teaching {
namespace {

void BM_ExplainSetting(benchmark::State& state) {
    const Setting s{20, Direction::East, 50, Direction::East, 50};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Explain(s));
    }
}
BENCHMARK(BM_ExplainSetting)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WidthPlot(benchmark::State& state) {
    const Setting s{20, Direction::East, 50, Direction::East, 50};
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlotWidthAgainstDip(s));
    }
}
BENCHMARK(BM_WidthPlot)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace korvalen::teaching

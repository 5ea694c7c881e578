// A class set of worksheets as a teacher makes it before a lesson: 30 students, six problems
// each, the sheets and a key of its own, every figure drawn as practice draws it.
#include <benchmark/benchmark.h>

#include "sheets/Worksheet.h"

namespace korvalen {
namespace {

void BM_ClassSetOfThirtySheets(benchmark::State& state) {
    WorksheetOptions options;
    options.Problems = 6;
    options.Seed = 2024;
    options.Students = 30;
    options.Key = AnswerKeyPlace::Separate;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeWorksheetFiles(options));
    }
}
BENCHMARK(BM_ClassSetOfThirtySheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace korvalen

// A class set of worksheets as a teacher makes it before a lesson: 30 students, six problems
// each, the sheets and a key of its own, every figure drawn as practice draws it; and one
// figure's pixels encoded for the PDF, which was most of that work.
#include <benchmark/benchmark.h>

#include <vector>

#include "sheets/PdfFigureImage.h"
#include "sheets/ProblemFigure.h"
#include "sheets/Worksheet.h"

namespace korvalen {
namespace {

WorksheetOptions ClassOfThirty() {
    WorksheetOptions options;
    options.Problems = 6;
    options.Seed = 2024;
    options.Students = 30;
    options.Key = AnswerKeyPlace::Separate;
    return options;
}

void BM_ClassSetOfThirtySheets(benchmark::State& state) {
    const WorksheetOptions options = ClassOfThirty();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeWorksheetFiles(options));
    }
}
BENCHMARK(BM_ClassSetOfThirtySheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The six figures (800 x 640) of the first student's sheet in turn; `KB` is the mean size of
// an encoded figure.
void BM_WorksheetFigureEncoding(benchmark::State& state) {
    std::vector<QImage> figures;
    for (const teaching::Problem& p : WorksheetProblems(ClassOfThirty(), 1)) {
        figures.push_back(DrawProblemFigure(p));
    }
    std::size_t next = 0;
    double bytes = 0.0;
    for (auto _ : state) {
        const PdfFigureImage image = EncodePdfFigure(figures[next++ % figures.size()]);
        bytes += static_cast<double>(image.Data.size() + image.Palette.size());
        benchmark::DoNotOptimize(image);
    }
    state.counters["KB"] =
        benchmark::Counter(bytes / 1024.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WorksheetFigureEncoding)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalen

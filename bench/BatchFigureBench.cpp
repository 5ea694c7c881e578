// A batch figure against a separate korvalen-render process, in one run: scenes draw 800 x 640
// figures (a press on the bed included) and write them as PNG, as a batch's lines do; the
// process draws and writes the same figure from a start of its own.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/BatchWrites.h"
#include "cli/FigureRender.h"
#include "cli/RenderOptions.h"
#include "files/DrawingFile.h"
#include "files/SurfaceImage.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"

extern char** environ;

namespace korvalen {
namespace {

// A point of the drawing over the bed of `request`'s figure, found on a coarse grid.
std::optional<std::pair<std::int32_t, std::int32_t>> PointOnBed(const FigureRequest& request) {
    DiagramScene scene(request.Width, request.Height);
    ApplyRequest(scene, request);
    for (std::int32_t y = 0; y < request.Height; y += 8) {
        for (std::int32_t x = 0; x < request.Width; x += 8) {
            scene.MovePointer(x, y);
            if (scene.Controls().PointerOverBed) {
                return std::make_pair(x, y);
            }
        }
    }
    return std::nullopt;
}

// The settings vary from figure to figure, as in a batch, each with a press on its bed.
const std::vector<FigureRequest>& BatchLines() {
    static const std::vector<FigureRequest> lines = [] {
        std::vector<FigureRequest> made;
        for (int i = 0; i < 16; ++i) {
            FigureRequest request;
            request.Width = 800;
            request.Height = 640;
            request.Slope = i * 7 % 60;
            request.Dip = 30 + i * 11 % 61;
            request.SlopeDirection = i % 2 == 0 ? Direction::East : Direction::West;
            request.DipDirection = i / 2 % 2 == 0 ? Direction::East : Direction::West;
            request.Thickness = 20 + i * 3 % 50;
            request.Press = PointOnBed(request);
            made.push_back(request);
        }
        return made;
    }();
    return lines;
}

const FigureRequest& BatchLine(int i) {
    return BatchLines()[static_cast<std::size_t>(i) % BatchLines().size()];
}

// The processor time of the waited-for children so far, in seconds.
double ChildrenSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QString FigurePath() {
    return QDir::temp().filePath(QStringLiteral("korvalen-bench-figure.png"));
}

// One figure after the other, each drawn and then written before the next: the cost of a
// single figure from request to file, with nothing overlapped.
void BM_FigureDrawnThenWritten(benchmark::State& state) {
    const QString path = FigurePath();
    BatchLines();
    int i = 0;
    for (auto _ : state) {
        DiagramScene scene(800, 640);
        ApplyRequest(scene, BatchLine(i++));
        const auto error = WriteDrawingFile(SurfaceImage(scene.Surface()), path);
        benchmark::DoNotOptimize(error);
    }
    QDir().remove(path);
}
BENCHMARK(BM_FigureDrawnThenWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

// Figures as a batch draws them: each by a scene of its own, its file written on another
// thread while the next lines are drawn. An iteration is a batch of kBatchFigures lines
// with every file written to its end; per_figure is a figure's share of its time. The CPU
// column counts every thread, the writing ones too.
constexpr int kBatchFigures = 100;

void BM_BatchFigureThroughScene(benchmark::State& state) {
    const QString folder = QDir::temp().filePath(QStringLiteral("korvalen-bench-batch"));
    QDir().mkpath(folder);
    BatchLines();
    int i = 0;
    for (auto _ : state) {
        BatchWrites writes([&state](long long /*line*/, const std::string& problem) {
            state.SkipWithError(problem.c_str());
        });
        for (int figure = 0; figure < kBatchFigures; ++figure) {
            RenderOptions options;
            static_cast<FigureRequest&>(options) = BatchLine(i++);
            options.OutFile =
                QDir(folder).filePath(QStringLiteral("figure%1.png").arg(figure)).toStdString();
            writes.Start(figure + 1, DrawFigure(options), options);
        }
        writes.FinishAll();
    }
    state.counters["per_figure"] = benchmark::Counter(
        kBatchFigures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_BatchFigureThroughScene)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The process's own processor time is not the benchmark's: it is reported as the counter
// child_cpu_ms, per figure, beside the batch figure's CPU column.
void BM_SeparateRenderProcess(benchmark::State& state) {
    const std::string path = FigurePath().toStdString();
    BatchLines();
    int i = 0;
    const double childrenBefore = ChildrenSeconds();
    for (auto _ : state) {
        const FigureRequest& line = BatchLine(i++);
        const std::string press = line.Press ? std::to_string(line.Press->first) + "," +
                                                   std::to_string(line.Press->second)
                                             : "0,0";
        std::vector<std::string> words = {KORVALEN_RENDER_PATH,
                                          "--size",
                                          "800x640",
                                          "--slope",
                                          std::to_string(line.Slope),
                                          "--dip",
                                          std::to_string(line.Dip),
                                          "--slope-dir",
                                          std::string(1, DirectionLetter(line.SlopeDirection)),
                                          "--dip-dir",
                                          std::string(1, DirectionLetter(line.DipDirection)),
                                          "--thickness",
                                          std::to_string(line.Thickness),
                                          "--press",
                                          press,
                                          "--out",
                                          path};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("korvalen-render could not be started");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("korvalen-render failed");
            break;
        }
    }
    state.counters["child_cpu_ms"] = benchmark::Counter((ChildrenSeconds() - childrenBefore) * 1e3 /
                                                        static_cast<double>(state.iterations()));
    QDir().remove(QString::fromStdString(path));
}
BENCHMARK(BM_SeparateRenderProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvalen

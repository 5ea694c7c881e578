// A batch figure against a separate korvalen-render process, in one run: the scene draws an
// 800 x 640 figure (a press on the bed included) and writes it as PNG, as a batch line does;
// the process draws and writes the same figure from a start of its own.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <string>
#include <vector>

#include "files/DrawingFile.h"
#include "files/SurfaceImage.h"
#include "scene/DiagramScene.h"
#include "scene/SceneFigure.h"

extern char** environ;

namespace korvalen {
namespace {

// The settings vary from figure to figure, as in a batch.
FigureRequest BatchLine(int i) {
    FigureRequest request;
    request.Width = 800;
    request.Height = 640;
    request.Slope = i % 60;
    request.Dip = 30 + i % 61;
    request.SlopeDirection = i % 2 == 0 ? 'R' : 'L';
    request.DipDirection = i / 2 % 2 == 0 ? 'R' : 'L';
    request.Thickness = 20 + i % 50;
    request.Press = std::make_pair(215, 300);
    return request;
}

QString FigurePath() {
    return QDir::temp().filePath(QStringLiteral("korvalen-bench-figure.png"));
}

void BM_BatchFigureThroughScene(benchmark::State& state) {
    const QString path = FigurePath();
    int i = 0;
    for (auto _ : state) {
        DiagramScene scene(800, 640);
        ApplyRequest(scene, BatchLine(i++));
        const auto error = WriteDrawingFile(SurfaceImage(scene.Surface()), path);
        benchmark::DoNotOptimize(error);
    }
    QDir().remove(path);
}
BENCHMARK(BM_BatchFigureThroughScene)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SeparateRenderProcess(benchmark::State& state) {
    const std::string path = FigurePath().toStdString();
    int i = 0;
    for (auto _ : state) {
        const FigureRequest line = BatchLine(i++);
        std::vector<std::string> words = {KORVALEN_RENDER_PATH,
                                          "--size",
                                          "800x640",
                                          "--slope",
                                          std::to_string(line.Slope),
                                          "--dip",
                                          std::to_string(line.Dip),
                                          "--slope-dir",
                                          std::string(1, line.SlopeDirection),
                                          "--dip-dir",
                                          std::string(1, line.DipDirection),
                                          "--thickness",
                                          std::to_string(line.Thickness),
                                          "--press",
                                          "215,300",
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
    QDir().remove(QString::fromStdString(path));
}
BENCHMARK(BM_SeparateRenderProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvalen

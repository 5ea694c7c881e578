#include "cli/BatchWrites.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "cli/ShownPath.h"
#include "files/DrawingFile.h"

namespace korvalen {

// Files written at once: one for each processor, and at least four so that the disk's syncs
// do not hold up the drawing; at most sixteen pictures wait in memory.
std::size_t BatchWrites::MostWaiting() {
    static const std::size_t most =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 16);
    return most;
}

BatchWrites::BatchWrites(Report report) : report_(std::move(report)) {}

BatchWrites::~BatchWrites() {
    FinishAll();
}

void BatchWrites::Start(long long line, DrawnFigure figure, const RenderOptions& options) {
    const bool prints = options.Json || options.Explain;
    // The pictures the line writes: the drawing and the map, each to its file.
    std::vector<DrawingToWrite> files;
    if (options.OutFile) {
        files.push_back({std::move(figure.Drawing), QString::fromStdString(*options.OutFile)});
    }
    if (options.MapFile) {
        files.push_back({std::move(figure.Map), QString::fromStdString(*options.MapFile)});
    }
    if (files.empty()) {
        // Only printed: it waits its turn behind the lines before it, which write files.
        if (writing_.size() >= BatchWrites::MostWaiting()) {
            FinishOldest();
        }
        writing_.push_back(
            Writing{line, {}, std::move(figure.Json), prints, std::async(std::launch::deferred, [] {
                        return std::optional<QString>();
                    })});
        return;
    }
    // A link may be another name of a file that an earlier line is writing: it waits, like a
    // device or a pipe, for all writing to end.
    bool plainFiles = true;
    QStringList fileNames;
    for (const DrawingToWrite& file : files) {
        const QFileInfo target(file.Path);
        plainFiles = plainFiles && !target.isSymLink() && (!target.exists() || target.isFile());
        fileNames.push_back(target.fileName());
    }
    if (!plainFiles) {
        FinishAll();
    }
    const auto sameName = [&fileNames](const Writing& w) {
        return std::any_of(w.FileNames.begin(), w.FileNames.end(),
                           [&fileNames](const QString& name) { return fileNames.contains(name); });
    };
    while (std::any_of(writing_.begin(), writing_.end(), sameName) ||
           writing_.size() >= BatchWrites::MostWaiting()) {
        FinishOldest();
    }
    writing_.push_back(Writing{line, fileNames, std::move(figure.Json), prints,
                               std::async(std::launch::async, [files = std::move(files)] {
                                   return WriteDrawingFiles(files, ShownPath);
                               })});
    if (!plainFiles) {
        FinishAll();
    }
}

void BatchWrites::FinishAll() {
    while (!writing_.empty()) {
        FinishOldest();
    }
}

void BatchWrites::FinishOldest() {
    Writing oldest = std::move(writing_.front());
    writing_.pop_front();
    if (const std::optional<QString> error = oldest.Result.get()) {
        report_(oldest.Line, error->toStdString());
    } else if (oldest.Prints) {
        // The object with the line it answers to in front.
        std::printf("{\"line\": %lld, %s\n", oldest.Line, oldest.Json.c_str() + 1);
    }
}

}  // namespace korvalen

#include "cli/BatchWrites.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "files/DrawingFile.h"

namespace korvalen {

namespace {

// Files written at once: enough to keep the disk's syncs from holding up the drawing.
constexpr std::size_t kMostAtOnce = 4;

}  // namespace

BatchWrites::BatchWrites(Report report) : report_(std::move(report)) {}

BatchWrites::~BatchWrites() {
    FinishAll();
}

void BatchWrites::Start(long long line, DrawnFigure figure, const RenderOptions& options) {
    const QString path = QString::fromStdString(*options.OutFile);
    const QFileInfo target(path);
    // A link may be another name of a file that an earlier line is writing: it waits, like a
    // device or a pipe, for all writing to end.
    const bool plainFile = !target.isSymLink() && (!target.exists() || target.isFile());
    const QString fileName = target.fileName();
    if (!plainFile) {
        FinishAll();
    }
    const auto sameName = [&fileName](const Writing& w) { return w.FileName == fileName; };
    while (std::any_of(writing_.begin(), writing_.end(), sameName) ||
           writing_.size() >= kMostAtOnce) {
        FinishOldest();
    }
    writing_.push_back(
        Writing{line, fileName, std::move(figure.Json), options.Json || options.Explain,
                std::async(std::launch::async, [drawing = std::move(figure.Drawing), path] {
                    return WriteDrawingFile(drawing, path);
                })});
    if (!plainFile) {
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

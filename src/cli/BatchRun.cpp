#include "cli/BatchRun.h"

#include <QFile>
#include <QList>
#include <cstdio>
#include <memory>

#include "cli/BatchWrites.h"
#include "cli/CommandText.h"
#include "cli/FigureRender.h"
#include "cli/RenderOptions.h"
#include "cli/TerminalProgress.h"

namespace korvalen {

namespace {

// The line's words, or none for a blank line or a comment.
bool HasWords(const std::variant<std::vector<std::string>, std::string>& split) {
    const auto* words = std::get_if<std::vector<std::string>>(&split);
    // An open quote counts as words, so that the line is counted and reported, not skipped like a
    // blank one.
    return words == nullptr || !words->empty();
}

}  // namespace

std::variant<QByteArray, std::string> ReadBatch(const std::string& file) {
    QFile input;
    bool opened = false;
    if (file == "-") {
        opened = input.open(stdin, QIODevice::ReadOnly);
    } else {
        input.setFileName(QString::fromStdString(file));
        opened = input.open(QIODevice::ReadOnly);
    }
    QByteArray text;
    if (opened) {
        text = input.readAll();
    }
    if (!opened || input.error() != QFileDevice::NoError) {
        return "cannot read the batch '" + Shortened(file) +
               "': " + input.errorString().toStdString();
    }
    return text;
}

int RunBatch(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();  // the end of the last line
    }
    int figures = 0;
    for (const QByteArray& line : lines) {
        figures += HasWords(SplitWords(line.toStdString())) ? 1 : 0;
    }

    TerminalProgress progress("figure", figures);
    int status = 0;
    const auto report = [&progress, &status](long long number, const std::string& problem) {
        progress.Clear();
        std::fprintf(stderr, "korvalen-render: line %lld: %s\n", number, OneLine(problem).c_str());
        status = 2;
    };
    // The pictures' memory goes round: a figure written gives its memory to the next ones.
    const auto store = std::make_shared<PixelStore>(BatchWrites::MostWaiting() + 1);
    BatchWrites writes(report);
    int figure = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const long long number = index + 1;
        const auto split = SplitWords(lines[index].toStdString());
        if (!HasWords(split)) {
            continue;
        }
        progress.Starting(++figure);
        if (const auto* error = std::get_if<std::string>(&split)) {
            writes.FinishAll();
            report(number, *error);
            continue;
        }
        const auto parsed =
            ParseRenderOptions(std::get<std::vector<std::string>>(split), OptionSource::BatchLine);
        if (const auto* parseError = std::get_if<std::string>(&parsed)) {
            writes.FinishAll();
            report(number, *parseError);
            continue;
        }
        const auto& options = std::get<RenderOptions>(parsed);
        writes.Start(number, DrawFigure(options, store), options);
    }
    writes.FinishAll();
    std::fflush(stdout);
    return status;
}

}  // namespace korvalen

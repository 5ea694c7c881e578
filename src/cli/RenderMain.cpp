// korvalen-render: draws the diagram for the given settings without a display, through the
// program's own main window, and writes the drawing and/or the diagram state; with --batch,
// one figure for every line of a file, in one start of the program.
#include <QApplication>
#include <QHashSeed>
#include <QLocale>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KorvalenVersion.h"
#include "cli/BatchRun.h"
#include "cli/CommandText.h"
#include "cli/FigureRender.h"
#include "cli/RenderOptions.h"
#include "cli/TerminalProgress.h"
#include "files/SafeFileWriter.h"
#include "ui/Application.h"
#include "ui/Worksheet.h"

namespace {

// The renderer's standard error carries its own messages only: the toolkit's notes about
// the display-less platform (and the image encoders' warnings) are dropped; its critical
// messages still show, each on one line.
void QuietMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "korvalen-render: %s\n",
                     korvalen::OneLine(message.toLocal8Bit().toStdString()).c_str());
    }
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "korvalen-render: %s\n", korvalen::OneLine(message).c_str());
    return 2;
}

// Standard output is part of the result: JSON that did not get out is a failure too.
int FinishOutput(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return Fail(std::string("cannot write to standard output: ") + std::strerror(errno));
    }
    return status;
}

// The worksheet of the options, written to their output file.
int WriteWorksheet(const korvalen::RenderOptions& options) {
    const korvalen::WorksheetOptions& sheet = *options.Worksheet;
    korvalen::TerminalProgress progress("problem", sheet.Problems);
    const auto bytes = korvalen::MakeWorksheetPdf(sheet, [&progress](int done, int total) {
        if (done < total) {
            progress.Starting(done + 1);
        }
        return true;
    });
    progress.Clear();
    const QString path = QString::fromStdString(*options.OutFile);
    if (const auto error = korvalen::WriteFileSafely(path, bytes.value_or(QByteArray()))) {
        return Fail(error->toStdString());
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The toolkit's hash tables in the same order on every run, so that a worksheet's PDF
    // objects (its fonts are kept in one) come out in the same order.
    QHashSeed::setDeterministicGlobalSeed();
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = korvalen::ParseRenderOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return Fail(*error);
    }
    const auto& options = std::get<korvalen::RenderOptions>(parsed);
    if (options.ShowHelp) {
        std::fputs(korvalen::RenderOptionsHelp().c_str(), stdout);
        return FinishOutput(0);
    }
    if (options.ShowVersion) {
        std::printf("korvalen-render %s\n", korvalen::kVersion);
        return FinishOutput(0);
    }
    QByteArray batch;
    if (options.BatchFile) {
        auto text = korvalen::ReadBatch(*options.BatchFile);
        if (const auto* error = std::get_if<std::string>(&text)) {
            return Fail(*error);
        }
        batch = std::move(std::get<QByteArray>(text));
    }

    // No display: Qt's offscreen platform, and "." as the decimal separator for typed values.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    korvalen::InitialiseApplication(application);

    if (options.BatchFile) {
        return FinishOutput(korvalen::RunBatch(batch));
    }
    if (options.Worksheet) {
        return FinishOutput(WriteWorksheet(options));
    }
    const korvalen::FigureResult figure = korvalen::RenderFigure(options);
    if (figure.Error) {
        return Fail(*figure.Error);
    }
    if (options.Json || options.Explain) {
        std::printf("%s\n", figure.Json.c_str());
    }
    return FinishOutput(0);
}

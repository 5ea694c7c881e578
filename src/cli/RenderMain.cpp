// korvalen-render: draws the diagram for the given settings without a display, through a
// diagram scene as the main window would draw it, and writes the drawing and/or the diagram
// state; with --batch, one figure for every line of a file, in one start of the program; with
// --worksheet, a worksheet. No widget is created: the toolkit's GUI part only gives the fonts
// and the PDF writer.
#include <poll.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QHashSeed>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KorvalenVersion.h"
#include "cli/BatchRun.h"
#include "cli/CommandText.h"
#include "cli/FigureRender.h"
#include "cli/RenderOptions.h"
#include "cli/ShownPath.h"
#include "cli/TerminalProgress.h"
#include "files/LookAlikeFonts.h"
#include "sheets/HtmlWorksheet.h"
#include "sheets/Worksheet.h"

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

// Why writing to standard output failed: the error of the last flush, or, when everything
// left was already thrown away, a reader that has gone.
std::string OutputFailure(int flushError) {
    if (flushError != 0) {
        return std::strerror(flushError);
    }
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    if (::poll(&output, 1, 0) == 1 && (output.revents & POLLERR) != 0) {
        return std::strerror(EPIPE);
    }
    return "the output reported an error";
}

// Standard output is part of the result: JSON that did not get out is a failure too, whether
// the device is full or the reader of a pipe has gone.
int FinishOutput(int status) {
    errno = 0;
    const int flushError = std::fflush(stdout) != 0 ? errno : 0;
    if (flushError != 0 || std::ferror(stdout) != 0) {
        return Fail("cannot write to standard output: " + OutputFailure(flushError));
    }
    return status;
}

// The worksheet of the options, written to their output file together with its key, when it
// has a file of its own: should either not be written, neither file is changed.
int WriteWorksheet(const korvalen::RenderOptions& options) {
    const korvalen::WorksheetOptions& sheet = *options.Worksheet;
    const int figures = sheet.Problems * std::max(1, sheet.Students);
    korvalen::TerminalProgress progress("problem", figures);
    const korvalen::WorksheetForm form =
        korvalen::WorksheetFormOf(QString::fromStdString(*options.OutFile));
    const auto files =
        korvalen::MakeWorksheetFilesAs(form, sheet, [&progress](int done, int total) {
            if (done < total) {
                progress.Starting(done + 1);
            }
            return true;
        });
    progress.Clear();
    if (!files) {
        return Fail("the worksheet was not made");
    }
    if (const auto error = korvalen::WriteWorksheetFiles(
            *files, QString::fromStdString(*options.OutFile),
            QString::fromStdString(options.KeyFile.value_or(std::string())), korvalen::ShownPath)) {
        return Fail(error->toStdString());
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The toolkit's hash tables in the same order on every run, so that a worksheet's PDF
    // objects (its fonts are kept in one) come out in the same order.
    QHashSeed::setDeterministicGlobalSeed();
    // A reader of standard output that goes away ends the program with a message and status 2
    // (see FinishOutput), not silently by the signal.
    std::signal(SIGPIPE, SIG_IGN);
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
    const QGuiApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setApplicationName(QStringLiteral("Korvalen"));
    korvalen::RegisterLookAlikeFonts();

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
    const int status = FinishOutput(0);
    if (status == 0 && figure.PressMissedBed) {
        // The figure is still written; only its label is missing. Told only after a run that
        // succeeded, whose one line it then is: a failure says only what failed.
        std::fprintf(stderr, "korvalen-render: nothing labelled: %d,%d is not on the bed\n",
                     options.Press->first, options.Press->second);
    }
    return status;
}

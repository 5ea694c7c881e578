// Runs every benchmark linked into korvalen_bench. A QApplication exists for the whole run
// (fonts, painting and the main window need one); without a display it uses the offscreen
// platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "ui/Application.h"

namespace {

// The benchmark's report is the output: the offscreen platform's notes are dropped.
void QuietMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(QuietMessages);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    korvalen::InitialiseApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

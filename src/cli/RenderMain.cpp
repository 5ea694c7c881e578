// korvalen-render: draws the diagram for the given settings without a display, through the
// program's own main window, and writes the drawing and/or the diagram state.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/ExplanationJson.h"
#include "cli/HeadlessRenderer.h"
#include "cli/RenderOptions.h"
#include "render/DrawingFile.h"
#include "teaching/Explanation.h"
#include "teaching/Setting.h"
#include "teaching/ThicknessFromWidth.h"
#include "teaching/ValueConversion.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

namespace {

// The renderer's standard error carries its own messages only: the toolkit's notes about
// the display-less platform are dropped; its critical messages still show.
void QuietMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "korvalen-render: %s\n", message.toLocal8Bit().constData());
    }
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "korvalen-render: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = korvalen::ParseRenderOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return Fail(*error);
    }
    const auto& options = std::get<korvalen::RenderOptions>(parsed);
    if (options.OutcropWidth) {
        const auto width = korvalen::ParseFloat(*options.OutcropWidth, '.');
        const korvalen::teaching::Setting angles{options.Slope, options.SlopeDirection, options.Dip,
                                                 options.DipDirection};
        if (!width || !korvalen::ThicknessFromOutcropWidth(*width, angles)) {
            return Fail("--outcrop-width " + *options.OutcropWidth +
                        " gives a true thickness beyond the 32-bit range");
        }
    }

    // No display: Qt's offscreen platform, and "." as the decimal separator for typed values.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    korvalen::InitialiseApplication(application);
    const auto windows = korvalen::CreateApplicationWindows();

    korvalen::HeadlessRenderer renderer(*korvalen::Form1);
    renderer.Apply(options);

    if (options.OutFile) {
        if (const auto error = korvalen::WriteDrawingFile(
                korvalen::Form1->Surface().Image(), QString::fromStdString(*options.OutFile))) {
            return Fail(error->toStdString());
        }
    }
    if (options.Json) {
        std::printf("%s\n", renderer.StateJson().toUtf8().constData());
    }
    if (options.Explain) {
        const auto explanation = korvalen::teaching::Explain(korvalen::teaching::CurrentSetting(),
                                                             {options.Width, options.Height});
        std::printf("%s\n", korvalen::ExplanationJson(explanation).c_str());
    }
    return 0;
}

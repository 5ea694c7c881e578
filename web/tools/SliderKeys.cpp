// korvalen-slider-keys <start>: where the main window's slider goes for each key, from the
// given position, as JSON { "<key>": <position>, ... } with the browser's key names. The
// browser test puts the page's slider beside it, so the page moves as the window does.
#include <QApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/TrackBar.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvalen-slider-keys <start position>\n");
        return 2;
    }
    const int start = std::atoi(argv[1]);
    const std::unique_ptr<korvalen::ApplicationWindows> windows = korvalen::CreateFigureWindows();
    korvalen::TrackBar& slider = *windows->MainWindow->TrackBar1;
    const std::pair<const char*, Qt::Key> keys[] = {
        {"ArrowUp", Qt::Key_Up},       {"ArrowDown", Qt::Key_Down}, {"ArrowLeft", Qt::Key_Left},
        {"ArrowRight", Qt::Key_Right}, {"PageUp", Qt::Key_PageUp},  {"PageDown", Qt::Key_PageDown},
        {"Home", Qt::Key_Home},        {"End", Qt::Key_End},
    };
    std::string json = "{";
    for (const auto& [name, key] : keys) {
        slider.SetPosition(start);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&slider, &press);
        QApplication::sendEvent(&slider, &release);
        json += (json.size() > 1 ? ", \"" : "\"") + std::string(name) +
                "\": " + std::to_string(slider.Position());
    }
    std::printf("%s}\n", json.c_str());
    return 0;
}

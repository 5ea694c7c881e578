// gui_monkey [seconds]: a seeded random walk through the program's windows for the given time
// (default 20 s). The seed is printed first; KORVALEN_MONKEY_SEED=<seed> walks the same way
// again. Exits 1 when a modal window cannot be closed at the end; a crash or a sanitizer
// report ends it on its own.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "GuiMonkey.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

namespace {

// The toolkit's warnings are printed, but for the offscreen platform's notes on what it cannot
// do; a dialog opened while it is already open is marked for whoever reads the log.
void PrintWarnings(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    std::fprintf(stderr, "%s%s\n",
                 message.contains(QStringLiteral("Recursive call")) ? "monkey: reopened: " : "",
                 qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    std::uint32_t seed = std::random_device{}();
    if (const char* given = std::getenv("KORVALEN_MONKEY_SEED")) {
        seed = static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    }
    std::printf("monkey: seed %u for %d s (walk it again with KORVALEN_MONKEY_SEED=%u)\n", seed,
                seconds, seed);
    std::fflush(stdout);

    qInstallMessageHandler(PrintWarnings);
    // The program's settings and the toolkit's stay in the walk's own configuration folder.
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication application(argc, argv);
    korvalen::InitialiseApplication(application);
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        std::fprintf(stderr, "monkey: no folder to work in\n");
        return 1;
    }
    auto windows = korvalen::CreateApplicationWindows();
    windows->MainWindow->show();
    korvalen::testing::GuiMonkey monkey(*windows->MainWindow, seed, seconds, QDir(folder.path()));
    // A walk that does not come back: reported with what it did last, before the test's own
    // time limit ends it without a word.
    std::thread watchdog([&monkey, seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds + 180));
        std::fprintf(stderr, "monkey: no end %d s after the walk's time; its last action: %s\n",
                     180, monkey.LastAction().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    });
    watchdog.detach();
    const bool walked = monkey.Run();
    std::printf("monkey: %lld actions in %d s, seed %u\n", monkey.Actions(), seconds, seed);
    windows.reset();
    QDir::setCurrent(QDir::tempPath());
    return walked ? 0 : 1;
}

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>

#include "KorvalenVersion.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/Translations.h"

int main(int argc, char* argv[]) {
    // The program needs no arguments of its own; these two answer before any window exists
    // (and without a display). Everything else is left to the toolkit's own options.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("korvalen %s\n", korvalen::kVersion);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf(
                "Usage: korvalen [Qt options]\n"
                "Shows the block diagram of a bed cut by the ground, for teaching structural "
                "geology.\n"
                "  --help     print this help and exit\n"
                "  --version  print the version and exit\n"
                "Qt's own options (such as -platform or -style) are accepted as usual.\n");
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    QApplication application(argc, argv);
    korvalen::InitialiseApplication(application);
    // The windows speak the language of the user's locale where there is a translation
    // (LANG=de_DE.UTF-8 gives German), English otherwise.
    korvalen::InstallTranslations(QLocale());
    const auto windows = korvalen::CreateApplicationWindows();
    windows->MainWindow->showMaximized();
    return QApplication::exec();
}

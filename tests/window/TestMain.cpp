#include <gtest/gtest.h>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings the toolkit keeps (such as the file dialog's last folder) go to a test area,
    // not to the user's configuration.
    QStandardPaths::setTestModeEnabled(true);
    // The program's own settings (the side of each panel) in a folder of this run's own, so
    // that tests running side by side do not share them.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication application(argc, argv);
    korvalen::InitialiseApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

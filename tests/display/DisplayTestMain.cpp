// The display tests run on an offscreen screen of a given size, at a given scale factor
// (QT_SCALE_FACTOR, as a user sets it for a high-density laptop or a projector). Both come
// from the build: one program per screen.
#include <gtest/gtest.h>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KORVALEN_SCREEN_CONFIG);
    qputenv("QT_SCALE_FACTOR", KORVALEN_SCALE_FACTOR);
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

// The display tests run on an offscreen screen of a given size, at a given scale factor
// (QT_SCALE_FACTOR, as a user sets it for a high-density laptop or a projector). Both come
// from the build: one program per screen.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ui/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KORVALEN_SCREEN_CONFIG);
    qputenv("QT_SCALE_FACTOR", KORVALEN_SCALE_FACTOR);
    // The program's own settings (the side of each panel, the worksheet dialog's choices) and
    // the toolkit's in a configuration folder of this run's own, so that tests running side by
    // side do not share them.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    korvalen::InitialiseApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

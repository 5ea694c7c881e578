// The display tests run on an offscreen screen of a given size, at a given scale factor
// (QT_SCALE_FACTOR, as a user sets it for a high-density laptop or a projector). Both come
// from the build: one program per screen.
#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>

#include "ui/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KORVALEN_SCREEN_CONFIG);
    qputenv("QT_SCALE_FACTOR", KORVALEN_SCALE_FACTOR);
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    korvalen::InitialiseApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

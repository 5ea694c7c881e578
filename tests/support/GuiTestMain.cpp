// The canvas draws text through the toolkit's fonts, which need a QGuiApplication.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>

#include "files/LookAlikeFonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    korvalen::RegisterLookAlikeFonts();
    // The resources are compiled into a static library; make sure they are registered
    // before the tests look them up directly.
    Q_INIT_RESOURCE(resources);
    return RUN_ALL_TESTS();
}

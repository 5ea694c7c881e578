#include <gtest/gtest.h>
#include <QApplication>

#include "files/LookAlikeFonts.h"

int main(int argc, char** argv) {
    // Headless also when the test list is read at build time, outside CTest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    korvalen::RegisterLookAlikeFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
    // Text documents need fonts, and fonts need a GUI application.
    // Headless also when the test list is read at build time, outside CTest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>

#include "ui/Application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings the toolkit keeps (such as the file dialog's last folder) go to a test area,
    // not to the user's configuration.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    korvalen::InitialiseApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

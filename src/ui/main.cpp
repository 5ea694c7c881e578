#include <QApplication>

#include "ui/Application.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    korvalen::InitialiseApplication(application);
    const auto windows = korvalen::CreateApplicationWindows();
    korvalen::Form1->showMaximized();
    return QApplication::exec();
}

#include "ui/Application.h"

#include <QApplication>
#include <QIcon>

#include "files/LookAlikeFonts.h"
#include "teaching/Setting.h"
#include "ui/AboutBox.h"
#include "ui/ExplanationWindow.h"
#include "ui/InputDialog.h"
#include "ui/MainWindow.h"
#include "ui/MapWindow.h"
#include "ui/PanelDock.h"
#include "ui/TermsWindow.h"

namespace korvalen {

ApplicationWindows::ApplicationWindows() = default;

ApplicationWindows::~ApplicationWindows() {
    // The main window goes last; while the others go it no longer reaches them.
    if (MainWindow) {
        MainWindow->SetWindows(nullptr);
    }
}

void InitialiseApplication(QApplication& application) {
    // The name only: a display name would be appended to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Korvalen"));
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/korvalen.png")));
    RegisterLookAlikeFonts();
}

std::unique_ptr<ApplicationWindows> CreateFigureWindows() {
    auto windows = std::make_unique<ApplicationWindows>();
    windows->MainWindow = std::make_unique<TForm1>();
    windows->InputDialog = std::make_unique<Tinputdlg>(*windows->MainWindow);
    windows->MainWindow->SetWindows(windows.get());
    return windows;
}

std::unique_ptr<ApplicationWindows> CreateApplicationWindows() {
    auto windows = CreateFigureWindows();
    windows->AboutBox = std::make_unique<TAboutBox>();
    windows->TermsWindow = std::make_unique<TForm2>();
    TForm1* const main = windows->MainWindow.get();
    windows->Explanation = std::make_unique<ExplanationWindow>([main] {
        return ExplanationWindow::Source{teaching::CurrentSetting(main->State()),
                                         {main->ImageWidth(), main->ImageHeight()}};
    });
    ExplanationWindow* const explanation = windows->Explanation.get();
    // Shown beside the drawing, as a panel of the main window (which the explanation, kept
    // here, outlives by nothing: it is taken down first).
    main->ExplanationPanel =
        new PanelDock(*explanation, QStringLiteral("ExplanationPanel"), &windows->Settings, main);
    main->AddPanel(main->ExplanationPanel);
    QObject::connect(main, &TForm1::DiagramChanged, explanation, &ExplanationWindow::Refresh);
    // The map of the ground surface, a panel of its own that follows the diagram likewise.
    windows->Map = std::make_unique<MapWindow>([main] {
        return MapWindow::Drawn{&main->State(), main->Surface().Width(), main->Surface().Height()};
    });
    MapWindow* const map = windows->Map.get();
    main->MapPanel = new PanelDock(*map, QStringLiteral("MapPanel"), &windows->Settings, main);
    main->AddPanel(main->MapPanel);
    QObject::connect(main, &TForm1::DiagramChanged, map, &MapWindow::Refresh);
    return windows;
}

}  // namespace korvalen

#include "ui/Application.h"

#include <QApplication>
#include <QIcon>

#include "files/LookAlikeFonts.h"
#include "teaching/Setting.h"
#include "ui/AboutBox.h"
#include "ui/ExplanationWindow.h"
#include "ui/InputDialog.h"
#include "ui/MainWindow.h"
#include "ui/PanelDock.h"
#include "ui/TermsWindow.h"

namespace korvalen {

ApplicationWindows::ApplicationWindows() = default;

ApplicationWindows::~ApplicationWindows() {
    ExplanationForm = nullptr;
    Form1 = nullptr;
    inputdlg = nullptr;
    AboutBox = nullptr;
    Form2 = nullptr;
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
    Form1 = windows->MainWindow.get();
    windows->InputDialog = std::make_unique<Tinputdlg>(*Form1);
    inputdlg = windows->InputDialog.get();
    AboutBox = nullptr;
    Form2 = nullptr;
    ExplanationForm = nullptr;
    return windows;
}

std::unique_ptr<ApplicationWindows> CreateApplicationWindows() {
    auto windows = CreateFigureWindows();
    windows->AboutBox = std::make_unique<TAboutBox>();
    AboutBox = windows->AboutBox.get();
    windows->TermsWindow = std::make_unique<TForm2>();
    Form2 = windows->TermsWindow.get();
    TForm1* const main = Form1;
    windows->Explanation = std::make_unique<ExplanationWindow>([main] {
        return ExplanationWindow::Source{teaching::CurrentSetting(),
                                         {main->ImageWidth(), main->ImageHeight()}};
    });
    ExplanationForm = windows->Explanation.get();
    // Shown beside the drawing, as a panel of the main window (which the explanation, kept
    // here, outlives by nothing: it is taken down first).
    main->ExplanationPanel =
        new PanelDock(*ExplanationForm, QStringLiteral("ExplanationPanel"), main);
    main->AddPanel(main->ExplanationPanel);
    QObject::connect(main, &TForm1::DiagramChanged, ExplanationForm, &ExplanationWindow::Refresh);
    return windows;
}

}  // namespace korvalen

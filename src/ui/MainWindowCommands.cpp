// The main window's menu bar and its commands.
#include <QAction>
#include <QMenuBar>

#include "render/DrawingFile.h"
#include "ui/AboutBox.h"
#include "ui/DrawingSaveDialog.h"
#include "ui/ErrorBox.h"
#include "ui/MainWindow.h"
#include "ui/TermsWindow.h"
#include "ui/WindowReferences.h"

namespace korvalen {

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    File1 = bar->addAction(QStringLiteral("Save as BMP"));
    File1->setObjectName(QStringLiteral("File1"));
    ermsExplained1 = bar->addAction(QStringLiteral("Terms Explained"));
    ermsExplained1->setObjectName(QStringLiteral("ermsExplained1"));
    About1 = bar->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));
    Exit1 = bar->addAction(QStringLiteral("Exit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    connect(File1, &QAction::triggered, this, [this] { File1Click(); });
    connect(ermsExplained1, &QAction::triggered, this, [this] { ermsExplained1Click(); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });

    auto* dialog = new DrawingSaveDialog(this);
    dialog->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1 = dialog;
}

bool TForm1::SaveDrawing(const QString& path) {
    if (const auto error = WriteDrawingFile(canvas_.Image(), path)) {
        ShowErrorBox(this, *error);
        return false;
    }
    return true;
}

void TForm1::File1Click() {
    // The name as the dialog confirmed it, with the extension it added; asking the dialog
    // afterwards may give its folder.
    QString path;
    const auto connection = connect(SaveDialog1, &QFileDialog::fileSelected, this,
                                    [&path](const QString& file) { path = file; });
    const int result = SaveDialog1->exec();
    disconnect(connection);
    if (result != QDialog::Accepted || path.isEmpty()) {
        return;
    }
    // The dialog proposes the name chosen last time.
    SaveDialog1->selectFile(path);
    if (!SaveDrawing(path)) {
        return;
    }
    ShowMessageBox(this, QStringLiteral("Drawing saved as ") + path);
}

void TForm1::ermsExplained1Click() {
    if (Form2 != nullptr) {
        Form2->ShowWindow();
    }
}

void TForm1::About1Click() {
    if (AboutBox != nullptr) {
        AboutBox->ShowWindow();
    }
}

void TForm1::Exit1Click() {
    close();
}

}  // namespace korvalen

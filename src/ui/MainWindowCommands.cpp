// The main window's menu bar and its commands.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "files/DrawingFile.h"
#include "files/SurfaceImage.h"
#include "geometry/DiagramState.h"
#include "model/ObliqueView.h"
#include "model/ValleyDiagram.h"
#include "sheets/DiagramTexts.h"
#include "ui/AboutBox.h"
#include "ui/Application.h"
#include "ui/DrawingPrint.h"
#include "ui/DrawingSaveDialog.h"
#include "ui/ErrorBox.h"
#include "ui/ExplanationWindow.h"
#include "ui/GroundDialog.h"
#include "ui/MainWindow.h"
#include "ui/MapWindow.h"
#include "ui/PanelDock.h"
#include "ui/PracticeWindow.h"
#include "ui/QuizDialog.h"
#include "ui/TermsWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/WorksheetDialog.h"

namespace korvalen {

namespace {

QAction* AddCommand(QMenuBar* bar, const char* objectName, const QString& text,
                    const QKeySequence& shortcut) {
    QAction* action = bar->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

void TForm1::BuildMenu() {
    // The four commands first, as they have always stood; the menu texts carry mnemonics
    // (Alt+letter) and the commands their shortcuts.
    QMenuBar* bar = menuBar();
    File1 = AddCommand(bar, "File1", tr("&Save as BMP"), QKeySequence(Qt::CTRL | Qt::Key_S));
    ermsExplained1 =
        AddCommand(bar, "ermsExplained1", tr("&Terms Explained"), QKeySequence(Qt::Key_F1));
    About1 = AddCommand(bar, "About1", tr("&About"), {});
    Exit1 = AddCommand(bar, "Exit1", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Then the picture's own commands.
    CopyPicture1 =
        AddCommand(bar, "CopyPicture1", tr("&Copy Picture"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Print1 = AddCommand(bar, "Print1", tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(File1, &QAction::triggered, this, [this] { File1Click(); });
    connect(ermsExplained1, &QAction::triggered, this, [this] { ermsExplained1Click(); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(CopyPicture1, &QAction::triggered, this, [this] { CopyPicture1Click(); });
    connect(Print1, &QAction::triggered, this, [this] { Print1Click(); });
    // The explanation of the current setting.
    Explain1 = AddCommand(bar, "Explain1", tr("&Explain"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(Explain1, &QAction::triggered, this, [this] { Explain1Click(); });
    // The map of the ground surface beside the block.
    Map1 = AddCommand(bar, "Map1", tr("Map &view"), QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(Map1, &QAction::triggered, this, [this] { Map1Click(); });
    // The ground: the plane of the slope or a valley.
    Ground1 = AddCommand(bar, "Ground1", tr("&Ground..."), {});
    connect(Ground1, &QAction::triggered, this, [this] { Ground1Click(); });
    // Problems to solve on the diagram, and printed sheets of them.
    Practice1 = AddCommand(bar, "Practice1", tr("P&ractice"), QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(Practice1, &QAction::triggered, this, [this] { Practice1Click(); });
    Worksheet1 = AddCommand(bar, "Worksheet1", tr("&Worksheet..."), {});
    connect(Worksheet1, &QAction::triggered, this, [this] { Worksheet1Click(); });
    Quiz1 = AddCommand(bar, "Quiz1", tr("&Quiz for a learning platform..."), {});
    connect(Quiz1, &QAction::triggered, this, [this] { Quiz1Click(); });
}

QFileDialog* TForm1::SaveDialog() {
    // Built when first needed: most runs (and every figure of the renderer) never save.
    if (SaveDialog1 == nullptr) {
        auto* dialog = new DrawingSaveDialog(this);
        dialog->setObjectName(QStringLiteral("SaveDialog1"));
        SaveDialog1 = dialog;
    }
    return SaveDialog1;
}

bool TForm1::SaveDrawing(const QString& path) {
    if (const auto error = WriteDrawingFile(SurfaceImage(Surface()), path)) {
        ShowErrorBox(this, *error);
        return false;
    }
    return true;
}

void TForm1::File1Click() {
    // The name as the dialog confirmed it, with the extension it added; asking the dialog
    // afterwards may give its folder.
    QString path;
    QFileDialog* const dialog = SaveDialog();
    const auto connection = connect(dialog, &QFileDialog::fileSelected, this,
                                    [&path](const QString& file) { path = file; });
    const int result = dialog->exec();
    disconnect(connection);
    if (result != QDialog::Accepted || path.isEmpty()) {
        return;
    }
    // The dialog proposes the name chosen last time.
    dialog->selectFile(path);
    if (!SaveDrawing(path)) {
        return;
    }
    ShowMessageBox(this, tr("Drawing saved as %1").arg(path));
}

void TForm1::ermsExplained1Click() {
    if (windows_ != nullptr && windows_->TermsWindow) {
        windows_->TermsWindow->ShowWindow();
    }
}

void TForm1::About1Click() {
    if (windows_ != nullptr && windows_->AboutBox) {
        windows_->AboutBox->ShowWindow();
    }
}

void TForm1::Exit1Click() {
    close();
}

ProgramSettings* TForm1::Settings() const {
    return windows_ != nullptr ? &windows_->Settings : nullptr;
}

bool TForm1::MayQuit() {
    const QString lost = practice_ != nullptr ? practice_->WorkThatQuittingLoses() : QString();
    if (lost.isEmpty()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Korvalen"),
                    lost + QLatin1Char('\n') + tr("Quit Korvalen all the same?"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("QuitQuestion"));
    QPushButton* quit = box.addButton(tr("&Quit"), QMessageBox::AcceptRole);
    QPushButton* stay = box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    return box.clickedButton() == quit;
}

// Shows the explanation panel, or hides it when it is open.
void TForm1::Explain1Click() {
    if (Explanation() == nullptr || problem_) {
        return;
    }
    if (Explanation()->isVisible()) {
        Explanation()->close();
    } else {
        Explanation()->ShowWindow();
    }
}

// Shows the map panel, or hides it when it is open. While a problem is shown the map, which
// gives the outcrop's widths on the front edge, stays closed, unless the problem is read from
// the map.
void TForm1::Map1Click() {
    MapWindow* map = windows_ != nullptr ? windows_->Map.get() : nullptr;
    if (map == nullptr || !Map1->isEnabled()) {
        return;
    }
    if (map->isVisible()) {
        map->close();
    } else {
        map->ShowWindow();
    }
}

// Opens the ground dialog, whose every change the picture follows at once; a valley the block
// cannot show is not taken.
void TForm1::Ground1Click() {
    if (ground_ == nullptr) {
        ground_ = new GroundDialog(
            [this](const std::optional<GroundValley>& valley) {
                if (valley &&
                    model::FitOfValley(model::BoxOf(model::BlockPixels{}), model::BlockPixels{},
                                       *valley) != model::ValleyFit::Fits) {
                    return false;
                }
                FollowDrawingSize();
                Show(scene_.SetGround(valley));
                emit DiagramChanged();
                return true;
            },
            this);
    }
    ground_->ShowGround(scene_.Setting().Valley);
    ground_->show();
    ground_->raise();
    ground_->activateWindow();
}

void TForm1::Practice1Click() {
    if (practice_ == nullptr) {
        practice_ = new PracticeWindow(*this);
        PracticePanel = new PanelDock(*practice_, QStringLiteral("PracticePanel"), Settings(), this,
                                      practice_->Footer);
        AddPanel(PracticePanel);
    }
    BringForward(*practice_);
}

void TForm1::Worksheet1Click() {
    WorksheetDialog dialog(Settings(), this);
    dialog.exec();
}

void TForm1::Quiz1Click() {
    QuizDialog dialog(this);
    dialog.exec();
}

void TForm1::CopyPicture1Click() {
    QGuiApplication::clipboard()->setImage(SurfaceImage(Surface()));
}

void TForm1::Print1Click() {
    if (problem_) {
        return;  // its line of settings would give the answer away
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Korvalen"));
    if (Surface().Width() > Surface().Height()) {
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (const auto error =
            PrintDrawing(printer, SurfaceImage(Surface()), DrawingSummaryText(State()))) {
        ShowErrorBox(this, *error);
    }
}

}  // namespace korvalen

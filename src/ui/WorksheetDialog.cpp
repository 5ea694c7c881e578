#include "ui/WorksheetDialog.h"
#include "ui/FormRows.h"
#include "ui/ProblemChoices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <limits>

#include "files/SafeFileWriter.h"
#include "ui/ErrorBox.h"
#include "ui/FormRows.h"
#include "ui/ProblemChoices.h"
#include "ui/TeachingTexts.h"

namespace korvalen {

namespace {

using teaching::Difficulty;
using teaching::Unknown;

constexpr int kDefaultProblems = 6;
constexpr int kFirstSeedLimit = 99999;
// The progress dialog shows once the work has taken this long.
constexpr int kProgressAfterMs = 400;

}  // namespace

WorksheetDialog::WorksheetDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(tr("Worksheet"));
    setAccessibleName(tr("Worksheet"));

    CountBox = new QSpinBox(this);
    CountBox->setObjectName(QStringLiteral("CountBox"));
    CountBox->setRange(1, kMaxWorksheetProblems);
    CountBox->setValue(kDefaultProblems);
    CountBox->setAccessibleName(tr("Number of problems"));
    SeedBox = new QSpinBox(this);
    SeedBox->setObjectName(QStringLiteral("SeedBox"));
    SeedBox->setRange(0, std::numeric_limits<int>::max());
    SeedBox->setValue(QRandomGenerator::global()->bounded(1, kFirstSeedLimit + 1));
    SeedBox->setAccessibleName(tr("Seed"));
    SeedBox->setAccessibleDescription(tr("The same seed and choices give the same sheet"));
    FindBox = NewFindBox(this);
    DifficultyBox = NewDifficultyBox(this);
    FileEdit = new QLineEdit(tr("worksheet.pdf"), this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    FileEdit->setAccessibleName(tr("File name"));
    BrowseButton = new QPushButton(tr("&Browse..."), this);
    BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
    BrowseButton->setAccessibleName(tr("Browse for the file name"));
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));

    auto* fileRow = new QHBoxLayout();
    fileRow->addWidget(FileEdit, 1);
    fileRow->addWidget(BrowseButton);
    auto* form = new QFormLayout();
    AddBuddyRow(*form, *this, tr("&Problems:"), CountBox);
    AddBuddyRow(*form, *this, tr("S&eed:"), SeedBox);
    AddBuddyRow(*form, *this, tr("As&k for:"), FindBox);
    AddBuddyRow(*form, *this, tr("&Difficulty:"), DifficultyBox);
    AddBuddyRow(*form, *this, tr("&File:"), FileEdit, fileRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Buttons);

    connect(BrowseButton, &QPushButton::clicked, this, [this] { Browse(); });
    connect(Buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &WorksheetDialog::reject);
}

WorksheetOptions WorksheetDialog::ChosenOptions() const {
    WorksheetOptions options;
    options.Problems = CountBox->value();
    options.Seed = static_cast<std::uint32_t>(SeedBox->value());
    const int find = FindBox->currentData().toInt();
    if (find >= 0) {
        options.Find = static_cast<Unknown>(find);
    }
    options.Level = static_cast<Difficulty>(DifficultyBox->currentData().toInt());
    return options;
}

QString WorksheetDialog::ChosenPath() const {
    const QString path = FileEdit->text().trimmed();
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QStringLiteral(".pdf");
}

void WorksheetDialog::Browse() {
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save worksheet"), ChosenPath(),
                                                        tr("PDF document (*.pdf)"), nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty()) {
        FileEdit->setText(chosen);
    }
}

void WorksheetDialog::accept() {
    if (WriteSheet()) {
        QDialog::accept();
    }
}

bool WorksheetDialog::WriteSheet() {
    const QString path = ChosenPath();
    if (path.isEmpty()) {
        ShowErrorBox(this, tr("Type or choose the name of the worksheet's file"));
        FileEdit->setFocus();
        return false;
    }
    const WorksheetOptions options = ChosenOptions();
    QProgressDialog progress(tr("Drawing the problems..."), tr("Cancel"), 0, options.Problems,
                             this);
    progress.setWindowTitle(tr("Worksheet"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    progress.setAutoReset(false);
    const auto bytes = MakeWorksheetPdf(options, [&progress](int done, int total) {
        progress.setLabelText(tr("Drawing problem %1 of %2...").arg(done + 1).arg(total));
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.reset();
    if (!bytes) {
        return false;  // cancelled: nothing written
    }
    if (const auto error = WriteFileSafely(path, *bytes)) {
        ShowErrorBox(this, *error);
        return false;
    }
    ShowMessageBox(this, tr("Worksheet saved as %1").arg(path));
    return true;
}

}  // namespace korvalen

#include "ui/WorksheetDialog.h"

#include <QCheckBox>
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
#include <algorithm>
#include <limits>

#include "files/SafeFileWriter.h"
#include "sheets/TeachingTexts.h"
#include "ui/ErrorBox.h"
#include "ui/FormRows.h"
#include "ui/ProblemChoices.h"
#include "ui/ProgramSettings.h"

namespace korvalen {

namespace {

using teaching::Difficulty;
using teaching::ProblemKind;

constexpr int kDefaultProblems = 6;
constexpr int kFirstSeedLimit = 99999;
// The progress dialog shows once the work has taken this long.
constexpr int kProgressAfterMs = 400;

// The choices' names in the settings.
const QString kProblemsKey = QStringLiteral("Worksheet/Problems");
const QString kFindKey = QStringLiteral("Worksheet/Find");
const QString kDifficultyKey = QStringLiteral("Worksheet/Difficulty");
const QString kSpecialKey = QStringLiteral("Worksheet/SpecialCases");
const QString kMapKey = QStringLiteral("Worksheet/WithMap");
const QString kStudentsKey = QStringLiteral("Worksheet/Students");
const QString kKeyKey = QStringLiteral("Worksheet/AnswerKey");
const QString kFormKey = QStringLiteral("Worksheet/Form");
const QString kFileKey = QStringLiteral("Worksheet/File");

// Chooses the item whose data is the kept value; a value no item has leaves the box as it is.
void ChooseData(QComboBox& box, const QVariant& kept) {
    bool ok = false;
    const int value = kept.toInt(&ok);
    const int index = ok ? box.findData(value) : -1;
    if (index >= 0) {
        box.setCurrentIndex(index);
    }
}

void ChooseNumber(QSpinBox& box, const QVariant& kept) {
    bool ok = false;
    const int value = kept.toInt(&ok);
    if (ok) {
        box.setValue(value);  // kept within the box's range
    }
}

}  // namespace

WorksheetDialog::WorksheetDialog(ProgramSettings* settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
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
    FindBox = NewFindBox(this, false);
    DifficultyBox = NewDifficultyBox(this);
    SpecialBox = new QCheckBox(tr("Include spe&cial cases"), this);
    SpecialBox->setObjectName(QStringLiteral("SpecialBox"));
    SpecialBox->setAccessibleName(tr("Include special cases"));
    MapBox = new QCheckBox(tr("A &map beside each diagram"), this);
    MapBox->setObjectName(QStringLiteral("MapBox"));
    MapBox->setAccessibleName(tr("Put the map of the ground surface beside each diagram"));
    StudentsBox = new QSpinBox(this);
    StudentsBox->setObjectName(QStringLiteral("StudentsBox"));
    StudentsBox->setRange(0, kMaxClassStudents);
    StudentsBox->setSpecialValueText(tr("One sheet"));
    StudentsBox->setAccessibleName(tr("Students in the class"));
    StudentsBox->setAccessibleDescription(
        tr("A sheet with problems of its own for each student; 0 for one sheet"));
    KeyBox = new QComboBox(this);
    KeyBox->setObjectName(QStringLiteral("KeyBox"));
    KeyBox->setAccessibleName(tr("Answer key"));
    KeyBox->addItem(tr("After the problems"), static_cast<int>(AnswerKeyPlace::Appended));
    KeyBox->addItem(tr("In a file of its own"), static_cast<int>(AnswerKeyPlace::Separate));
    KeyBox->addItem(tr("Left out"), static_cast<int>(AnswerKeyPlace::Omitted));
    FormBox = new QComboBox(this);
    FormBox->setObjectName(QStringLiteral("FormBox"));
    FormBox->setAccessibleName(tr("Form of the worksheet"));
    FormBox->addItem(tr("PDF"), static_cast<int>(WorksheetForm::Pdf));
    FormBox->addItem(tr("Accessible web page (HTML)"), static_cast<int>(WorksheetForm::Html));
    FormBox->setItemData(1,
                         tr("For screen readers: each figure described in words; prints like "
                            "the PDF"),
                         Qt::ToolTipRole);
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
    form->addRow(SpecialBox);
    form->addRow(MapBox);
    AddBuddyRow(*form, *this, tr("S&tudents:"), StudentsBox);
    AddBuddyRow(*form, *this, tr("Answer ke&y:"), KeyBox);
    AddBuddyRow(*form, *this, tr("Fo&rm:"), FormBox);
    AddBuddyRow(*form, *this, tr("&File:"), FileEdit, fileRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Buttons);

    TakeKeptChoices();
    FollowForm();

    connect(BrowseButton, &QPushButton::clicked, this, [this] { Browse(); });
    connect(FormBox, &QComboBox::currentIndexChanged, this, [this] { FollowForm(); });
    connect(Buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &WorksheetDialog::reject);
}

void WorksheetDialog::TakeKeptChoices() {
    if (settings_ == nullptr) {
        return;
    }
    ChooseNumber(*CountBox, settings_->Value(kProblemsKey));
    ChooseData(*FindBox, settings_->Value(kFindKey));
    ChooseData(*DifficultyBox, settings_->Value(kDifficultyKey));
    if (const QVariant map = settings_->Value(kMapKey); map.isValid()) {
        MapBox->setChecked(map.toBool());
    }
    if (const QVariant special = settings_->Value(kSpecialKey); special.isValid()) {
        SpecialBox->setChecked(special.toBool());
    }
    ChooseNumber(*StudentsBox, settings_->Value(kStudentsKey));
    ChooseData(*KeyBox, settings_->Value(kKeyKey));
    ChooseData(*FormBox, settings_->Value(kFormKey));
    if (const QString file = settings_->Value(kFileKey).toString(); !file.trimmed().isEmpty()) {
        FileEdit->setText(file);
    }
}

void WorksheetDialog::KeepChoices() const {
    if (settings_ == nullptr) {
        return;
    }
    settings_->SetValue(kProblemsKey, CountBox->value());
    settings_->SetValue(kFindKey, FindBox->currentData());
    settings_->SetValue(kDifficultyKey, DifficultyBox->currentData());
    settings_->SetValue(kSpecialKey, SpecialBox->isChecked());
    settings_->SetValue(kMapKey, MapBox->isChecked());
    settings_->SetValue(kStudentsKey, StudentsBox->value());
    settings_->SetValue(kKeyKey, KeyBox->currentData());
    settings_->SetValue(kFormKey, FormBox->currentData());
    settings_->SetValue(kFileKey, FileEdit->text().trimmed());
}

WorksheetOptions WorksheetDialog::ChosenOptions() const {
    WorksheetOptions options;
    options.Problems = CountBox->value();
    options.Seed = static_cast<std::uint32_t>(SeedBox->value());
    const int find = FindBox->currentData().toInt();
    if (find >= 0) {
        options.Find = static_cast<ProblemKind>(find);
    }
    options.Level = static_cast<Difficulty>(DifficultyBox->currentData().toInt());
    options.SpecialCases = SpecialBox->isChecked();
    options.WithMap = MapBox->isChecked();
    options.Students = StudentsBox->value();
    options.Key = static_cast<AnswerKeyPlace>(KeyBox->currentData().toInt());
    return options;
}

// Puts "-key" before the last suffix, in the same folder: "maths/week.1.pdf" gives
// "maths/week.1-key.pdf". Expects a path that is not empty, which WriteSheet checks first.
QString WorksheetDialog::KeyPath() const {
    const QString path = ChosenPath();
    const QFileInfo info(path);
    const QString name = info.completeBaseName() + QStringLiteral("-key.") + info.suffix();
    // QFileInfo gives "." as the folder of a bare name. "worksheet.pdf" therefore becomes
    // "worksheet-key.pdf" without a "./" in front, while a "./" that was typed is kept.
    return info.path() == QStringLiteral(".") && !path.startsWith(QStringLiteral("./"))
               ? name
               : info.path() + QLatin1Char('/') + name;
}

WorksheetForm WorksheetDialog::ChosenForm() const {
    return static_cast<WorksheetForm>(FormBox->currentData().toInt());
}

QString WorksheetDialog::ChosenPath() const {
    const QString path = FileEdit->text().trimmed();
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QLatin1Char('.') + WorksheetFormSuffix(ChosenForm());
}

void WorksheetDialog::FollowForm() {
    // A name that ends in the other form's extension takes this form's; any other is kept.
    const QString path = FileEdit->text().trimmed();
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    const bool otherForm = ChosenForm() == WorksheetForm::Html
                               ? suffix == QStringLiteral("pdf")
                               : WorksheetFormOf(path) == WorksheetForm::Html;
    if (otherForm) {
        FileEdit->setText(path.left(path.size() - info.suffix().size()) +
                          WorksheetFormSuffix(ChosenForm()));
    }
}

void WorksheetDialog::Browse() {
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save worksheet"), ChosenPath(),
                                                        ChosenForm() == WorksheetForm::Html
                                                            ? tr("Web page (*.html *.htm)")
                                                            : tr("PDF document (*.pdf)"),
                                                        nullptr, QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty()) {
        FileEdit->setText(chosen);
        // A page chosen by its name is written as a page, and a PDF as a PDF.
        const QString suffix = QFileInfo(chosen).suffix().toLower();
        if (WorksheetFormOf(chosen) == WorksheetForm::Html || suffix == QStringLiteral("pdf")) {
            ChooseData(*FormBox, static_cast<int>(WorksheetFormOf(chosen)));
        }
    }
}

void WorksheetDialog::accept() {
    if (writing_) {
        return;
    }
    writing_ = true;
    // The choices as confirmed, whether or not the sheet can be written.
    KeepChoices();
    Buttons->setEnabled(false);
    const bool written = WriteSheet();
    Buttons->setEnabled(true);
    writing_ = false;
    if (written) {
        QDialog::accept();
    }
}

// Escape and the window's close button end up here too. They must not close the dialog while
// WriteSheet is still running on it.
void WorksheetDialog::reject() {
    if (!writing_) {
        QDialog::reject();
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
    const int figures = options.Problems * std::max(1, options.Students);
    QProgressDialog progress(tr("Drawing the problems..."), tr("Cancel"), 0, figures, this);
    progress.setWindowTitle(tr("Worksheet"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    progress.setAutoReset(false);
    const auto files =
        MakeWorksheetFilesAs(ChosenForm(), options, [&progress](int done, int total) {
            progress.setLabelText(tr("Drawing problem %1 of %2...").arg(done + 1).arg(total));
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    const bool cancelled = progress.wasCanceled();
    progress.reset();
    if (!files) {
        if (!cancelled) {
            ShowErrorBox(this, tr("The worksheet could not be made; nothing was written."));
        }
        return false;  // nothing written
    }
    // The sheet and its key together: a failure of either changes neither file.
    if (const auto error = WriteWorksheetFiles(*files, path, KeyPath())) {
        ShowErrorBox(this, *error);
        return false;
    }
    ShowMessageBox(
        this, files->Key ? tr("Worksheet saved as %1, its answer key as %2").arg(path, KeyPath())
                         : tr("Worksheet saved as %1").arg(path));
    return true;
}

}  // namespace korvalen

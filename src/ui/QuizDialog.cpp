#include "ui/QuizDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <limits>

#include "sheets/InterfaceLanguage.h"
#include "sheets/Quiz.h"
#include "teaching/QuizAnswer.h"
#include "ui/ErrorBox.h"
#include "ui/FormRows.h"
#include "ui/ProblemChoices.h"

namespace korvalen {

namespace {

using teaching::Difficulty;
using teaching::ProblemKind;

constexpr int kDefaultQuestions = 30;
constexpr int kFirstSeedLimit = 99999;
// The progress dialog shows once the work has taken this long.
constexpr int kProgressAfterMs = 400;

}  // namespace

QuizDialog::QuizDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QuizDialog"));
    setWindowTitle(tr("Quiz for a learning platform"));
    setAccessibleName(tr("Quiz for a learning platform"));

    CountBox = new QSpinBox(this);
    CountBox->setObjectName(QStringLiteral("CountBox"));
    CountBox->setRange(1, words::kMaxQuizQuestions);
    CountBox->setValue(kDefaultQuestions);
    CountBox->setAccessibleName(tr("Number of questions"));
    SeedBox = new QSpinBox(this);
    SeedBox->setObjectName(QStringLiteral("SeedBox"));
    SeedBox->setRange(0, std::numeric_limits<int>::max());
    SeedBox->setValue(QRandomGenerator::global()->bounded(1, kFirstSeedLimit + 1));
    SeedBox->setAccessibleName(tr("Seed"));
    SeedBox->setAccessibleDescription(tr("The same seed and choices give the same quiz"));
    FindBox = NewFindBox(this, false);
    // Only kinds whose answer is a number make numerical questions.
    for (int i = FindBox->count() - 1; i >= 0; --i) {
        const int kind = FindBox->itemData(i).toInt();
        if (kind >= 0 && !teaching::AnswerIsNumber(static_cast<ProblemKind>(kind))) {
            FindBox->removeItem(i);
        }
    }
    DifficultyBox = NewDifficultyBox(this);
    SpecialBox = new QCheckBox(tr("Include spe&cial cases"), this);
    SpecialBox->setObjectName(QStringLiteral("SpecialBox"));
    SpecialBox->setAccessibleName(tr("Include special cases"));
    FileEdit = new QLineEdit(tr("quiz.xml"), this);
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
    AddBuddyRow(*form, *this, tr("&Questions:"), CountBox);
    AddBuddyRow(*form, *this, tr("S&eed:"), SeedBox);
    AddBuddyRow(*form, *this, tr("As&k for:"), FindBox);
    AddBuddyRow(*form, *this, tr("&Difficulty:"), DifficultyBox);
    form->addRow(SpecialBox);
    AddBuddyRow(*form, *this, tr("&File:"), FileEdit, fileRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Buttons);

    connect(BrowseButton, &QPushButton::clicked, this, [this] { Browse(); });
    connect(Buttons, &QDialogButtonBox::accepted, this, &QuizDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QuizDialog::reject);
}

words::QuizOptions QuizDialog::ChosenOptions() const {
    words::QuizOptions options;
    options.Questions = CountBox->value();
    options.Seed = static_cast<std::uint32_t>(SeedBox->value());
    const int find = FindBox->currentData().toInt();
    if (find >= 0) {
        options.Find = static_cast<ProblemKind>(find);
    }
    options.Level = static_cast<Difficulty>(DifficultyBox->currentData().toInt());
    options.SpecialCases = SpecialBox->isChecked();
    return options;
}

QString QuizDialog::ChosenPath() const {
    const QString path = FileEdit->text().trimmed();
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QStringLiteral(".xml");
}

void QuizDialog::Browse() {
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save quiz"), ChosenPath(),
                                                        tr("Moodle XML question bank (*.xml)"),
                                                        nullptr, QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty()) {
        FileEdit->setText(chosen);
    }
}

void QuizDialog::accept() {
    if (writing_) {
        return;
    }
    writing_ = true;
    Buttons->setEnabled(false);
    const bool written = WriteQuiz();
    Buttons->setEnabled(true);
    writing_ = false;
    if (written) {
        QDialog::accept();
    }
}

void QuizDialog::reject() {
    if (!writing_) {
        QDialog::reject();
    }
}

bool QuizDialog::WriteQuiz() {
    const QString path = ChosenPath();
    if (path.isEmpty()) {
        ShowErrorBox(this, tr("Type or choose the name of the quiz's file"));
        FileEdit->setFocus();
        return false;
    }
    const words::QuizOptions options = ChosenOptions();
    QProgressDialog progress(tr("Drawing the problems..."), tr("Cancel"), 0, options.Questions,
                             this);
    progress.setWindowTitle(tr("Quiz for a learning platform"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    progress.setAutoReset(false);
    const auto file =
        MakeQuizFile(InterfaceTextLanguage(), options, [&progress](int done, int total) {
            progress.setLabelText(tr("Drawing problem %1 of %2...").arg(done + 1).arg(total));
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    const bool cancelled = progress.wasCanceled();
    progress.reset();
    if (!file) {
        if (!cancelled) {
            ShowErrorBox(this, tr("The quiz could not be made; nothing was written."));
        }
        return false;
    }
    if (const auto error = WriteQuizFile(*file, path)) {
        ShowErrorBox(this, *error);
        return false;
    }
    ShowMessageBox(this, tr("Quiz saved as %1").arg(path));
    return true;
}

}  // namespace korvalen

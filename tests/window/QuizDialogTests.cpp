// The window's "Quiz for a learning platform...": the file korvalen-render --quiz writes for the
// same choices, written where the dialog says, and only kinds with a number for an answer.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "WindowFixture.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/Quiz.h"
#include "support/RenderProcess.h"
#include "teaching/QuizAnswer.h"
#include "ui/QuizDialog.h"

namespace korvalen::testing {
namespace {

using teaching::Difficulty;
using teaching::ProblemKind;

class QuizDialogTest : public WindowTest {
  protected:
    // Opens the dialog from the menu, fills it in and presses OK; `answer` answers the box
    // that follows.
    void WriteThroughDialog(const QString& file, std::function<void(QMessageBox*)> answer,
                            bool expectOpenAfterwards) {
        bool stillOpen = false;
        WhenModal<QuizDialog>([file, answer, &stillOpen](QuizDialog* dialog) {
            dialog->CountBox->setValue(4);
            dialog->SeedBox->setValue(9);
            dialog->FindBox->setCurrentIndex(
                dialog->FindBox->findData(static_cast<int>(ProblemKind::TrueDip)));
            dialog->SpecialBox->setChecked(true);
            dialog->FileEdit->setText(file);
            WhenModal<QMessageBox>(answer);
            dialog->Buttons->button(QDialogButtonBox::Ok)->click();
            stillOpen = dialog->isVisible();
            if (stillOpen) {
                dialog->reject();
            }
        });
        form->Quiz1->trigger();
        Settle();
        EXPECT_EQ(stillOpen, expectOpenAfterwards);
    }
};

TEST_F(QuizDialogTest, WritesTheRenderersFileAndSaysWhere) {
    const QString typed = workDir.filePath(QStringLiteral("quiz 3b"));  // ".xml" is added
    QString message;
    WriteThroughDialog(
        typed,
        [&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        },
        false);
    const QString written = typed + QStringLiteral(".xml");
    EXPECT_EQ(message, QStringLiteral("Quiz saved as ") + written);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rendered = workDir.filePath(QStringLiteral("rendered.xml"));
    const RenderResult run =
        Render({QStringLiteral("--quiz"), QStringLiteral("4"), QStringLiteral("--seed"),
                QStringLiteral("9"), QStringLiteral("--kind"), QStringLiteral("true-dip"),
                QStringLiteral("--special"), QStringLiteral("--out"), rendered});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile expected(rendered);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected.readAll());
}

TEST_F(QuizDialogTest, AnUnwritableFileIsReportedAndTheDialogStays) {
    QString message;
    WriteThroughDialog(
        workDir.filePath(QStringLiteral("missing/quiz.xml")),
        [&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        },
        true);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot create file"))) << message.toStdString();
    EXPECT_TRUE(
        QDir(workDir.path()).entryList(QDir::Files).filter(QStringLiteral(".xml")).isEmpty());
}

TEST_F(QuizDialogTest, OffersOnlyKindsWithANumberForAnAnswerAndNamesEveryControl) {
    const QuizDialog dialog(form);
    for (int i = 0; i < dialog.FindBox->count(); ++i) {
        const int kind = dialog.FindBox->itemData(i).toInt();
        EXPECT_TRUE(kind < 0 || teaching::AnswerIsNumber(static_cast<ProblemKind>(kind)));
    }
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             dialog.CountBox, dialog.SeedBox, dialog.FindBox, dialog.DifficultyBox,
             dialog.SpecialBox, dialog.FileEdit, dialog.BrowseButton}) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

}  // namespace
}  // namespace korvalen::testing

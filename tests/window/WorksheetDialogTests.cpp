// The window's "Worksheet...": the sheet korvalen-render writes, written where the dialog says,
// the main window's own diagram kept.
#include <gtest/gtest.h>

#include <QAction>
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
#include "sheets/HtmlWorksheet.h"
#include "sheets/TeachingTexts.h"
#include "sheets/Worksheet.h"
#include "support/SheetReading.h"
#include "teaching/Explanation.h"
#include "teaching/Problems.h"
#include "ui/WorksheetDialog.h"

namespace korvalen::testing {
namespace {

using teaching::Difficulty;
using teaching::Problem;
using teaching::ProblemKind;

class WorksheetDialogTest : public WindowTest {
  protected:
    // Opens the dialog from the menu, fills it in and presses OK; `answer` answers the box
    // that follows.
    void WriteThroughDialog(const QString& file, std::function<void(QMessageBox*)> answer,
                            bool expectOpenAfterwards) {
        bool stillOpen = false;
        WhenModal<WorksheetDialog>([file, answer, &stillOpen](WorksheetDialog* dialog) {
            dialog->CountBox->setValue(3);
            dialog->SeedBox->setValue(5);
            dialog->FindBox->setCurrentIndex(
                dialog->FindBox->findData(static_cast<int>(ProblemKind::OutcropWidth)));
            dialog->FileEdit->setText(file);
            WhenModal<QMessageBox>(answer);
            dialog->Buttons->button(QDialogButtonBox::Ok)->click();
            stillOpen = dialog->isVisible();
            if (stillOpen) {
                dialog->reject();
            }
        });
        form->Worksheet1->trigger();
        Settle();
        EXPECT_EQ(stillOpen, expectOpenAfterwards);
    }
};

TEST_F(WorksheetDialogTest, WritesTheSheetAndSaysWhere) {
    const QString typed = workDir.filePath(QStringLiteral("class 3b"));  // ".pdf" is added
    QString message;
    WriteThroughDialog(
        typed,
        [&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        },
        false);
    const QString written = typed + QStringLiteral(".pdf");
    EXPECT_EQ(message, QStringLiteral("Worksheet saved as ") + written);
    const QString text = FlatText(written);
    const WorksheetOptions options = Sheet(3, 5, ProblemKind::OutcropWidth, Difficulty::Mixed);
    EXPECT_TRUE(text.contains(WorksheetSettingsText(options)));
    for (const Problem& p : SheetProblems(options)) {
        EXPECT_TRUE(text.contains(ProblemText(p)));
    }
    // The main window kept its own diagram.
    EXPECT_EQ(teaching::CurrentSetting(State()), teaching::Setting{});
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
}

// The web page form writes the page korvalen-render writes, under the page's extension, and is
// offered again at the next opening.
TEST_F(WorksheetDialogTest, WritesTheWebPageFormAndKeepsTheChoice) {
    const QString typed = workDir.filePath(QStringLiteral("class 3b"));
    WhenModal<WorksheetDialog>([typed](WorksheetDialog* dialog) {
        dialog->CountBox->setValue(2);
        dialog->SeedBox->setValue(5);
        dialog->FormBox->setCurrentIndex(
            dialog->FormBox->findData(static_cast<int>(WorksheetForm::Html)));
        EXPECT_EQ(dialog->FileEdit->text(), QStringLiteral("worksheet.html"));
        dialog->FileEdit->setText(typed);
        WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
        dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    });
    form->Worksheet1->trigger();
    Settle();
    QFile page(typed + QStringLiteral(".html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    WorksheetOptions options;
    options.Problems = 2;
    options.Seed = 5;
    const auto expected = MakeHtmlWorksheetFiles(options);
    ASSERT_TRUE(expected);
    EXPECT_EQ(page.readAll(), expected->Sheets);

    WorksheetForm offered = WorksheetForm::Pdf;
    WhenModal<WorksheetDialog>([&offered](WorksheetDialog* dialog) {
        offered = dialog->ChosenForm();
        dialog->reject();
    });
    form->Worksheet1->trigger();
    Settle();
    EXPECT_EQ(offered, WorksheetForm::Html);
}

TEST_F(WorksheetDialogTest, AnUnwritableFileIsReportedAndTheDialogStays) {
    QString message;
    WriteThroughDialog(
        workDir.filePath(QStringLiteral("missing/sheet.pdf")),
        [&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        },
        true);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot create file"))) << message.toStdString();
    EXPECT_TRUE(
        QDir(workDir.path()).entryList(QDir::Files).filter(QStringLiteral(".pdf")).isEmpty());
}

}  // namespace
}  // namespace korvalen::testing

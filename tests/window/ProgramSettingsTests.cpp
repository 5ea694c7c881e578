// The settings the program keeps: the worksheet dialog's choices for the next opening and the
// next start, and a settings file that is no regular file (a named pipe, a folder), which is
// left alone instead of keeping the program from starting.
#include <sys/stat.h>
#include <sys/types.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "WindowFixture.h"
#include "sheets/Worksheet.h"
#include "ui/PanelDock.h"
#include "ui/ProgramSettings.h"
#include "ui/WorksheetDialog.h"

namespace korvalen::testing {
namespace {

using teaching::Difficulty;
using teaching::ProblemKind;

// What the dialog offers when it opens.
struct Offered {
    int problems = 0;
    int seed = 0;
    int find = 0;
    int difficulty = 0;
    bool special = false;
    int students = 0;
    int key = 0;
    QString file;
};

Offered Read(const WorksheetDialog& dialog) {
    return {dialog.CountBox->value(),
            dialog.SeedBox->value(),
            dialog.FindBox->currentData().toInt(),
            dialog.DifficultyBox->currentData().toInt(),
            dialog.SpecialBox->isChecked(),
            dialog.StudentsBox->value(),
            dialog.KeyBox->currentData().toInt(),
            dialog.FileEdit->text()};
}

void Choose(QComboBox& box, int data) {
    const int index = box.findData(data);
    ASSERT_GE(index, 0) << data;
    box.setCurrentIndex(index);
}

class KeptSettings : public WindowTest {
  protected:
    // Opens "Worksheet..." and runs `act` on the dialog, which is closed afterwards if it is
    // still open.
    void WithDialog(const std::function<void(WorksheetDialog&)>& act) {
        bool opened = false;
        WhenModal<WorksheetDialog>([&act, &opened](WorksheetDialog* dialog) {
            opened = true;
            act(*dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        form->Worksheet1->trigger();
        Settle();
        ASSERT_TRUE(opened);
    }

    Offered OfferedAtOpening() {
        Offered offered;
        WithDialog([&offered](WorksheetDialog& dialog) { offered = Read(dialog); });
        return offered;
    }
};

// A teacher's class set, chosen once: the next opening, and the next start, offer it again
// (the seed aside, which is drawn anew so that the next sheet has new problems).
TEST_F(KeptSettings, TheWorksheetDialogOffersTheLastChoicesAgain) {
    const Offered fresh = OfferedAtOpening();
    const QString file = workDir.filePath(QStringLiteral("class.pdf"));
    ASSERT_NE(fresh.file, file);
    QString message;
    WithDialog([&](WorksheetDialog& dialog) {
        dialog.CountBox->setValue(2);
        // Seeds drawn for a new dialog start at 1: 0 can only come from the last opening.
        dialog.SeedBox->setValue(0);
        Choose(*dialog.FindBox, static_cast<int>(ProblemKind::TrueThickness));
        Choose(*dialog.DifficultyBox, static_cast<int>(Difficulty::OppositeDirections));
        dialog.SpecialBox->setChecked(true);
        dialog.StudentsBox->setValue(2);
        Choose(*dialog.KeyBox, static_cast<int>(AnswerKeyPlace::Separate));
        dialog.FileEdit->setText(file);
        WhenModal<QMessageBox>([&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        dialog.Buttons->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Worksheet saved as"))) << message.toStdString();
    ASSERT_TRUE(QFileInfo::exists(file));

    const Offered chosen{2,
                         0,
                         static_cast<int>(ProblemKind::TrueThickness),
                         static_cast<int>(Difficulty::OppositeDirections),
                         true,
                         2,
                         static_cast<int>(AnswerKeyPlace::Separate),
                         file};
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "next start" : "next opening");
        if (restarted) {
            ModalAnswers().reset();
            windows.reset();
            OpenWindows();
        }
        const Offered again = OfferedAtOpening();
        EXPECT_EQ(again.problems, chosen.problems);
        EXPECT_NE(again.seed, 0);
        EXPECT_EQ(again.find, chosen.find);
        EXPECT_EQ(again.difficulty, chosen.difficulty);
        EXPECT_EQ(again.special, chosen.special);
        EXPECT_EQ(again.students, chosen.students);
        EXPECT_EQ(again.key, chosen.key);
        EXPECT_EQ(again.file, chosen.file);
    }
    // Kept in the user's settings file, a regular file.
    EXPECT_TRUE(QFileInfo(ProgramSettings::DefaultPath()).isFile());
}

// Cancel keeps nothing: the choices of the last OK stay.
TEST_F(KeptSettings, CancelKeepsTheChoicesOfTheLastOk) {
    const Offered fresh = OfferedAtOpening();
    WithDialog([](WorksheetDialog& dialog) {
        dialog.CountBox->setValue(9);
        dialog.reject();
    });
    EXPECT_EQ(OfferedAtOpening().problems, fresh.problems);
}

// Kept settings that no choice has (from another version, or edited by hand) leave the
// dialog's own.
TEST_F(KeptSettings, KeptValuesTheDialogDoesNotOfferAreLeftOut) {
    const Offered fresh = OfferedAtOpening();
    ProgramSettings& settings = windows->Settings;
    settings.SetValue(QStringLiteral("Worksheet/Problems"), QStringLiteral("many"));
    settings.SetValue(QStringLiteral("Worksheet/Find"), 9999);
    settings.SetValue(QStringLiteral("Worksheet/AnswerKey"), -5);
    settings.SetValue(QStringLiteral("Worksheet/Students"), 100000);
    const Offered offered = OfferedAtOpening();
    EXPECT_EQ(offered.problems, fresh.problems);
    EXPECT_EQ(offered.find, fresh.find);
    EXPECT_EQ(offered.key, fresh.key);
    EXPECT_EQ(offered.students, kMaxClassStudents);
}

// Makes the settings file a named pipe (or another kind of file) for one test, and puts the
// regular file back afterwards.
class SettingsFileTaken : public KeptSettings {
  protected:
    void TearDown() override {
        KeptSettings::TearDown();
        const QString path = ProgramSettings::DefaultPath();
        if (QFileInfo(path).isDir()) {
            QDir(path).removeRecursively();
        } else {
            QFile::remove(path);
        }
    }

    static QString MakePipe() {
        const QString path = ProgramSettings::DefaultPath();
        QFile::remove(path);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
};

// A reader of a named pipe waits for a writer that never comes: with the settings file a pipe,
// the windows once never opened. Should they wait again, the test ends the run with a word
// instead of waiting for ever.
TEST_F(SettingsFileTaken, ANamedPipeIsNeitherReadNorWritten) {
    ModalAnswers().reset();
    windows.reset();
    const QString pipe = MakePipe();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([done] {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        if (!*done) {
            std::fprintf(stderr, "the windows are still waiting on the named pipe\n");
            std::_Exit(1);
        }
    }).detach();

    OpenWindows();
    form->Explain1->trigger();
    Settle();
    form->addDockWidget(Qt::BottomDockWidgetArea, form->ExplanationPanel);
    Settle();
    // The side chosen holds for this run.
    EXPECT_EQ(form->ExplanationPanel->RememberedArea(), Qt::BottomDockWidgetArea);
    WithDialog([](WorksheetDialog& dialog) {
        dialog.CountBox->setValue(3);
        dialog.FileEdit->clear();
        WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
        dialog.Buttons->button(QDialogButtonBox::Ok)->click();  // refused: no file name
    });
    EXPECT_EQ(OfferedAtOpening().problems, 3);
    form->Practice1->trigger();
    Settle();
    *done = true;

    // The pipe is still a pipe, and nobody holds it open: a writer finds no reader.
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A folder, a link to a device or to nothing: neither is read nor written, and a regular file
// beside it is used as ever.
TEST_F(SettingsFileTaken, OnlyARegularFileIsUsed) {
    const QString path = ProgramSettings::DefaultPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    const QString key = QStringLiteral("Panels/Test/Area");
    for (const char* kind : {"folder", "device", "dangling"}) {
        SCOPED_TRACE(kind);
        QFile::remove(path);
        if (std::string(kind) == "folder") {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            ASSERT_TRUE(QFile::link(std::string(kind) == "device" ? QStringLiteral("/dev/null")
                                                                  : workDir.filePath("none"),
                                    path));
        }
        ProgramSettings settings;
        EXPECT_FALSE(settings.FileUsable());
        EXPECT_EQ(settings.Value(key, QStringLiteral("right")).toString(), QStringLiteral("right"));
        settings.SetValue(key, QStringLiteral("bottom"));
        EXPECT_EQ(settings.Value(key).toString(), QStringLiteral("bottom"));
        EXPECT_EQ(ProgramSettings().Value(key), QVariant());
        EXPECT_FALSE(QFileInfo::exists(workDir.filePath("none")));
        if (std::string(kind) == "folder") {
            EXPECT_TRUE(QDir(path).isEmpty());
            QDir(path).removeRecursively();
        }
    }
    QFile::remove(path);
    ProgramSettings first;
    EXPECT_TRUE(first.FileUsable());
    first.SetValue(key, QStringLiteral("bottom"));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(ProgramSettings().Value(key).toString(), QStringLiteral("bottom"));
}

}  // namespace
}  // namespace korvalen::testing

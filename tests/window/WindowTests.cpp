#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <string>

#include "FileDialogInput.h"
#include "WindowFixture.h"
#include "geometry/Direction.h"
#include "geometry/Primitives.h"
#include "support/DirectionPrinter.h"
#include "ui/AboutBox.h"
#include "ui/DrawingSaveDialog.h"
#include "ui/TermsWindow.h"

namespace korvalen::testing {
namespace {

using enum Direction;

const QString kDegree = QString(QChar(0x00B0));

TEST_F(WindowTest, StartsWithGroundSlopeRightAndTheWholeDiagram) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Korvalen"));
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), 0);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(form->RadioGroup1->title(), QStringLiteral("Set Slope Direction"));
    EXPECT_EQ(form->TrackBar1->Position(), 0);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Slope : 0") + kDegree);
    EXPECT_TRUE(form->Label1->isEnabled());
    EXPECT_EQ(form->Label5->text(), QStringLiteral("Dip : 90") + kDegree);
    EXPECT_FALSE(form->Label5->isEnabled());
    EXPECT_EQ(form->StatusPanelText(0), QStringLiteral("Ground Slope - 0") + kDegree);
    EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Dip of bed - 90") + kDegree);
    EXPECT_TRUE(form->StatusPanelText(2).isEmpty());
    EXPECT_EQ(form->Label3->text(), QStringLiteral("True Thickness   : 50"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Width of Outcrop : 50.00"));
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
}

TEST_F(WindowTest, SliderDragAndKeysMoveTheSlopeInPlace) {
    form->TrackBar1->DragTo(20);
    Settle();
    EXPECT_EQ(State().SlopeAngle, 20);
    EXPECT_EQ(form->StatusPanelText(0), QStringLiteral("Ground Slope - 20") + kDegree);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Slope : 20") + kDegree);
    // The width is measured between whole pixels: 50 across and 18 down give a length of 53.14,
    // where the exact relation 50 / sin 70° would give 53.21.
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Width of Outcrop : 53.14"));
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);

    form->TrackBar1->setFocus();
    // Down raises the slider's value by one, from 20 to 21, and Page Up lowers it by two, from 21
    // to 19.
    QTest::keyClick(form->TrackBar1, Qt::Key_Down);
    Settle();
    EXPECT_EQ(State().SlopeAngle, 21);
    QTest::keyClick(form->TrackBar1, Qt::Key_PageUp);
    Settle();
    EXPECT_EQ(State().SlopeAngle, 19);
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
}

TEST_F(WindowTest, SliderReleasedWhereItWasLeavesThePictureUnchanged) {
    // Picture() returns a deep copy, so later drawing on the surface cannot change this image.
    const QImage before = Picture();
    form->TrackBar1->DragTo(0);
    Settle();
    EXPECT_EQ(DifferingPixels(Picture(), before), 0);
}

TEST_F(WindowTest, ChoosingDipOfBedMovesTheSliderAndKeepsThePicture) {
    const QImage before = Picture();
    form->RadioGroup2->ClickItem(1);
    Settle();
    EXPECT_EQ(form->Target(), SliderTarget::Dip);
    EXPECT_EQ(form->TrackBar1->Position(), 90);
    EXPECT_EQ(form->RadioGroup1->title(), QStringLiteral("Set Dip Direction"));
    EXPECT_TRUE(form->Label5->isEnabled());
    EXPECT_FALSE(form->Label1->isEnabled());
    EXPECT_EQ(DifferingPixels(Picture(), before), 0);

    form->TrackBar1->DragTo(45);
    Settle();
    EXPECT_EQ(State().DipAngle, 45);
    EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Dip of bed - 45") + kDegree);
    EXPECT_EQ(form->Label5->text(), QStringLiteral("Dip : 45") + kDegree);
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
}

TEST_F(WindowTest, ChoosingTheSelectedItemChangesNothing) {
    const QImage before = Picture();
    form->RadioGroup2->ClickItem(0);
    form->RadioGroup1->ClickItem(1);
    EXPECT_FALSE(form->RepaintPending());
    Settle();
    EXPECT_EQ(DifferingPixels(Picture(), before), 0);
    EXPECT_EQ(State().SlopeDirection, East);
}

TEST_F(WindowTest, DirectionChangeRepaintsTheWholeDiagram) {
    form->RadioGroup2->ClickItem(1);
    Settle();
    form->RadioGroup1->ClickItem(0);
    EXPECT_EQ(State().DipDirection, West);
    EXPECT_EQ(State().SlopeDirection, East);
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
    EXPECT_EQ(State().BedTop[0], (TPoint{479, 180}));

    // Back to the slope: the direction group shows the slope's direction again, repainting
    // the whole diagram with the state unchanged.
    form->RadioGroup2->ClickItem(0);
    Settle();
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(State().DipDirection, West);
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
}

TEST_F(WindowTest, PointerOverTheBedShowsTheHandAndTheCoordinates) {
    QTest::mouseMove(form->Image1, QPoint(150, 400));
    EXPECT_EQ(form->StatusPanelText(0), QStringLiteral("X:150  Y:400"));
    // Over the bed's front section, then over its outcrop, then beside the bed.
    EXPECT_TRUE(PointInFace(State().BedFront, 150.0f, 400.0f));
    EXPECT_TRUE(form->PointerOverBed());
    EXPECT_EQ(form->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(form->Image1, QPoint(250, 120));
    EXPECT_TRUE(PointInFace(State().BedTop, 250.0f, 120.0f));
    EXPECT_TRUE(form->PointerOverBed());
    EXPECT_EQ(form->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(form->Image1, QPoint(600, 400));
    EXPECT_FALSE(form->PointerOverBed());
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Dip of bed - 90") + kDegree);
}

TEST_F(WindowTest, LeftClickWritesTheDrawingAndADoubleClickWritesItOnce) {
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(600, 400));
    Settle();
    // The bare name resolves against the current directory, which SetUp moved to the temporary
    // folder. The image is null if the file is absent or cannot be read as a bitmap.
    QImage saved(QStringLiteral("prglogo.bmp"), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(800, 640));

    int clicks = 0;
    // The wrapper below replaces the handler, so the original is copied first and called from
    // inside it: clicks are counted and still do their usual work.
    const auto original = form->Image1->OnClick;
    form->Image1->OnClick = [&clicks, original] {
        ++clicks;
        original();
    };
    // A double click: press, release, then a second press that arrives as the double click.
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(600, 400));
    QTest::mouseDClick(form->Image1, Qt::LeftButton, {}, QPoint(600, 400));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(600, 400));
    Settle();
    // The first press and release make the one click; the second press and its release must not
    // add another. The right button below must leave the count as it is.
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(form->Image1, Qt::RightButton, {}, QPoint(600, 400));
    Settle();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, ClickThatCannotWriteReportsAndStillEndsTheAnnotation) {
    QDir().mkdir(QStringLiteral("prglogo.bmp"));  // a folder in the way of the file
    QString message;
    QString caption;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        caption = box->windowTitle();
        message = box->text();
        box->close();
    });
    QTest::mouseMove(form->Image1, QPoint(150, 400));
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(150, 400));
    Settle();
    EXPECT_EQ(caption, QStringLiteral("Korvalen"));
    EXPECT_TRUE(message.contains(QStringLiteral("prglogo.bmp"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QLatin1Char('.')));
    // The pointer was over the bed when the click came. Even though the write failed, the picture
    // must be the plain diagram again, with nothing drawn for the click left on it.
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
}

// One choice in the save dialog and the file it gives.
struct SaveCase {
    // Also the last part of the test's name, for which GoogleTest accepts letters, digits and
    // underscores and which must be unique within the suite.
    const char* name;
    const char* typed;    // the name typed into the dialog
    bool pngType;         // the file type chosen: PNG instead of the preset BMP
    const char* written;  // the file written
    const char* format;   // "bmp" or "png", by content
};

// GoogleTest finds this through the type's namespace and prints the case by name instead of
// dumping its bytes.
void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveAs : public WindowTest, public ::testing::WithParamInterface<SaveCase> {};

// Goes through the whole chain: the menu item opens the file dialog, the chosen name is saved, and
// a message box confirms the full path. The file is then read back and compared with the window's
// picture.
TEST_P(SaveAs, WritesTheDrawingUnderTheNameWithTheTypesExtension) {
    const SaveCase& c = GetParam();
    const QString typed = workDir.filePath(QString::fromLatin1(c.typed));
    const QString written = workDir.filePath(QString::fromLatin1(c.written));
    QString confirmation;
    // The handlers live in the test's scope: a handler set up from inside another one must not
    // refer to that one's captures, which are gone once it has run.
    const auto confirm = [&confirmation](QMessageBox* box) {
        confirmation = box->text();
        box->close();
    };
    WhenModal<QFileDialog>([&typed, confirm, png = c.pngType](QFileDialog* dialog) {
        if (png) {
            dialog->selectNameFilter(DrawingSaveDialog::PngFilter());
        }
        // Set up while the file dialog is still the active modal window. The wait passes over it,
        // since it is no QMessageBox, and acts once the confirmation opens.
        WhenModal<QMessageBox>(confirm);
        ChooseFile(dialog, typed);
    });
    form->File1->trigger();
    Settle();
    EXPECT_EQ(confirmation, QStringLiteral("Drawing saved as ") + written);
    QImageReader reader(written);
    EXPECT_EQ(reader.format(), QByteArray(c.format));
    EXPECT_EQ(DifferingPixels(reader.read(), Picture()), 0);
    // Exactly one file may exist, so a second copy under the name without its extension, or under
    // a doubled one, would fail here.
    EXPECT_EQ(QDir(workDir.path()).entryList(QDir::Files),
              QStringList{QString::fromLatin1(c.written)});
}

// The type chosen in the dialog settles the extension of a bare name such as "diagram". A typed
// extension outweighs it: "diagram.png" becomes a PNG although BMP is preset, and "diagram.img"
// keeps its name with bitmap content.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveAs,
    ::testing::Values(
        SaveCase{"BmpName", "diagram.bmp", false, "diagram.bmp", "bmp"},
        SaveCase{"NoExtensionGetsBmp", "diagram", false, "diagram.bmp", "bmp"},
        SaveCase{"NoExtensionOfPngTypeGetsPng", "diagram", true, "diagram.png", "png"},
        SaveCase{"PngNameWritesPng", "diagram.png", false, "diagram.png", "png"},
        SaveCase{"OtherExtensionKeptWritesBmp", "diagram.img", false, "diagram.img", "bmp"}),
    [](const ::testing::TestParamInfo<SaveCase>& param) { return std::string(param.param.name); });

// Names the save dialog refuses: it says why and stays open, and nothing is written.
struct RefusedName {
    const char* name;
    const char* typed;
};

void PrintTo(const RefusedName& c, std::ostream* out) {
    *out << c.name;
}

class SaveRefuses : public WindowTest, public ::testing::WithParamInterface<RefusedName> {};

// Three modal steps follow one another: the dialog takes the name, a message box refuses it, and
// the dialog, active again, is cancelled. Without that last step File1's trigger would not return.
TEST_P(SaveRefuses, ANameOfBlanksOrControlCharacters) {
    const QString typed = QString::fromUtf8(GetParam().typed);
    QString message;
    bool reopened = false;
    const auto cancel = [&reopened](QFileDialog* dialog) {
        reopened = true;
        dialog->reject();
    };
    const auto refusal = [&message, cancel](QMessageBox* box) {
        message = box->text();
        // The box is still the active modal window here, so this waits until closing the box makes
        // the file dialog active again.
        WhenModal<QFileDialog>(cancel);
        box->close();
    };
    WhenModal<QFileDialog>([&typed, refusal](QFileDialog* dialog) {
        WhenModal<QMessageBox>(refusal);
        ChooseFile(dialog, typed);
    });
    form->File1->trigger();
    Settle();
    EXPECT_EQ(message, QStringLiteral("Type a name for the file; a name of blanks alone or with "
                                      "control characters cannot be saved."));
    EXPECT_TRUE(reopened);
    // Hidden files are listed too, so a file whose name starts with a dot would also be noticed.
    EXPECT_TRUE(QDir(workDir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// In the last case the hexadecimal escape ends before the "u", which is no hexadecimal digit, so
// the name holds the single control character 1 between "fig" and "ure".
INSTANTIATE_TEST_SUITE_P(Names, SaveRefuses,
                         ::testing::Values(RefusedName{"Blanks", "   "}, RefusedName{"Tab", "\t"},
                                           RefusedName{"ControlCharacter", "fig\x01ure"}),
                         [](const ::testing::TestParamInfo<RefusedName>& param) {
                             return std::string(param.param.name);
                         });

// The answer to the question before an existing file is replaced.
struct OverwriteCase {
    const char* name;
    QMessageBox::StandardButton answer;
    // Whether the file is expected to hold the new drawing afterwards; it also decides which
    // window the test awaits after the answer.
    bool replaced;
};

void PrintTo(const OverwriteCase& c, std::ostream* out) {
    *out << c.name;
}

class SavingOverAFile : public WindowTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(SavingOverAFile, AsksFirstAndReplacesOnlyOnYes) {
    const OverwriteCase& c = GetParam();
    const QString path = workDir.filePath(QStringLiteral("old.bmp"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    // Closing flushes the text to disk, so the file is complete before the program meets it.
    old.close();

    QString question;
    QString confirmation;
    const auto confirm = [&confirmation](QMessageBox* box) {
        confirmation = box->text();
        box->close();
    };
    // After a No the save dialog stays open for another name: the user then cancels it.
    const auto cancel = [](QFileDialog* dialog) { dialog->reject(); };
    const auto answer = [&question, confirm, cancel, &c](QMessageBox* box) {
        question = box->text();
        // The next window depends on the answer: Yes leads to the confirmation, No back to the
        // file dialog. Its handler must be ready before the click below, which ends the question.
        if (c.replaced) {
            WhenModal<QMessageBox>(confirm);
        } else {
            WhenModal<QFileDialog>(cancel);
        }
        box->button(c.answer)->click();
    };
    // The name typed without its extension: the one added is what makes it an existing file.
    const QString typed = workDir.filePath(QStringLiteral("old"));
    WhenModal<QFileDialog>([&typed, answer](QFileDialog* dialog) {
        WhenModal<QMessageBox>(answer);
        ChooseFile(dialog, typed);
    });
    form->File1->trigger();
    Settle();

    EXPECT_TRUE(question.contains(QStringLiteral("old.bmp"))) << question.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    if (c.replaced) {
        // A bitmap file begins with the letters BM, so two bytes are enough to tell the drawing
        // from the old text.
        EXPECT_EQ(file.read(2), QByteArray("BM"));
        EXPECT_EQ(confirmation, QStringLiteral("Drawing saved as ") + path);
    } else {
        EXPECT_EQ(file.readAll(), QByteArray("old contents"));
        EXPECT_TRUE(confirmation.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SavingOverAFile,
                         ::testing::Values(OverwriteCase{"No", QMessageBox::No, false},
                                           OverwriteCase{"Yes", QMessageBox::Yes, true}),
                         [](const ::testing::TestParamInfo<OverwriteCase>& param) {
                             return std::string(param.param.name);
                         });

// The handler set up for a message box is expected never to run. It ends with the test, when
// TearDown deletes the owner of the pending timers.
TEST_F(WindowTest, CancelledSaveWritesAndShowsNothing) {
    bool secondModal = false;
    const auto unexpected = [&secondModal](QMessageBox* box) {
        secondModal = true;
        box->close();
    };
    WhenModal<QFileDialog>([unexpected](QFileDialog* dialog) {
        WhenModal<QMessageBox>(unexpected);
        dialog->reject();
    });
    form->File1->trigger();
    Settle();
    // The handler looks for a window every 5 ms, so 50 ms give it about ten chances to catch a box
    // that opens late.
    QTest::qWait(50);
    EXPECT_FALSE(secondModal);
    EXPECT_TRUE(QDir(workDir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WindowTest, FailedSaveShowsTheErrorAndNoConfirmation) {
    // A path below a plain file: no file can be created there, even by the superuser.
    QFile plain(workDir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = workDir.filePath(QStringLiteral("plain/diagram.bmp"));
    QString message;
    QString caption;
    int boxes = 0;
    const auto report = [&boxes, &caption, &message](QMessageBox* box) {
        ++boxes;
        caption = box->windowTitle();
        message = box->text();
        box->close();
    };
    WhenModal<QFileDialog>([&path, report](QFileDialog* dialog) {
        WhenModal<QMessageBox>(report);
        ChooseFile(dialog, path);
    });
    form->File1->trigger();
    Settle();
    QTest::qWait(50);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(caption, QStringLiteral("Korvalen"));
    EXPECT_TRUE(message.contains(QStringLiteral("diagram.bmp"))) << message.toStdString();
    // The error and the confirmation are both plain message boxes, so the start of the text is
    // what tells them apart.
    EXPECT_FALSE(message.startsWith(QStringLiteral("Drawing saved")));
}

TEST_F(WindowTest, TypedThicknessRepaintsTheWholeDiagram) {
    WhenModal<Tinputdlg>([](Tinputdlg* dialog) {
        // The blanks around the number must be ignored. With the bed still vertical and the ground
        // level, the new thickness is also the width: 75.00.
        dialog->Edit1->setText(QStringLiteral(" 75 "));
        dialog->OKBtn->click();
    });
    QTest::mouseClick(form->Label3, Qt::LeftButton);
    Settle();
    EXPECT_EQ(State().TrueThickness, 75);
    EXPECT_EQ(form->Label3->text(), QStringLiteral("True Thickness   : 75"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Width of Outcrop : 75.00"));
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
}

TEST_F(WindowTest, ResizedWindowShowsAWholeDiagramAtTheNewSize) {
    form->Image1->setFixedSize(1024, 700);
    Settle();
    EXPECT_EQ(form->Surface().Width(), 1024);
    EXPECT_EQ(State().FrontTopLeft, (TPoint{162, 240}));
    // Fresh() paints at the fixture's fixed 800 x 640, so the comparison here needs a paint of the
    // new size.
    EXPECT_EQ(DifferingPixels(Picture(), FreshFullPaint(State(), 1024, 700)), 0);
}

TEST_F(WindowTest, TermsAndAboutOpenBesideTheMainWindow) {
    form->ermsExplained1->trigger();
    form->About1->trigger();
    Settle();
    EXPECT_TRUE(windows->TermsWindow->isVisible());
    EXPECT_TRUE(windows->AboutBox->isVisible());
    // Neither window may be modal: the slider must still move the slope while both are open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    form->TrackBar1->DragTo(10);
    Settle();
    EXPECT_EQ(State().SlopeAngle, 10);
}

}  // namespace
}  // namespace korvalen::testing

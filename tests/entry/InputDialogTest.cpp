/*
 * Drives the value-entry dialog through its real modal loop and compares what it did to the
 * diagram state and to its host. A typical test sets up host.diagram, queues an answer with
 * WhenModal and then calls ShowModal, which blocks while the answer types and clicks; the results
 * are examined after it returns. FakeHost stands in for the main window and keeps the captions and
 * repaints asked of it. The dialog reads widths by the process-wide default QLocale, so the
 * fixture resets that around its tests. The main function sets up Qt and the fonts before the
 * tests run.
 */
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ModalAnswer.h"
#include "VisibleText.h"
#include "files/LookAlikeFonts.h"
#include "geometry/DiagramState.h"
#include "support/TextInk.h"
#include "ui/ErrorBox.h"
#include "ui/InputDialog.h"

// Readable failure output for texts.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace korvalen {
namespace {

using testing_support::VisibleText;
using testing_support::WhenModal;

// Records what the dialog asks of the main window, and the state at the repaint.
class FakeHost : public InputDialogHost {
  public:
    void SetLabel3Caption(const QString& text) override { label3.push_back(text); }
    void SetLabel2Caption(const QString& text) override { label2.push_back(text); }
    // Samples the flag during the call, because looking at it after the dialog has closed could
    // not tell whether it was cleared before or after the repaint.
    void RepaintNow() override {
        ++repaints;
        drawnAtRepaint = diagram.DiagramDrawn;
    }
    DiagramState& EntryDiagram() override { return diagram; }

    DiagramState diagram;

    QStringList label3;
    QStringList label2;
    int repaints = 0;
    std::optional<bool> drawnAtRepaint;
};

// The values of the state that the dialog may touch.
struct StateSnapshot {
    std::int32_t trueThickness;
    double outcropWidth;
    bool diagramDrawn;

    // Copies the values, since the dialog changes the DiagramState in place and a reference would
    // compare equal to itself.
    static StateSnapshot Take(const DiagramState& d) {
        return {d.TrueThickness, d.OutcropWidth, d.DiagramDrawn};
    }
    bool operator==(const StateSnapshot&) const = default;
};

void PrintTo(const StateSnapshot& s, std::ostream* os) {
    *os << "{thickness " << s.trueThickness << ", width " << s.outcropWidth << ", drawn "
        << s.diagramDrawn << "}";
}

// What an error box showed.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

class InputDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        // At dip 90 and slope 0 a width of 57.7351 would give a thickness of 58, not 50, so an
        // unwanted recalculation is visible in the snapshot.
        host.diagram.TrueThickness = 50;
        host.diagram.OutcropWidth = 57.7351;
        host.diagram.DipAngle = 90;
        host.diagram.SlopeAngle = 0;
        host.diagram.EntryTarget = 1;
        host.diagram.DiagramDrawn = true;
    }
    // The default locale belongs to the whole process; a de_DE case would otherwise leak into
    // tests that do not use this fixture.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Opens the dialog for Target, types Text and presses OK; answers an error box if one
    // comes and returns what it showed.
    std::optional<ShownBox> TypeAndPressOk(std::uint8_t target, const QString& text) {
        // Must be set before ShowModal, as the dialog picks its label and text from the target
        // when it opens.
        host.diagram.EntryTarget = target;
        std::optional<ShownBox> shown;
        WhenModal<Tinputdlg>([&](Tinputdlg* opened) {
            opened->Edit1->setText(text);
            // The box may not come: its wait is stopped once OK has been handled.
            const auto stopWaitingForBox = WhenModal<QMessageBox>([&](QMessageBox* box) {
                // Copied while the box exists; the click below then ends its loop and lets the OK
                // click return.
                shown = ShownBox{box->windowTitle(), box->text(), box->icon(),
                                 static_cast<int>(box->buttons().size())};
                box->button(QMessageBox::Ok)->click();
            });
            // Returns only after the OK handling, including any error box, has finished. Without
            // the stop on the next line the timer would keep polling for a box that did not come,
            // and could fail a later test or write to this function's dead locals.
            opened->OKBtn->click();
            *stopWaitingForBox = true;
            // Read before ShowModal returns, so false means that the click itself hid the dialog.
            stillVisibleAfterOk = opened->isVisible();
        });
        result = dialog.ShowModal();
        return shown;
    }

    // Declared before the dialog, which is built from it and so must be destroyed first.
    FakeHost host;
    Tinputdlg dialog{host};
    // Neither Accepted (1) nor Rejected (0), so an unset result cannot pass as either.
    int result = -1;
    bool stillVisibleAfterOk = true;
};

TEST_F(InputDialogTest, LayoutCaptionsAndFonts) {
    EXPECT_EQ(dialog.objectName(), "inputdlg");
    EXPECT_EQ(dialog.windowTitle(), "Dialog");
    EXPECT_EQ(dialog.size(), QSize(313, 132));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.Bevel1->geometry(), QRect(8, 8, 297, 73));
    EXPECT_EQ(dialog.Bevel1->frameShape(), QFrame::Box);
    EXPECT_EQ(dialog.OKBtn->geometry(), QRect(62, 96, 75, 25));
    EXPECT_EQ(dialog.CancelBtn->geometry(), QRect(174, 97, 75, 25));
    EXPECT_EQ(dialog.OKBtn->text(), "OK");
    EXPECT_EQ(dialog.CancelBtn->text(), "Cancel");
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    EXPECT_FALSE(dialog.CancelBtn->isDefault());
    EXPECT_EQ(dialog.Label1->pos(), QPoint(24, 33));
    EXPECT_EQ(dialog.Label1->text(), "True Thickness");
    // Bold in a face that has a bold of its own, so that the label shows bold.
    EXPECT_EQ(dialog.Label1->font().pixelSize(), 16);
    EXPECT_TRUE(dialog.Label1->font().bold());
    EXPECT_TRUE(HasRealBold(dialog.Label1->font()));
    // bold() only repeats what was requested of the font, so the drawn text is measured as well.
    EXPECT_GT(testing_support::BoldInkRatio(dialog.Label1->font(), dialog.Label1->text()),
              testing_support::kVisiblyBold);
    EXPECT_EQ(dialog.Edit1->geometry(), QRect(167, 31, 121, 27));
    // Placeholder from construction; the first opening replaces it with the current value.
    EXPECT_EQ(dialog.Edit1->text(), "Edit1");
    EXPECT_EQ(dialog.Edit1->font().family(), "Tahoma");
    EXPECT_EQ(dialog.Edit1->font().pixelSize(), 16);
    EXPECT_FALSE(dialog.Edit1->font().bold());

    // The generic base keeps its own layout.
    const TOKBottomDlg base;
    EXPECT_EQ(base.objectName(), "OKBottomDlg");
    EXPECT_EQ(base.size(), QSize(313, 214));
    EXPECT_EQ(base.Bevel1->geometry(), QRect(8, 8, 297, 161));
    EXPECT_EQ(base.OKBtn->geometry(), QRect(79, 180, 75, 25));
    EXPECT_EQ(base.CancelBtn->geometry(), QRect(159, 180, 75, 25));
}

TEST_F(InputDialogTest, FocusStartsOnOkAndTabRunsOkCancelEdit) {
    QStringList order;
    WhenModal<Tinputdlg>([&](Tinputdlg* shown) {
        // Three stops plus a fourth reading that shows the wrap back to OK.
        for (int i = 0; i < 4; ++i) {
            // The window's own focusWidget() works even when the window is not the active one,
            // which matters on a headless platform.
            QWidget* const focused = shown->focusWidget();
            order << (focused != nullptr ? focused->objectName() : QString("none"));
            QTest::keyClick(focused != nullptr ? focused : shown, Qt::Key_Tab);
        }
        shown->reject();
    });
    dialog.ShowModal();
    EXPECT_EQ(order, QStringList({"OKBtn", "CancelBtn", "Edit1", "OKBtn"}));
}

TEST_F(InputDialogTest, FormShowFillsTheDialogAtEveryOpening) {
    host.diagram.EntryTarget = 2;
    QString label;
    QString text;
    WhenModal<Tinputdlg>([&](Tinputdlg* shown) {
        label = shown->Label1->text();
        text = shown->Edit1->text();
        // Cancelled right after, so the second opening shows 50 only if the box is refilled from
        // the state.
        shown->Edit1->setText("999");
        shown->CancelBtn->click();
    });
    EXPECT_EQ(dialog.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(label, "Width of Outcrop");
    EXPECT_EQ(text, "57.74");

    // The edit of the cancelled opening is gone at the next one.
    host.diagram.EntryTarget = 1;
    WhenModal<Tinputdlg>([&](Tinputdlg* shown) {
        label = shown->Label1->text();
        text = shown->Edit1->text();
        shown->reject();
    });
    dialog.ShowModal();
    EXPECT_EQ(label, "True Thickness");
    EXPECT_EQ(text, "50");
}

// One accepted entry: what is typed, where, and what the state and the lines become.
struct AcceptedCase {
    // 1 enters the true thickness, 2 the outcrop width.
    std::uint8_t target;
    const char* locale;
    int dip;
    int slope;
    const char* typed;
    std::int32_t thickness;
    // For target 1 this is the untouched 57.7351: entering a thickness does not recalculate the
    // width.
    double width;
    const char* caption;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << "target " << int{c.target} << " '" << VisibleText(c.typed) << "' in " << c.locale
        << " dip " << c.dip << " slope " << c.slope;
}

class AcceptedEntry : public InputDialogTest, public testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedEntry, StoresTheValueWritesTheLineAndRepaints) {
    const AcceptedCase& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    host.diagram.DipAngle = c.dip;
    host.diagram.SlopeAngle = c.slope;

    EXPECT_EQ(TypeAndPressOk(c.target, QString::fromUtf8(c.typed)), std::nullopt);

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(stillVisibleAfterOk);
    EXPECT_EQ(host.diagram.TrueThickness, c.thickness);
    // Exact equality holds because the parsed value is stored unrounded: 117.047 stays so although
    // its caption reads 117.05.
    EXPECT_EQ(host.diagram.OutcropWidth, c.width);
    EXPECT_FALSE(host.diagram.DiagramDrawn);
    EXPECT_EQ(host.repaints, 1);
    EXPECT_EQ(host.drawnAtRepaint, false);
    // The thickness line goes through SetLabel3Caption and the width line through
    // SetLabel2Caption; the other one must get nothing.
    const QStringList& written = c.target == 1 ? host.label3 : host.label2;
    const QStringList& untouched = c.target == 1 ? host.label2 : host.label3;
    EXPECT_EQ(written, QStringList{QString::fromUtf8(c.caption)});
    EXPECT_TRUE(untouched.isEmpty());
}

// The expected thicknesses fit width × |sin(dip − slope)|: 80 at 60 and 30 gives 80 × 0.5 = 40,
// the swapped angles give the same, and equal angles give 0. Halves go to the even neighbour, so
// 2.5 becomes 2 and 3.5 becomes 4. Integers may carry a sign and a "$" or "0x" hexadecimal prefix,
// hence +$1F is 31.
INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedEntry,
    testing::Values(
        // The thickness line shows the text as typed, trimmed, not re-formatted.
        AcceptedCase{1, "C", 90, 0, " 75 ", 75, 57.7351, "True Thickness   : 75"},
        AcceptedCase{1, "C", 90, 0, "\t+$1F\n", 31, 57.7351, "True Thickness   : +$1F"},
        AcceptedCase{1, "C", 90, 0, "-0x10", -16, 57.7351, "True Thickness   : -0x10"},
        AcceptedCase{1, "C", 90, 0, "0", 0, 57.7351, "True Thickness   : 0"},
        // A width is stored and the thickness derived from it.
        AcceptedCase{2, "C", 60, 30, "80", 40, 80.0, "Width of Outcrop : 80.00"},
        AcceptedCase{2, "C", 30, 60, "80", 40, 80.0, "Width of Outcrop : 80.00"},
        AcceptedCase{2, "C", 90, 0, "2.5", 2, 2.5, "Width of Outcrop : 2.50"},
        AcceptedCase{2, "C", 90, 0, "3.5", 4, 3.5, "Width of Outcrop : 3.50"},
        AcceptedCase{2, "C", 45, 45, "1e6", 0, 1e6, "Width of Outcrop : 1000000.00"},
        // The separator of the regional settings; "." too, the separator the dialog shows the
        // width with, so that OK on the shown value works under any settings.
        AcceptedCase{2, "de_DE", 90, 0, "2,5", 2, 2.5, "Width of Outcrop : 2.50"},
        AcceptedCase{2, "de_DE", 90, 0, "57.74", 58, 57.74, "Width of Outcrop : 57.74"},
        AcceptedCase{2, "en_US", 90, 0, "117.047", 117, 117.047, "Width of Outcrop : 117.05"}));

// One refused entry and the message it gets.
struct RefusedCase {
    std::uint8_t target;
    const char* locale;
    const char* typed;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << "target " << int{c.target} << " '" << VisibleText(c.typed) << "' in " << c.locale;
}

class RefusedEntry : public InputDialogTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntry, ShowsTheErrorBoxClosesAndChangesNothing) {
    const RefusedCase& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    const StateSnapshot before = StateSnapshot::Take(host.diagram);

    const std::optional<ShownBox> box = TypeAndPressOk(c.target, QString::fromUtf8(c.typed));

    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->title, "Korvalen");
    EXPECT_EQ(box->text, QString::fromUtf8(c.message));
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_EQ(box->buttons, 1);
    // A refused entry closes the dialog too; the user has to open it again to retry.
    EXPECT_FALSE(stillVisibleAfterOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(StateSnapshot::Take(host.diagram), before);
    EXPECT_EQ(host.repaints, 0);
    EXPECT_TRUE(host.label2.isEmpty());
    EXPECT_TRUE(host.label3.isEmpty());
}

// 2147483648 is one above the 32-bit maximum, and 1e400 is beyond the range of a double. For
// integers the quoted text is the trimmed one, so two blanks give ''. In de_DE the comma is
// accepted but the grouping in 1.000,5 is not. With dip 90 and slope 0, 3e9 would give a thickness
// of 3000000000, which is refused with the old width still in place.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedEntry,
    testing::Values(
        RefusedCase{1, "C", "abc", "'abc' is not a valid integer value."},
        RefusedCase{1, "C", "  ", "'' is not a valid integer value."},
        RefusedCase{1, "C", " 2147483648 ", "'2147483648' is not a valid integer value."},
        RefusedCase{1, "C", "0x", "'0x' is not a valid integer value."},
        RefusedCase{1, "C", "<b>5</b>", "'<b>5</b>' is not a valid integer value."},
        RefusedCase{2, "C", "abc", "'abc' is not a valid floating point value."},
        RefusedCase{2, "C", "", "'' is not a valid floating point value."},
        RefusedCase{2, "C", "inf", "'inf' is not a valid floating point value."},
        RefusedCase{2, "C", "nan", "'nan' is not a valid floating point value."},
        RefusedCase{2, "C", "1e400", "'1e400' is not a valid floating point value."},
        RefusedCase{2, "C", "2,5", "'2,5' is not a valid floating point value."},
        RefusedCase{2, "de_DE", "1.000,5", "'1.000,5' is not a valid floating point value."},
        // The typed width converts, but the thickness derived from it does not fit.
        RefusedCase{2, "C", "3e9",
                    "'3e9' is not a valid outcrop width: the true thickness derived from it "
                    "does not fit a 32-bit integer."}));

TEST_F(InputDialogTest, OkAtOnceStoresTheShownRoundedWidth) {
    host.diagram.EntryTarget = 2;
    WhenModal<Tinputdlg>([](Tinputdlg* shown) { shown->OKBtn->click(); });
    EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
    // The box shows 57.74 and that text is what gets parsed, so accepting without an edit moves
    // the width from 57.7351 and the thickness from 50 to 57.74 rounded, which is 58.
    EXPECT_EQ(host.diagram.OutcropWidth, 57.74);
    EXPECT_EQ(host.diagram.TrueThickness, 58);
    EXPECT_EQ(host.repaints, 1);
}

TEST_F(InputDialogTest, EnterInTheEditBoxPressesOk) {
    WhenModal<Tinputdlg>([](Tinputdlg* shown) {
        shown->Edit1->setFocus();
        shown->Edit1->setText("12");
        // The line edit leaves Return to the dialog, which presses its default button, OKBtn.
        QTest::keyClick(shown->Edit1, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(host.diagram.TrueThickness, 12);
    EXPECT_EQ(host.repaints, 1);
}

// Every way of leaving without OK.
enum class CancelWay { CancelButton, EscapeKey, TitleBarClose };

void PrintTo(CancelWay way, std::ostream* os) {
    *os << (way == CancelWay::CancelButton ? "Cancel button"
            : way == CancelWay::EscapeKey  ? "Esc"
                                           : "title bar");
}

class LeavingWithoutOk : public InputDialogTest, public testing::WithParamInterface<CancelWay> {};

TEST_P(LeavingWithoutOk, ChangesNothing) {
    // The same dialog is reopened for both targets, and the host checks after the loop cover both
    // openings.
    for (const std::uint8_t target : {std::uint8_t{1}, std::uint8_t{2}}) {
        host.diagram.EntryTarget = target;
        const StateSnapshot before = StateSnapshot::Take(host.diagram);
        WhenModal<Tinputdlg>([way = GetParam()](Tinputdlg* shown) {
            // An entry that OK would accept, so a way out that stored it would change the
            // snapshot.
            shown->Edit1->setText("7");
            switch (way) {
                case CancelWay::CancelButton:
                    shown->CancelBtn->click();
                    break;
                case CancelWay::EscapeKey:
                    QTest::keyClick(shown->Edit1, Qt::Key_Escape);
                    break;
                case CancelWay::TitleBarClose:
                    // close() takes the same route as the title bar button, and QDialog turns it
                    // into a rejection.
                    shown->close();
                    break;
            }
        });
        EXPECT_EQ(dialog.ShowModal(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(StateSnapshot::Take(host.diagram), before);
    }
    EXPECT_EQ(host.repaints, 0);
    EXPECT_TRUE(host.label2.isEmpty());
    EXPECT_TRUE(host.label3.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingWithoutOk,
                         testing::Values(CancelWay::CancelButton, CancelWay::EscapeKey,
                                         CancelWay::TitleBarClose));

TEST(ErrorBox, AppendsAFullStopAndShowsPlainText) {
    std::optional<ShownBox> shown;
    Qt::TextFormat format = Qt::AutoText;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        shown = ShownBox{box->windowTitle(), box->text(), box->icon(),
                         static_cast<int>(box->buttons().size())};
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(nullptr, "Cannot create file \"x.bmp\"");
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, "Korvalen");
    EXPECT_EQ(shown->text, "Cannot create file \"x.bmp\".");
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->buttons, 1);
    // Plain text keeps typed angle brackets in a message from being rendered as formatting.
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace korvalen

int main(int argc, char** argv) {
    // Headless also when the test list is read at build time.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt picks its platform while this object is built, so the variable has to be set before it.
    QApplication app(argc, argv);
    // Needs the application object for Qt's font database, and must precede the tests that measure
    // fonts.
    korvalen::RegisterLookAlikeFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

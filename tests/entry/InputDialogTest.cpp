#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ModalAnswer.h"
#include "SceneHost.h"
#include "VisibleText.h"
#include "files/LookAlikeFonts.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "scene/DiagramScene.h"
#include "support/TextInk.h"
#include "ui/ErrorBox.h"
#include "ui/InputDialog.h"

// Readable failure output for texts.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace korvalen {
namespace {

using enum Direction;

using testing_support::SceneHost;
using testing_support::VisibleText;
using testing_support::WhenModal;

// What a typed value may change in the scene: the values, the drawing and the value lines.
struct SceneSnapshot {
    std::int32_t trueThickness;
    double outcropWidth;
    bool pictureChanged;
    std::string thicknessLine;
    std::string widthLine;

    // What the scene holds; whether its picture changed since the last take.
    static SceneSnapshot Take(DiagramScene& scene) {
        const DiagramState& d = scene.State();
        return {d.TrueThickness, d.OutcropWidth, !scene.TakeChangedRects().empty(),
                scene.Texts().ThicknessLine, scene.Texts().WidthLine};
    }
    bool operator==(const SceneSnapshot&) const = default;
};

void PrintTo(const SceneSnapshot& s, std::ostream* os) {
    *os << "{thickness " << s.trueThickness << ", width " << s.outcropWidth << ", changed "
        << s.pictureChanged << ", '" << s.thicknessLine << "', '" << s.widthLine << "'}";
}

// The dialog's target as the cases number it: 1 the thickness, 2 the outcrop width.
EntryTarget TargetNumbered(std::uint8_t target) {
    return target == 1 ? EntryTarget::Thickness : EntryTarget::OutcropWidth;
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
    void SetUp() override { OpenScene("C"); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The host's scene made again under the regional settings of Locale, as the main window
    // makes its own when it opens: slope and dip to the east, thickness 50, and a width with
    // more decimals than the dialog shows, which only a new drawing measures again.
    void OpenScene(const char* locale, int dip = 90, int slope = 0) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        host.Open();
        host.scene->ShowSetting({slope, East, dip, East, 50}, SliderTarget::Dip);
        host.shownWidth = 57.7351;
        host.scene->ChooseEntry(EntryTarget::Thickness);
        host.scene->TakeChangedRects();
    }

    void ChooseEntry(std::uint8_t target) { host.scene->ChooseEntry(TargetNumbered(target)); }
    DiagramScene& Scene() { return *host.scene; }

    // Opens the dialog for Target, types Text and presses OK; answers an error box if one
    // comes and returns what it showed.
    std::optional<ShownBox> TypeAndPressOk(std::uint8_t target, const QString& text) {
        ChooseEntry(target);
        std::optional<ShownBox> shown;
        WhenModal<Tinputdlg>([&](Tinputdlg* opened) {
            opened->Edit1->setText(text);
            // The box may not come: its wait is stopped once OK has been handled.
            const auto stopWaitingForBox = WhenModal<QMessageBox>([&](QMessageBox* box) {
                shown = ShownBox{box->windowTitle(), box->text(), box->icon(),
                                 static_cast<int>(box->buttons().size())};
                box->button(QMessageBox::Ok)->click();
            });
            opened->OKBtn->click();
            *stopWaitingForBox = true;
            stillVisibleAfterOk = opened->isVisible();
        });
        result = dialog.ShowModal();
        return shown;
    }

    SceneHost host;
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
    ChooseEntry(2);
    QString label;
    QString text;
    WhenModal<Tinputdlg>([&](Tinputdlg* shown) {
        label = shown->Label1->text();
        text = shown->Edit1->text();
        shown->Edit1->setText("999");
        shown->CancelBtn->click();
    });
    EXPECT_EQ(dialog.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(label, "Width of Outcrop");
    EXPECT_EQ(text, "57.74");

    // The edit of the cancelled opening is gone at the next one.
    ChooseEntry(1);
    WhenModal<Tinputdlg>([&](Tinputdlg* shown) {
        label = shown->Label1->text();
        text = shown->Edit1->text();
        shown->reject();
    });
    dialog.ShowModal();
    EXPECT_EQ(label, "True Thickness");
    EXPECT_EQ(text, "50");
}

// One accepted entry: what is typed, where, and what the scene shows once it has drawn the
// diagram again.
struct AcceptedCase {
    std::uint8_t target;
    const char* locale;
    int dip;
    int slope;
    const char* typed;
    std::int32_t thickness;  // as typed, or derived from the typed width
    const char* widthLine;   // with the width measured on the new drawing
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << "target " << int{c.target} << " '" << VisibleText(c.typed) << "' in " << c.locale
        << " dip " << c.dip << " slope " << c.slope;
}

class AcceptedEntry : public InputDialogTest, public testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedEntry, TypesTheValueIntoTheSceneWhichDrawsTheDiagramAgain) {
    const AcceptedCase& c = GetParam();
    OpenScene(c.locale, c.dip, c.slope);
    EXPECT_EQ(TypeAndPressOk(c.target, QString::fromUtf8(c.typed)), std::nullopt);

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(stillVisibleAfterOk);
    EXPECT_EQ(host.handed, QStringList{QString::fromUtf8(c.typed)});
    EXPECT_EQ(Scene().Entry(), TargetNumbered(c.target));
    EXPECT_EQ(Scene().State().TrueThickness, c.thickness);
    // Drawn again at once: the thickness line shows the number, whatever form it was typed
    // in, and the width line the width of the new drawing.
    EXPECT_FALSE(Scene().TakeChangedRects().empty());
    EXPECT_EQ(Scene().Texts().ThicknessLine, "True Thickness   : " + std::to_string(c.thickness));
    EXPECT_EQ(Scene().Texts().WidthLine, c.widthLine);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedEntry,
    testing::Values(
        // A thickness in any form the integer conversion reads, trimmed.
        AcceptedCase{1, "C", 90, 0, " 75 ", 75, "Width of Outcrop : 75.00"},
        AcceptedCase{1, "C", 90, 0, "\t+$1F\n", 31, "Width of Outcrop : 31.00"},
        AcceptedCase{1, "C", 90, 0, "-0x10", -16, "Width of Outcrop : 16.00"},
        AcceptedCase{1, "C", 90, 0, "0", 0, "Width of Outcrop : 0.00"},
        // A width gives the thickness derived from it, which the new drawing measures.
        AcceptedCase{2, "C", 60, 30, "80", 40, "Width of Outcrop : 79.76"},
        AcceptedCase{2, "C", 30, 60, "80", 40, "Width of Outcrop : 80.62"},
        AcceptedCase{2, "C", 90, 0, "2.5", 2, "Width of Outcrop : 2.00"},
        AcceptedCase{2, "C", 90, 0, "3.5", 4, "Width of Outcrop : 4.00"},
        // Ground and bed parallel: no thickness, the bed forms the whole ground surface.
        AcceptedCase{2, "C", 45, 45, "1e6", 0, "Width of Outcrop : 636.40"},
        // The separator of the regional settings; "." too, the separator the dialog shows the
        // width with, so that OK on the shown value works under any settings.
        AcceptedCase{2, "de_DE", 90, 0, "2,5", 2, "Width of Outcrop : 2.00"},
        AcceptedCase{2, "de_DE", 90, 0, "57.74", 58, "Width of Outcrop : 58.00"},
        AcceptedCase{2, "en_US", 90, 0, "117.047", 117, "Width of Outcrop : 117.00"}));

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
    OpenScene(c.locale);
    const SceneSnapshot before = SceneSnapshot::Take(Scene());

    const std::optional<ShownBox> box = TypeAndPressOk(c.target, QString::fromUtf8(c.typed));

    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->title, "Korvalen");
    EXPECT_EQ(box->text, QString::fromUtf8(c.message));
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_EQ(box->buttons, 1);
    EXPECT_FALSE(stillVisibleAfterOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(SceneSnapshot::Take(Scene()), before);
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

TEST_F(InputDialogTest, OkAtOnceTypesTheShownRoundedWidth) {
    ChooseEntry(2);
    WhenModal<Tinputdlg>([](Tinputdlg* shown) { shown->OKBtn->click(); });
    EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(host.handed, QStringList{"57.74"});
    EXPECT_EQ(Scene().State().TrueThickness, 58);
    EXPECT_EQ(Scene().Texts().WidthLine, "Width of Outcrop : 58.00");
}

TEST_F(InputDialogTest, EnterInTheEditBoxPressesOk) {
    WhenModal<Tinputdlg>([](Tinputdlg* shown) {
        shown->Edit1->setFocus();
        shown->Edit1->setText("12");
        QTest::keyClick(shown->Edit1, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(Scene().State().TrueThickness, 12);
    EXPECT_FALSE(Scene().TakeChangedRects().empty());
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
    for (const std::uint8_t target : {std::uint8_t{1}, std::uint8_t{2}}) {
        ChooseEntry(target);
        const SceneSnapshot before = SceneSnapshot::Take(Scene());
        WhenModal<Tinputdlg>([way = GetParam()](Tinputdlg* shown) {
            shown->Edit1->setText("7");
            switch (way) {
                case CancelWay::CancelButton:
                    shown->CancelBtn->click();
                    break;
                case CancelWay::EscapeKey:
                    QTest::keyClick(shown->Edit1, Qt::Key_Escape);
                    break;
                case CancelWay::TitleBarClose:
                    shown->close();
                    break;
            }
        });
        EXPECT_EQ(dialog.ShowModal(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(SceneSnapshot::Take(Scene()), before);
    }
    EXPECT_TRUE(host.handed.isEmpty());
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

// Keyboard reach of the main window's commands and value lines, and what screen readers get.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <ostream>
#include <string>

#include "WindowFixture.h"
#include "support/ActiveWindow.h"
#include "ui/TermsWindow.h"

namespace korvalen::testing {
namespace {

// Given by its code point, which keeps the source plain ASCII. Being a QString, it also turns the
// + chains below into string joins.
const QString kDegree = QString(QChar(0x00B0));

class KeyboardTest : public WindowTest {
  protected:
    void SetUp() override {
        // Must come first: the base class provides the form that is activated next.
        WindowTest::SetUp();
        form->activateWindow();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no keys are sent to an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // Presses keys on the main window, made active again after whatever window the last
    // command opened.
    void Press(const char* keys) {
        if (!form->isVisible()) {  // "Exit" closed it
            form->show();
        }
        ASSERT_TRUE(MakeActive(form));
        QTest::keySequence(form, QKeySequence(QString::fromLatin1(keys)));
        Settle();
    }

    // Presses Tab from the slider until `target` has the focus; false if it never comes.
    bool TabTo(QWidget* target) {
        // A fixed starting point makes the number of Tab presses independent of whatever had the
        // focus before.
        form->TrackBar1->setFocus(Qt::TabFocusReason);
        // Each key goes to the widget that has the focus at that moment, since every Tab moves it.
        // The limit of 20 ends the loop when the focus circles without meeting the target.
        for (int press = 0; press < 20 && QApplication::focusWidget() != target; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return QApplication::focusWidget() == target;
    }
};

// One menu command: its text as shown, its keys, and whether it opens a modal dialog.
struct CommandCase {
    const char* name;
    // A pointer to member, because the table is built before a test has created a form. Each test
    // applies it to its own form.
    QAction* TForm1::*action;
    const char* shownText;
    const char* shortcut;  // "" for none
    const char* mnemonic;
    bool modal;
};

// GoogleTest finds this by argument type and prints the name, not the raw bytes, so it has to stay
// in the same namespace as the struct.
void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuCommand : public KeyboardTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(MenuCommand, ItsShortcutAndMnemonicTriggerIt) {
    const CommandCase& c = GetParam();
    QAction* action = form->*(c.action);
    // text() returns a copy, so removing the mark leaves the menu entry unchanged.
    EXPECT_EQ(action->text().remove(QLatin1Char('&')), QString::fromLatin1(c.shownText));
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));

    QSignalSpy triggered(action, &QAction::triggered);
    // Goes up once per key actually pressed: "Copy Picture" must reach 1 after Ctrl+C and 2 after
    // Alt+C, while "About", which has no shortcut, ends at 1 after Alt+A.
    int expected = 0;
    for (const char* keys : {c.shortcut, c.mnemonic}) {
        if (*keys == '\0') {
            continue;
        }
        // Set up before the keys are sent, because a modal dialog holds the test inside Press
        // until something closes it. It is set up anew for each of the two keys.
        if (c.modal) {
            WhenModal<QDialog>([](QDialog* dialog) { dialog->reject(); });
        }
        Press(keys);
        EXPECT_EQ(triggered.count(), ++expected) << keys;
    }
    // Press shows the form again before the second key, so this looks at the effect of the last
    // one, Alt+X.
    if (c.action == &TForm1::Exit1) {
        EXPECT_FALSE(form->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MenuCommand,
    ::testing::Values(
        CommandCase{"SaveAsBmp", &TForm1::File1, "Save as BMP", "Ctrl+S", "Alt+S", true},
        CommandCase{"TermsExplained", &TForm1::ermsExplained1, "Terms Explained", "F1", "Alt+T",
                    false},
        CommandCase{"About", &TForm1::About1, "About", "", "Alt+A", false},
        CommandCase{"Exit", &TForm1::Exit1, "Exit", "Ctrl+Q", "Alt+X", false},
        CommandCase{"CopyPicture", &TForm1::CopyPicture1, "Copy Picture", "Ctrl+C", "Alt+C", false},
        CommandCase{"Print", &TForm1::Print1, "Print...", "Ctrl+P", "Alt+P", true},
        CommandCase{"Practice", &TForm1::Practice1, "Practice", "Ctrl+R", "Alt+R", false},
        CommandCase{"Worksheet", &TForm1::Worksheet1, "Worksheet...", "", "Alt+W", true},
        CommandCase{"Quiz", &TForm1::Quiz1, "Quiz for a learning platform...", "", "Alt+Q", true}),
    [](const ::testing::TestParamInfo<CommandCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(KeyboardTest, TheFourCommandsStayFirstInTheMenuBar) {
    QStringList names;
    for (const QAction* action : form->menuBar()->actions()) {
        names << action->objectName();
    }
    EXPECT_EQ(names,
              QStringList({"File1", "ermsExplained1", "About1", "Exit1", "CopyPicture1", "Print1",
                           "Explain1", "Map1", "Ground1", "Practice1", "Worksheet1", "Quiz1"}));
}

TEST_F(KeyboardTest, ShortcutsOpenTheirWindows) {
    bool printDialog = false;
    // The flag proves that the dialog really appeared; without it the test could pass although the
    // callback never ran.
    WhenModal<QPrintDialog>([&printDialog](QPrintDialog* dialog) {
        printDialog = true;
        dialog->reject();
    });
    Press("Ctrl+P");
    EXPECT_TRUE(printDialog);
    Press("F1");
    EXPECT_TRUE(windows->TermsWindow->isVisible());
    Press("Ctrl+C");
    // Zero differing pixels means the clipboard holds exactly the current drawing. Press has made
    // the main window active again after the terms window opened, so Ctrl+C reaches the right one.
    EXPECT_EQ(DifferingPixels(QApplication::clipboard()->image(), Picture()), 0);
}

// A value line reached by Tab and opened from the keyboard.
struct ValueLineCase {
    const char* name;
    ClickableLabel* TForm1::*line;
    Qt::Key key;
    EntryTarget entryTarget;
    const char* dialogLabel;
};

void PrintTo(const ValueLineCase& c, std::ostream* out) {
    *out << c.name;
}

class ValueLineByKeyboard : public KeyboardTest,
                            public ::testing::WithParamInterface<ValueLineCase> {};

TEST_P(ValueLineByKeyboard, TabReachesItAndTheKeyOpensTheDialog) {
    const ValueLineCase& c = GetParam();
    ClickableLabel* line = form->*(c.line);
    const QImage unfocused = line->grab().toImage();
    ASSERT_TRUE(TabTo(line));
    // The focus shows as a frame around the line.
    EXPECT_GT(DifferingPixels(line->grab().toImage(), unfocused), 0);

    QString shownLabel;
    WhenModal<Tinputdlg>([&shownLabel](Tinputdlg* dialog) {
        shownLabel = dialog->Label1->text();
        dialog->CancelBtn->click();
    });
    QTest::keyClick(line, c.key);
    Settle();
    EXPECT_EQ(form->Entry(), c.entryTarget);
    EXPECT_EQ(shownLabel, QString::fromLatin1(c.dialogLabel));
    EXPECT_EQ(State().TrueThickness, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ValueLineByKeyboard,
    ::testing::Values(ValueLineCase{"ThicknessByEnter", &TForm1::Label3, Qt::Key_Return,
                                    EntryTarget::Thickness, "True Thickness"},
                      ValueLineCase{"ThicknessByKeypadEnter", &TForm1::Label3, Qt::Key_Enter,
                                    EntryTarget::Thickness, "True Thickness"},
                      ValueLineCase{"WidthBySpace", &TForm1::Label2, Qt::Key_Space,
                                    EntryTarget::OutcropWidth, "Width of Outcrop"}),
    [](const ::testing::TestParamInfo<ValueLineCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(KeyboardTest, TabRunsFromTheSliderDownToTheValueLines) {
    ASSERT_TRUE(TabTo(form->Label3));
    QTest::keyClick(form->Label3, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Label2);
}

// Asks for the text the way a screen reader does. A widget without an accessible interface yields
// an empty string, so the caller's check fails instead of the test crashing.
QString Accessible(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(kind) : QString();
}

// A control that a screen reader must be able to name and describe.
struct NamedCase {
    const char* name;
    // A function of the form rather than a widget pointer, since the table exists before the
    // widgets do. It also lets members of different widget types share one column.
    std::function<QWidget*(TForm1&)> widget;
    const char* accessibleName;  // nullptr: any text that is not empty
};

void PrintTo(const NamedCase& c, std::ostream* out) {
    *out << c.name;
}

// Derives from the plain window fixture: reading accessible texts needs neither an active window
// nor the focus.
class ReaderText : public WindowTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(ReaderText, NamesAndDescribesTheControl) {
    QWidget* widget = GetParam().widget(*form);
    const QString name = Accessible(widget, QAccessible::Name);
    if (GetParam().accessibleName != nullptr) {
        EXPECT_EQ(name, QString::fromUtf8(GetParam().accessibleName));
    } else {
        EXPECT_FALSE(name.isEmpty());
    }
    // Required of every control in the table, including those whose exact name is left open.
    EXPECT_FALSE(Accessible(widget, QAccessible::Description).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ReaderText,
    ::testing::Values(
        NamedCase{"Slider", [](TForm1& f) -> QWidget* { return f.TrackBar1; }, nullptr},
        NamedCase{"SetGroup", [](TForm1& f) -> QWidget* { return f.RadioGroup2; }, nullptr},
        NamedCase{"DirectionGroup", [](TForm1& f) -> QWidget* { return f.RadioGroup1; }, nullptr},
        // The value lines are named by what they show, numbers included.
        NamedCase{"ThicknessLine", [](TForm1& f) -> QWidget* { return f.Label3; },
                  "True Thickness   : 50"},
        NamedCase{"WidthLine", [](TForm1& f) -> QWidget* { return f.Label2; },
                  "Width of Outcrop : 50.00"},
        NamedCase{"Drawing", [](TForm1& f) -> QWidget* { return f.Image1; }, "Block diagram"}),
    [](const ::testing::TestParamInfo<NamedCase>& param) { return std::string(param.param.name); });

TEST_F(WindowTest, DrawingDescriptionFollowsEveryChange) {
    // Queries anew at each call, so every check below sees the description as it stands at that
    // moment.
    const auto description = [this] { return Accessible(form->Image1, QAccessible::Description); };
    EXPECT_EQ(description(), QStringLiteral("Ground slope 0") + kDegree + " to the east, dip 90" +
                                 kDegree + " to the east, true thickness 50, outcrop width 50.00");
    form->TrackBar1->DragTo(20);
    // Checked straight after the drag, without Settle(), so the description may not wait for a
    // repaint. The width is the one measured on the drawing: the formula would give 50 / sin 70° =
    // 53.21, not 53.14.
    EXPECT_EQ(description(), QStringLiteral("Ground slope 20") + kDegree + " to the east, dip 90" +
                                 kDegree + " to the east, true thickness 50, outcrop width 53.14");
    // Switches the slider from the slope to the dip, so the next drag leaves the slope at 20.
    form->RadioGroup2->ClickItem(1);
    form->TrackBar1->DragTo(50);
    // Again the measured width: the formula would give 50 / sin 30° = 100.00.
    EXPECT_EQ(description(), QStringLiteral("Ground slope 20") + kDegree + " to the east, dip 50" +
                                 kDegree + " to the east, true thickness 50, outcrop width 99.02");
    form->RadioGroup1->ClickItem(0);
    Settle();
    // Item 0 is the left direction, which the description calls west.
    EXPECT_TRUE(description().contains(QStringLiteral("dip 50") + kDegree + " to the west"));
    // "Width of Outcrop : " is 19 characters long, so mid(19) leaves just the number. The
    // description must therefore end with the width the main window shows.
    EXPECT_TRUE(description().endsWith(form->Label2->text().mid(19)))
        << description().toStdString();
}

}  // namespace
}  // namespace korvalen::testing

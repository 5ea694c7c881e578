// The frame of the modal windows and the wrapping of long messages in the error box.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "ModalAnswer.h"
#include "SceneHost.h"
#include "geometry/DiagramState.h"
#include "ui/ErrorBox.h"
#include "ui/InputDialog.h"

namespace korvalen {
namespace {

using testing_support::SceneHost;
using testing_support::WhenModal;

// WrappableMessage marks added break opportunities with this invisible character, so tests strip
// it before comparing wording or turn it into a visible "|".
const QChar kZeroWidthSpace(0x200B);

// One modal window of the program and how to open it.
struct FrameCase {
    const char* name;
    std::function<void()> open;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(FixedFrame, HasATitleAndCloseButtonButNoMinimiseOrMaximise) {
    std::optional<Qt::WindowFlags> flags;
    bool fixedSize = false;
    // The answer has to be queued before open(), because open() blocks in the window's own event
    // loop until reject() ends it. Asking for QDialog matches whichever dialog class a case opens,
    // since qobject_cast accepts derived classes.
    WhenModal<QDialog>([&](QDialog* window) {
        flags = window->windowFlags();
        // Equal minimum and maximum sizes leave the user nothing to drag, which is how a fixed
        // frame is recognised here.
        fixedSize = window->minimumSize() == window->maximumSize();
        window->reject();
    });
    GetParam().open();
    // Stays empty if no window came, so the assert stops the test before the lines below
    // dereference it.
    ASSERT_TRUE(flags.has_value());
    EXPECT_TRUE(flags->testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags->testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags->testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags->testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags->testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(fixedSize);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FixedFrame,
    testing::Values(FrameCase{"ValueEntryDialog",
                              [] {
                                  SceneHost host;
                                  Tinputdlg dialog(host);
                                  host.scene->ChooseEntry(EntryTarget::Thickness);
                                  dialog.ShowModal();
                              }},
                    FrameCase{"ErrorBox", [] { ShowErrorBox(nullptr, "Something failed"); }},
                    FrameCase{"MessageBox", [] { ShowMessageBox(nullptr, "Drawing saved"); }}),
    [](const testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.name); });

TEST(LongMessage, WrapsInABoxNoLargerThanTheScreen) {
    SceneHost host;
    Tinputdlg dialog(host);
    host.scene->ChooseEntry(EntryTarget::Thickness);
    const QString typed(5000, QLatin1Char('7'));
    QString text;
    bool wraps = false;
    QRect box;
    QRect screen;
    const auto answer = [&](QMessageBox* shown) {
        text = shown->text();
        const auto* label = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        wraps = label != nullptr && label->wordWrap() &&
                label->height() > 3 * label->fontMetrics().height();
        box = shown->frameGeometry();
        screen = shown->screen()->availableGeometry();
        shown->button(QMessageBox::Ok)->click();
    };
    WhenModal<Tinputdlg>([&](Tinputdlg* opened) {
        opened->Edit1->setText(typed);
        WhenModal<QMessageBox>(answer);
        opened->OKBtn->click();
    });
    dialog.ShowModal();
    EXPECT_TRUE(wraps);
    EXPECT_LE(box.width(), screen.width());
    EXPECT_LE(box.height(), screen.height());
    // The message is the usual one, shortened in the middle.
    text.remove(kZeroWidthSpace);
    EXPECT_TRUE(text.startsWith(QStringLiteral("'777"))) << text.left(20).toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("777' is not a valid integer value.")));
    EXPECT_EQ(text.count(QChar(0x2026)), 1);
}

// What the error box makes of a message.
struct WrapCase {
    const char* name;
    QString message;
    QString shown;  // with "|" for each break opportunity added
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, AddsBreakOpportunitiesOnlyWhereARunIsTooLong) {
    QString shown = WrappableMessage(GetParam().message);
    shown.replace(kZeroWidthSpace, QLatin1Char('|'));
    EXPECT_EQ(shown, GetParam().shown);
}

// 40 characters is the longest run that stays whole; k41 is one over and gets a break after its
// 40th.
const QString k40 = QString(40, QLatin1Char('a'));
const QString k41 = QString(41, QLatin1Char('b'));
// Of its 51 characters, 50 remain after the first "/", 45 after "home/" and 37 after "student/".
// 37 fits within 40, so no later folder gets a break.
const QString kPath = QStringLiteral("/home/student/geology/diagrams/outcrops/diagram.bmp");

// In the last case 39 letters and a surrogate pair make 41 UTF-16 units. A break after unit 40
// would cut the pair in two, so it moves behind the pair.
INSTANTIATE_TEST_SUITE_P(
    Messages, Wrapping,
    testing::Values(
        WrapCase{"ShortWordsStayAsTheyAre", QStringLiteral("'abc' is not a valid integer value."),
                 QStringLiteral("'abc' is not a valid integer value.")},
        WrapCase{"RunOfTheLongestLengthStays", k40 + QStringLiteral(" x"),
                 k40 + QStringLiteral(" x")},
        WrapCase{"LongerRunBreaksAfterTheLimit", k41, QString(40, QLatin1Char('b')) + "|b"},
        WrapCase{
            "PathBreaksAtFoldersUntilTheRestFits", QStringLiteral("Cannot write ") + kPath,
            QStringLiteral("Cannot write /|home/|student/|geology/diagrams/outcrops/diagram.bmp")},
        WrapCase{"CharacterBeyondThePlaneIsNeverSplit",
                 QString(39, QLatin1Char('c')) + QString::fromUtf8("\xF0\x9D\x90\x80") + "cc",
                 QString(39, QLatin1Char('c')) + QString::fromUtf8("\xF0\x9D\x90\x80") + "|cc"}),
    [](const testing::TestParamInfo<WrapCase>& param) { return std::string(param.param.name); });

TEST(LongMessage, IsShortenedInTheMiddle) {
    const QString message = QStringLiteral("head ") + QString(3000, QLatin1Char('x')) + " tail";
    QString shown = WrappableMessage(message);
    shown.remove(kZeroWidthSpace);
    // The input has 3010 characters; what is left is kMaxShownLength of them plus the ellipsis.
    // Added break characters do not count toward the limit, hence their removal first.
    EXPECT_EQ(shown.size(), kMaxShownLength + 1);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("head xxx")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("xxx tail")));
    EXPECT_EQ(shown.count(QChar(0x2026)), 1);
}

}  // namespace
}  // namespace korvalen

// The About box: its frame, its labels, and the keys that close it or do not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>
#include "QtPrinters.h"

#include "files/LookAlikeFonts.h"
#include "support/TextInk.h"
#include "ui/AboutBox.h"

namespace korvalen {
namespace {

TEST(AboutBoxTest, FrameHoldsThePanelAndTheDefaultOkButton) {
    TAboutBox box;
    EXPECT_EQ(box.objectName(), "AboutBox");
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_FALSE(box.isModal());
    // Size, minimum and maximum are all equal, which keeps the user from resizing the box.
    EXPECT_EQ(box.size(), QSize(370, 260));
    EXPECT_EQ(box.minimumSize(), QSize(370, 260));
    EXPECT_EQ(box.maximumSize(), QSize(370, 260));
    // The box is centred in the area left free by task bars and the like, not on the full screen.
    // Integer centres round, so up to two pixels of distance, horizontal and vertical added, are
    // accepted.
    const QPoint offCentre =
        box.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_EQ(box.font().family(), "MS Sans Serif");
    EXPECT_EQ(box.font().pixelSize(), 11);
    EXPECT_EQ(box.Panel1->geometry(), QRect(8, 8, 353, 206));
    EXPECT_EQ(box.OKButton->text(), "OK");
    EXPECT_EQ(box.OKButton->geometry(), QRect(157, 227, 75, 25));
    EXPECT_TRUE(box.OKButton->isDefault());
}

TEST(AboutBoxTest, TextsNameTheProgramItsVersionAndItsMakers) {
    TAboutBox box;
    // The name stands whole on the first title line; the second stays empty.
    EXPECT_EQ(box.ProductName->text(), "Korvalen");
    EXPECT_TRUE(box.Label7->text().isEmpty());
    // The box has not been shown, so isVisible would be false for each of its children. isHidden
    // is true only for a child that was hidden itself, which is what has to hold for this line.
    EXPECT_TRUE(box.Label7->isHidden());
    EXPECT_EQ(box.Version->text(), "Version 1.1 September 2011");
    EXPECT_EQ(box.Label2->text(), "Developer");
    EXPECT_EQ(box.Label6->text(), "Email");
    // These texts only have to be present; their wording can change without touching the test.
    EXPECT_FALSE(box.MakerName->text().isEmpty());
    EXPECT_FALSE(box.Comments->text().isEmpty());
    EXPECT_FALSE(box.Label1->text().isEmpty());
    // Addresses are plainly examples.
    EXPECT_TRUE(box.Label4->text().endsWith("@example.org"));
    EXPECT_TRUE(box.Label5->text().endsWith("@example.org"));
    // The two address lines must differ, so one copied over the other is noticed.
    EXPECT_NE(box.Label4->text(), box.Label5->text());
    EXPECT_TRUE(box.Label3->text().contains(".example.org"));
}

// What one label should look like. The checks read properties that are set without showing the
// box, so the hidden Label7 can be listed like the rest.
struct LabelCase {
    const char* name;
    // A pointer to member, because the cases are listed before any box exists. Each test applies
    // it to the box it has just made.
    QLabel* TAboutBox::*label;
    // Relative to the panel's top left corner, as pos() counts from the parent widget.
    QPoint position;
    int pixelSize;
    bool bold;
    const char* color;  // nullptr: the window's text colour
    bool wordWrap;
};

void PrintTo(const LabelCase& c, std::ostream* out) {
    *out << c.name;
}

class AboutLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(AboutLabelTest, SitsOnThePanelInItsFontAndColour) {
    TAboutBox box;
    const LabelCase& c = GetParam();
    // Picks this case's label out of the test's own box.
    const QLabel* label = box.*(c.label);
    // Checked along with the position, which would mean another place on the screen under a
    // different parent.
    EXPECT_EQ(label->parentWidget(), box.Panel1);
    EXPECT_EQ(label->pos(), c.position);
    EXPECT_EQ(label->font().pixelSize(), c.pixelSize);
    EXPECT_EQ(label->font().bold(), c.bold);
    // Bold labels may come in another family, so their family name is not compared. Regular ones
    // have to keep the box's own face.
    if (c.bold) {
        // The look-alike face has no bold of its own: a real bold face stands in, so that the
        // text shows bold.
        EXPECT_TRUE(HasRealBold(label->font())) << label->font().family().toStdString();
        // The ratio is taken with the label's own font and text, and has to exceed the threshold
        // rather than just reach it.
        EXPECT_GT(testing_support::BoldInkRatio(label->font(), label->text()),
                  testing_support::kVisiblyBold);
    } else {
        EXPECT_EQ(label->font().family(), "MS Sans Serif");
    }
    // Without a colour of its own a label has to match the box's palette. Reading that palette at
    // run time keeps the check independent of the platform's theme.
    const QColor expected = c.color != nullptr ? QColor(QString::fromLatin1(c.color))
                                               : box.palette().color(QPalette::WindowText);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), expected);
    EXPECT_EQ(label->wordWrap(), c.wordWrap);
}

// A label added to the panel needs a row here to have its place, font and colour checked. The last
// function turns the name into the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Labels, AboutLabelTest,
    testing::Values(
        LabelCase{"ProductName", &TAboutBox::ProductName, {95, 7}, 13, false, "#ff00ff", false},
        LabelCase{"Label7", &TAboutBox::Label7, {33, 24}, 13, false, "#ff00ff", false},
        LabelCase{"Version", &TAboutBox::Version, {103, 43}, 11, false, nullptr, false},
        LabelCase{"Label2", &TAboutBox::Label2, {126, 66}, 16, true, "#800000", false},
        LabelCase{"MakerName", &TAboutBox::MakerName, {106, 85}, 13, true, "#800080", false},
        LabelCase{"Comments", &TAboutBox::Comments, {97, 100}, 13, false, "#000080", true},
        LabelCase{"Label1", &TAboutBox::Label1, {54, 118}, 13, false, "#000080", true},
        LabelCase{"Label6", &TAboutBox::Label6, {152, 142}, 13, true, "#0000ff", false},
        LabelCase{"Label4", &TAboutBox::Label4, {86, 156}, 13, false, "#000000", true},
        LabelCase{"Label5", &TAboutBox::Label5, {97, 172}, 13, false, "#000000", true},
        LabelCase{"Label3", &TAboutBox::Label3, {110, 190}, 11, false, "#ff0000", true}),
    [](const testing::TestParamInfo<LabelCase>& caseInfo) { return caseInfo.param.name; });

// Reads single pixels of the drawn panel. Points at 100 lie well away from the corners, where
// light and shadow lines meet and the colour depends on the order of drawing.
TEST(AboutBoxTest, PanelHasALoweredOuterAndARaisedInnerBevel) {
    TAboutBox box;
    box.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage image = box.Panel1->grab().toImage();
    // Guards the pixel reads below, which need these coordinates to be inside the image. It also
    // fails on a scaled display, where the grabbed image has more pixels than the widget's size
    // and a line is no longer one pixel wide.
    ASSERT_EQ(image.size(), QSize(353, 206));
    const QPalette& palette = box.Panel1->palette();
    // The expected colours come from the panel's own palette, so the test does not depend on a
    // theme.
    const QRgb shadow = palette.color(QPalette::Dark).rgb();
    const QRgb light = palette.color(QPalette::Light).rgb();
    // The last column is 352 and the last row 205. Going down at x = 100 the lines are shadow at
    // 0, light at 1, shadow at 204 and light at 205.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Outer line: shadow at top and left, light at bottom and right.
    EXPECT_EQ(image.pixel(100, 0), shadow);
    EXPECT_EQ(image.pixel(0, 100), shadow);
    EXPECT_EQ(image.pixel(100, bottom), light);
    EXPECT_EQ(image.pixel(right, 100), light);
    // Inner line, one pixel in: the other way round.
    EXPECT_EQ(image.pixel(100, 1), light);
    EXPECT_EQ(image.pixel(1, 100), light);
    EXPECT_EQ(image.pixel(100, bottom - 1), shadow);
    EXPECT_EQ(image.pixel(right - 1, 100), shadow);
    // Inside, the window colour.
    EXPECT_EQ(image.pixel(4, 100), palette.color(QPalette::Window).rgb());
}

struct KeyCase {
    const char* name;
    // Qt tells the main Return key from the keypad's Enter, so both have a case.
    Qt::Key key;
    bool closes;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class AboutKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(AboutKeyTest, EnterAndEscClose) {
    TAboutBox box;
    box.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &box;
    QTest::keyClick(target, GetParam().key);
    EXPECT_EQ(box.isVisible(), !GetParam().closes);
    // Hidden, not destroyed: it can be shown again.
    box.ShowWindow();
    EXPECT_TRUE(box.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeyTest,
                         testing::Values(KeyCase{"Return", Qt::Key_Return, true},
                                         KeyCase{"Enter", Qt::Key_Enter, true},
                                         KeyCase{"Escape", Qt::Key_Escape, true}),
                         [](const testing::TestParamInfo<KeyCase>& caseInfo) {
                             return caseInfo.param.name;
                         });

// Each way of closing is followed by a new ShowWindow, so the second one starts from a visible box
// and both prove that the box can be reopened.
TEST(AboutBoxTest, OkButtonAndTheTitleBarCloseHideTheBox) {
    TAboutBox box;
    box.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    box.ShowWindow();
    EXPECT_TRUE(box.isVisible());
    // The box lives on the stack and belongs to this test, so closing may only hide it. With
    // WA_DeleteOnClose set, close() would schedule the deletion of an object that was not made
    // with new.
    box.close();  // the title bar's close button
    EXPECT_FALSE(box.isVisible());
    box.ShowWindow();
    EXPECT_TRUE(box.isVisible());
}

}  // namespace
}  // namespace korvalen

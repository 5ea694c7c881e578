// How the main window's labels and status panels look, and the frame of its value dialog.
#include <QStatusBar>
#include <QWindow>
#include <ostream>
#include <set>
#include <string>

#include "WindowFixture.h"
#include "files/LookAlikeFonts.h"
#include "support/TextInk.h"

namespace korvalen::testing {
namespace {

const QColor kPurple(128, 0, 128);

// Whether any pixel of the picture is the colour exactly (the full-ink middle of a stroke).
bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) == (colour.rgb() & 0xFFFFFFu)) {
                return true;
            }
        }
    }
    return false;
}

// Whether the picture has ink of a purple tint at all: red and blue well above green.
bool HasPurpleTint(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() - c.green() > 30 && c.blue() - c.green() > 30) {
                return true;
            }
        }
    }
    return false;
}

// One choice in "Set", and the angle label it enables.
struct SetChoiceCase {
    const char* name;
    int item;
    bool slopeEnabled;
};

void PrintTo(const SetChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class SetChoice : public WindowTest, public ::testing::WithParamInterface<SetChoiceCase> {};

TEST_P(SetChoice, EnablesItsAngleLabelAndGreysTheOther) {
    const SetChoiceCase& c = GetParam();
    // From the other choice, so that the choice under test is a change.
    form->RadioGroup2->ClickItem(1 - c.item);
    Settle();
    form->RadioGroup2->ClickItem(c.item);
    Settle();
    QLabel* enabled = c.slopeEnabled ? form->Label1 : form->Label5;
    QLabel* greyed = c.slopeEnabled ? form->Label5 : form->Label1;
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(greyed->isEnabled());
    const QImage enabledPicture = enabled->grab().toImage();
    const QImage greyedPicture = greyed->grab().toImage();
    EXPECT_TRUE(HasColour(enabledPicture, kPurple));
    EXPECT_FALSE(HasPurpleTint(greyedPicture));
}

INSTANTIATE_TEST_SUITE_P(Choices, SetChoice,
                         ::testing::Values(SetChoiceCase{"GroundSlope", 0, true},
                                           SetChoiceCase{"DipOfBed", 1, false}),
                         [](const ::testing::TestParamInfo<SetChoiceCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(WindowTest, AtStartTheDipLabelIsGreyed) {
    EXPECT_FALSE(form->Label5->isEnabled());
    EXPECT_FALSE(HasPurpleTint(form->Label5->grab().toImage()));
    EXPECT_TRUE(HasColour(form->Label1->grab().toImage(), kPurple));
}

// A label of the main window that asks for a bold face.
struct BoldLabelCase {
    const char* name;
    QLabel* (*label)(TForm1&);
};

void PrintTo(const BoldLabelCase& c, std::ostream* out) {
    *out << c.name;
}

class BoldLabel : public WindowTest, public ::testing::WithParamInterface<BoldLabelCase> {};

TEST_P(BoldLabel, RendersVisiblyBold) {
    const QLabel* label = GetParam().label(*form);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(HasRealBold(label->font())) << label->font().family().toStdString();
    EXPECT_GT(testing_support::BoldInkRatio(label->font(), label->text()),
              testing_support::kVisiblyBold);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, BoldLabel,
    ::testing::Values(BoldLabelCase{"Slope", [](TForm1& f) -> QLabel* { return f.Label1; }},
                      BoldLabelCase{"Dip", [](TForm1& f) -> QLabel* { return f.Label5; }},
                      BoldLabelCase{"TrueThickness", [](TForm1& f) -> QLabel* { return f.Label3; }},
                      BoldLabelCase{"OutcropWidth", [](TForm1& f) -> QLabel* { return f.Label2; }}),
    [](const ::testing::TestParamInfo<BoldLabelCase>& param) {
        return std::string(param.param.name);
    });

// A value line in one state: enabled or greyed (while a problem is shown), with its load
// text or a number of another width.
struct ValueLineLookCase {
    const char* name;
    ClickableLabel* TForm1::*line;
    bool enabled;
    const char* text;  // nullptr: the text it shows at start
};

void PrintTo(const ValueLineLookCase& c, std::ostream* out) {
    *out << c.name;
}

class ValueLineLook : public WindowTest, public ::testing::WithParamInterface<ValueLineLookCase> {};

// The value lines draw their text exactly where and as a focusable label would: the same
// font, colour (greyed when disabled), left alignment and vertical centring.
TEST_P(ValueLineLook, MatchesAFocusableLabelPixelForPixel) {
    const ValueLineLookCase& c = GetParam();
    ClickableLabel* line = form->*(c.line);
    line->grab();  // painted once before the change, as on the screen
    if (c.text != nullptr) {
        line->setText(QString::fromUtf8(c.text));
    }
    line->setEnabled(c.enabled);
    ASSERT_FALSE(line->text().isEmpty());

    QLabel reference(line->text(), line->parentWidget());
    reference.setFocusPolicy(Qt::StrongFocus);
    reference.setFont(line->font());
    reference.setPalette(line->palette());
    reference.setGeometry(line->geometry());
    reference.setEnabled(c.enabled);
    const QImage shown = line->grab().toImage();
    EXPECT_EQ(DifferingPixels(shown, reference.grab().toImage()), 0);
    // Not a blank picture that matches another blank one.
    QLabel blank(line->parentWidget());
    blank.setGeometry(line->geometry());
    EXPECT_GT(DifferingPixels(shown, blank.grab().toImage()), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ValueLineLook,
    ::testing::Values(
        ValueLineLookCase{"ThicknessAtStart", &TForm1::Label3, true, nullptr},
        ValueLineLookCase{"WidthAtStart", &TForm1::Label2, true, nullptr},
        ValueLineLookCase{"WidthLonger", &TForm1::Label2, true, "Width of Outcrop : 1234.56"},
        ValueLineLookCase{"ThicknessGreyed", &TForm1::Label3, false, nullptr},
        ValueLineLookCase{"WidthGreyedAsked", &TForm1::Label2, false, "Width of Outcrop : ?"}),
    [](const ::testing::TestParamInfo<ValueLineLookCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(WindowTest, LengthPanelShowsItsWholeNumberAndSaysWhatItIs) {
    form->RadioGroup2->ClickItem(1);
    form->TrackBar1->DragTo(47);
    Settle();
    // Into the middle of the bed's outcrop, and hold the button there.
    const TPoint a = State().BedTop[0];
    const TPoint b = State().BedTop[2];
    const QPoint middle((a.X + b.X) / 2, (a.Y + b.Y) / 2);
    QTest::mouseMove(form->Image1, middle);
    ASSERT_TRUE(form->PointerOverBed());
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, middle);
    Settle();
    auto* panel = form->StatusBar1->findChildren<QLabel*>().back();
    ASSERT_EQ(panel->text(), form->StatusPanelText(2));
    EXPECT_GT(panel->text().size(), 6) << panel->text().toStdString();
    EXPECT_GE(panel->width(), panel->sizeHint().width());
    EXPECT_GE(panel->width(), 50);
    EXPECT_TRUE(panel->toolTip().contains(QStringLiteral("thickness line")));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, middle);
    Settle();
}

// Records which widgets were painted and which asked for a new layout.
class PaintAndLayoutLog : public QObject {
  public:
    std::set<const QObject*> painted;
    std::set<const QObject*> relaidOut;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.insert(watched);
        } else if (event->type() == QEvent::LayoutRequest) {
            relaidOut.insert(watched);
        }
        return false;
    }
};

// A slope step changes one status panel: only that panel is repainted, and neither the
// status bar nor the window is laid out again for it.
TEST_F(WindowTest, SlopeStepRepaintsOnlyItsStatusPanel) {
    form->TrackBar1->DragTo(20);
    Settle();
    const QList<QLabel*> panels = form->StatusBar1->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    const QString dipText = panels[1]->text();
    PaintAndLayoutLog log;
    qApp->installEventFilter(&log);
    form->TrackBar1->SetPosition(21);
    Settle();
    qApp->removeEventFilter(&log);

    EXPECT_EQ(panels[0]->text(), form->StatusPanelText(0));
    EXPECT_TRUE(panels[0]->text().contains(QStringLiteral("21")));
    EXPECT_EQ(panels[1]->text(), dipText);
    EXPECT_TRUE(log.painted.contains(panels[0]));
    EXPECT_FALSE(log.painted.contains(panels[1]));
    EXPECT_FALSE(log.painted.contains(panels[2]));
    EXPECT_FALSE(log.relaidOut.contains(form->StatusBar1));
    EXPECT_FALSE(log.relaidOut.contains(form));
    // The panels keep their places in the bar.
    EXPECT_EQ(panels[0]->geometry(), QRect(2, 3, 200, 23));
    EXPECT_EQ(panels[1]->geometry(), QRect(208, 3, 200, 23));
}

// The angle labels fit their texts whenever the number of digits changes.
TEST_F(WindowTest, AngleLabelsFitTheirDigits) {
    for (const int set : {0, 1}) {
        form->RadioGroup2->ClickItem(set);
        QLabel* label = set == 0 ? form->Label1 : form->Label5;
        for (const int angle : {9, 10, 9, 45, 90, 0}) {
            form->TrackBar1->DragTo(angle);
            Settle();
            EXPECT_TRUE(label->text().contains(QString::number(angle)))
                << label->text().toStdString();
            EXPECT_EQ(label->size(), label->sizeHint()) << set << " at " << angle;
        }
    }
}

TEST_F(WindowTest, ValueDialogBelongsToTheMainWindow) {
    const QWindow* owner = nullptr;
    WhenModal<Tinputdlg>([&owner](Tinputdlg* dialog) {
        owner = dialog->windowHandle()->transientParent();
        dialog->reject();
    });
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::mouseClick(form->Label3, Qt::LeftButton);
    EXPECT_EQ(owner, form->windowHandle());
}

}  // namespace
}  // namespace korvalen::testing

// The main window's dip-azimuth dial: its keys turn the bed by 1 and 15 degrees and wrap at
// north, a press or drag turns it towards the pointer with the picture following, the
// direction group sets east and west while the slider sets the dip, Tab and its letter reach
// it, and a problem locks it.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "SettingSteps.h"
#include "WindowFixture.h"
#include "geometry/DiagramConstruction.h"
#include "geometry/DipAzimuth.h"
#include "ui/PracticeWindow.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"

namespace korvalen::testing {
namespace {

class AzimuthControlTest : public SettingWindowTest {
  protected:
    // The azimuth the scene's setting holds.
    int SettingAzimuth() const { return DipAzimuthOf(CurrentSettings(State())); }

    // The dial, its value line and the setting agree on `azimuth`, and the picture is the
    // setting's whole paint.
    void ExpectShown(int azimuth) {
        EXPECT_EQ(form->DipAzimuthDial->Azimuth(), azimuth);
        EXPECT_EQ(SettingAzimuth(), azimuth);
        EXPECT_EQ(form->DipAzimuthLabel->text().remove(QLatin1Char('&')),
                  QStringLiteral("Dip azimuth: %1\u00B0").arg(azimuth));
        EXPECT_TRUE(form->DipAzimuthDial->accessibleDescription().startsWith(
            QStringLiteral("%1 degrees clockwise from north").arg(azimuth)));
        EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
    }

    // The dial pressed, dragged through `points` and released there, as a finger or the
    // mouse does.
    void Drag(const std::vector<QPoint>& points) {
        QTest::mousePress(form->DipAzimuthDial, Qt::LeftButton, {}, points.front());
        for (const QPoint& point : points) {
            QTest::mouseMove(form->DipAzimuthDial, point);
        }
        QTest::mouseRelease(form->DipAzimuthDial, Qt::LeftButton, {}, points.back());
        Settle();
    }

    // The pixel of the dial at `fraction` of its radius towards `azimuth` (clockwise from
    // the top); at whole multiples of 45 degrees its direction from the centre is exact.
    QPoint DialPoint(double azimuth, double fraction = 0.8) const {
        const QRect r = form->DipAzimuthDial->rect();
        const double radius = fraction * r.width() / 2.0;
        const double a = azimuth * std::numbers::pi / 180.0;
        return QPointF(r.width() / 2.0 + radius * std::sin(a),
                       r.height() / 2.0 - radius * std::cos(a))
            .toPoint();
    }
};

TEST_F(AzimuthControlTest, StartsEastAndIsNamedForScreenReaders) {
    ExpectShown(90);
    EXPECT_EQ(form->DipAzimuthDial->accessibleName(), QStringLiteral("Dip azimuth"));
    EXPECT_EQ(form->DipAzimuthLabel->buddy(), form->DipAzimuthDial);
    EXPECT_TRUE(form->DipAzimuthDial->isEnabled());
}

struct KeyCase {
    const char* name;
    int start;
    Qt::Key key;
    int presses;
    int expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class AzimuthKeys : public AzimuthControlTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AzimuthKeys, TurnTheBedAndWrapAtNorth) {
    const KeyCase& c = GetParam();
    form->DipAzimuthDial->setFocus();
    // The start as a user sets it: the dial's value changed from outside the scene.
    form->DipAzimuthDial->setValue(c.start);
    Settle();
    ASSERT_EQ(SettingAzimuth(), c.start);
    for (int i = 0; i < c.presses; ++i) {
        QTest::keyClick(form->DipAzimuthDial, c.key);
    }
    Settle();
    ExpectShown(c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AzimuthKeys,
    ::testing::Values(KeyCase{"RightOneClockwise", 90, Qt::Key_Right, 1, 91},
                      KeyCase{"UpOneClockwise", 120, Qt::Key_Up, 1, 121},
                      KeyCase{"LeftOneBack", 90, Qt::Key_Left, 1, 89},
                      KeyCase{"DownOneBack", 270, Qt::Key_Down, 3, 267},
                      KeyCase{"PageUpFifteen", 90, Qt::Key_PageUp, 2, 120},
                      KeyCase{"PageDownFifteen", 270, Qt::Key_PageDown, 1, 255},
                      KeyCase{"RightWrapsPastNorth", 359, Qt::Key_Right, 1, 0},
                      KeyCase{"LeftWrapsPastNorth", 0, Qt::Key_Left, 1, 359},
                      KeyCase{"PageUpWrapsPastNorth", 350, Qt::Key_PageUp, 1, 5},
                      KeyCase{"PageDownWrapsPastNorth", 10, Qt::Key_PageDown, 1, 355},
                      KeyCase{"TwentyFourPagesAreATurn", 37, Qt::Key_PageDown, 24, 37},
                      KeyCase{"ThroughEast", 88, Qt::Key_Right, 4, 92},
                      KeyCase{"ThroughWest", 272, Qt::Key_Left, 4, 268}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(AzimuthControlTest, DragTurnsTowardsThePointerWithThePictureFollowing) {
    int steps = 0;
    QObject::connect(form, &TForm1::DiagramChanged, form, [&steps] { ++steps; });
    // Pressed at the top, dragged round through east and south to the west.
    QTest::mousePress(form->DipAzimuthDial, Qt::LeftButton, {}, DialPoint(0));
    Settle();
    EXPECT_EQ(SettingAzimuth(), 0);
    for (const int azimuth : {45, 90, 135, 180, 225}) {
        QTest::mouseMove(form->DipAzimuthDial, DialPoint(azimuth));
        Settle();
        // Still held: the setting and the picture follow the drag at once.
        EXPECT_EQ(SettingAzimuth(), azimuth);
        EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0) << azimuth;
    }
    QTest::mouseRelease(form->DipAzimuthDial, Qt::LeftButton, {}, DialPoint(270));
    Settle();
    ExpectShown(270);
    EXPECT_GE(steps, 6);
    // Past north the other way, and the centre gives no direction.
    Drag({DialPoint(45), DialPoint(315), DialPoint(0, 0.0)});
    ExpectShown(315);
}

TEST_F(AzimuthControlTest, DirectionGroupSetsEastAndWestWhileTheSliderSetsTheDip) {
    form->RadioGroup2->ClickItem(1);
    Settle();
    form->RadioGroup1->ClickItem(0);
    Settle();
    ExpectShown(270);
    form->RadioGroup1->ClickItem(1);
    Settle();
    ExpectShown(90);
    // Turned past south the group shows the side the bed now leans to.
    Drag({DialPoint(225)});
    ExpectShown(225);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    // While the slider sets the slope the group turns the ground, not the bed.
    form->RadioGroup2->ClickItem(0);
    Settle();
    form->RadioGroup1->ClickItem(1);
    Settle();
    ExpectShown(225);
    EXPECT_EQ(State().SlopeDirection, Direction::East);
}

TEST_F(AzimuthControlTest, TabAndItsLetterReachIt) {
    // Tab from the direction group's choice reaches the dial, and the next Tab the slider.
    QWidget* const choice = form->RadioGroup1->findChildren<QAbstractButton*>().at(1);
    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->DipAzimuthDial);
    QTest::keyClick(form->DipAzimuthDial, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->TrackBar1);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->DipAzimuthDial);
}

TEST_F(AzimuthControlTest, ProblemLocksItAndTheEndGivesItsAzimuthBack) {
    Drag({DialPoint(135)});
    ExpectShown(135);
    form->Practice1->trigger();
    Settle();
    ASSERT_TRUE(form->ShownProblem().has_value());
    const int problemAzimuth = DipAzimuthOf(form->ShownProblem()->Settings);
    EXPECT_FALSE(form->DipAzimuthDial->isEnabled());
    EXPECT_FALSE(form->DipAzimuthLabel->isEnabled());
    EXPECT_EQ(form->DipAzimuthDial->Azimuth(), problemAzimuth);
    // A locked dial takes no key and no press.
    QTest::keyClick(form->DipAzimuthDial, Qt::Key_PageUp);
    QTest::mouseClick(form->DipAzimuthDial, Qt::LeftButton, {}, DialPoint(10));
    Settle();
    EXPECT_EQ(SettingAzimuth(), problemAzimuth);
    form->Practice()->close();
    Settle();
    EXPECT_TRUE(form->DipAzimuthDial->isEnabled());
    ExpectShown(135);
}

}  // namespace
}  // namespace korvalen::testing

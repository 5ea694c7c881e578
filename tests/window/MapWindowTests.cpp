// The map panel: Ctrl+M opens and closes it; it shows the pixels korvalen-render --map draws for
// the same setting and follows every step; a problem closes it and the end of the problems gives
// it back; a problem read from a map shows its givens on it, the pixels korvalen-problem-map
// paints for the page's tests.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "SettingSteps.h"
#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "model/GroundMap.h"
#include "support/RenderProcess.h"
#include "ui/AzimuthDial.h"
#include "ui/MapWindow.h"
#include "ui/PracticeWindow.h"

namespace korvalen::testing {
namespace {

using enum Direction;

class MapWindowTest : public SettingWindowTest {
  protected:
    MapWindow& Map() { return *windows->Map; }

    void PressCtrlM() {
        QTest::keyClick(form, Qt::Key_M, Qt::ControlModifier);
        Settle();
    }

    // The map korvalen-render draws for a setting given as its options.
    QImage RenderedMap(const QStringList& setting) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("map.png"));
        const QString size =
            QStringLiteral("%1x%2").arg(Map().Picture().width()).arg(Map().Picture().height());
        const RenderResult result =
            Render(setting +
                   QStringList{QStringLiteral("--map"), file, QStringLiteral("--map-size"), size});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(MapWindowTest, ShowsTheRenderersMapAndFollowsEveryStep) {
    PressCtrlM();
    ASSERT_TRUE(Map().isVisible());
    SetThroughControls(20, East, 40, East);
    EXPECT_EQ(DifferingPixels(Map().Picture().convertToFormat(QImage::Format_RGB32),
                              RenderedMap({"--slope", "20", "--dip", "40"})),
              0);
    // The azimuth turned: the map follows.
    form->DipAzimuthDial->setValue(120);
    Settle();
    EXPECT_EQ(DifferingPixels(Map().Picture().convertToFormat(QImage::Format_RGB32),
                              RenderedMap({"--slope", "20", "--dip", "40", "--dip-dir", "120"})),
              0);
    EXPECT_TRUE(Map().ValuesLabel->text().startsWith(QStringLiteral("h = ")));
    EXPECT_EQ(Map().MapView->accessibleDescription(), Map().ValuesLabel->text());
    // A dip step repaints a window of the map: the panel shows the whole map as it now stands.
    SetThroughControls(20, East, 55, East);
    QImage shown = Map().MapView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.0);
    EXPECT_EQ(DifferingPixels(shown, Map().Picture().convertToFormat(QImage::Format_RGB32)), 0);
    PressCtrlM();
    EXPECT_FALSE(Map().isVisible());
}

TEST_F(MapWindowTest, AProblemPutsTheMapAwayAndItsEndGivesItBack) {
    PressCtrlM();
    form->Practice1->trigger();
    Settle();
    ASSERT_TRUE(form->ShownProblem().has_value());
    EXPECT_FALSE(Map().isVisible());
    EXPECT_FALSE(form->Map1->isEnabled());
    PressCtrlM();
    EXPECT_FALSE(Map().isVisible());
    form->Practice()->close();
    Settle();
    EXPECT_TRUE(Map().isVisible());
    EXPECT_TRUE(form->Map1->isEnabled());
}

// A problem read from a map keeps the map at hand, its front edge carrying the problem's givens
// ("?" for the one asked) instead of the map's own values, in the picture and in words.
TEST_F(MapWindowTest, AMapProblemShowsItsGivensOnTheMap) {
    PressCtrlM();
    teaching::Problem p;
    p.Settings = {20, West, 45, East, 50};
    p.Find = teaching::ProblemKind::ThicknessFromMap;
    p.Given = 119.09;
    p.AlsoGiven = 80.33;
    form->ShowProblem(p);
    Settle();
    EXPECT_TRUE(Map().isVisible());
    EXPECT_TRUE(form->Map1->isEnabled());
    EXPECT_TRUE(Map().ValuesLabel->text().contains(QStringLiteral("h = 119.09")));
    EXPECT_TRUE(Map().ValuesLabel->text().contains(QString::fromUtf8("Δz = 80.33")));
    const QImage withGivens = Map().Picture();

    p.Find = teaching::ProblemKind::MapWidth;
    form->ShowProblem(p);
    Settle();
    EXPECT_TRUE(Map().ValuesLabel->text().contains(QStringLiteral("h = ?")));
    EXPECT_FALSE(Map().ValuesLabel->text().contains(QString::fromUtf8("Δz")));
    // Only the front edge's texts differ between the two.
    EXPECT_GT(DifferingPixels(withGivens, Map().Picture()), 0);

    p.Find = teaching::ProblemKind::OutcropWidth;
    form->ShowProblem(p);
    Settle();
    EXPECT_FALSE(Map().isVisible());
    EXPECT_FALSE(form->Map1->isEnabled());
}

// The map of a round's problem read from a map, as practice shows it, is the one the page's
// tests take for the desktop's: korvalen-problem-map's for the same seed and kind.
TEST_F(MapWindowTest, APracticeMapProblemsMapIsTheProblemMapToolsPicture) {
    PressCtrlM();
    form->Practice1->trigger();
    Settle();
    PracticeWindow& practice = *form->Practice();
    practice.FindBox->setCurrentIndex(
        practice.FindBox->findData(static_cast<int>(teaching::ProblemKind::ThicknessFromMap)));
    practice.SeedBox->setValue(4711);
    Settle();
    ASSERT_TRUE(Map().isVisible());
    const QImage shown = Map().Picture().convertToFormat(QImage::Format_RGB32);
    const RenderResult painted =
        RunProgram(QStringLiteral(KORVALEN_PROBLEM_MAP_PATH),
                   {QString::number(shown.width()), QString::number(shown.height()),
                    QString::number(model::MapTextMagnification(Map().devicePixelRatioF())),
                    QStringLiteral("4711"), QStringLiteral("map-thickness")});
    ASSERT_EQ(painted.exitCode, 0) << painted.err.toStdString();
    QImage tool;
    ASSERT_TRUE(tool.loadFromData(painted.out, "PPM"));
    EXPECT_EQ(DifferingPixels(shown, tool.convertToFormat(QImage::Format_RGB32)), 0);
    // The header's comment: the givens in words, as the window writes them.
    const QList<QByteArray> header = painted.out.split('\n');
    ASSERT_GT(header.size(), 1);
    EXPECT_EQ(QString::fromUtf8(header[1].mid(2)), Map().ValuesLabel->text());
    EXPECT_TRUE(Map().ValuesLabel->text().startsWith(QStringLiteral("h = ")));
}

}  // namespace
}  // namespace korvalen::testing

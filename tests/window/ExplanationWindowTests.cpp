#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QValueAxis>
#include <algorithm>

#include "SettingSteps.h"
#include "geometry/DipAzimuth.h"
#include "geometry/Direction.h"
#include "teaching/WidthPlot.h"
#include "ui/AzimuthDial.h"
#include "ui/ExplanationWindow.h"
#include "ui/GroundDialog.h"
#include "ui/WidthPlotView.h"

namespace korvalen::testing {
namespace {

using enum Direction;

// The number at the end of the main window's outcrop-width line.
QString MainWindowWidth(const TForm1& form) {
    // Takes the text after the last space, so "Width of Outcrop : 50.00" gives "50.00". A unit
    // added after the number would be returned in its place.
    return form.Label2->text().section(QLatin1Char(' '), -1);
}

// Puts the dip on x and the width on y and keeps the order, so a list can be compared directly
// with what a chart series returns from points().
QList<QPointF> Points(const std::vector<teaching::PlotPoint>& points) {
    QList<QPointF> list;
    for (const teaching::PlotPoint& p : points) {
        list.append(QPointF(p.Dip, p.Width));
    }
    return list;
}

class ExplanationWindowTest : public SettingWindowTest {
  protected:
    // Goes through the real shortcut, not show(), so every test that calls this also depends on
    // Ctrl+E working. The reference stays usable after the window is closed, as the last test
    // relies on.
    ExplanationWindow& OpenWithCtrlE() {
        QTest::keyClick(form, Qt::Key_E, Qt::ControlModifier);
        Settle();
        return *windows->Explanation;
    }
};

TEST_F(ExplanationWindowTest, ExplainFollowsTheFourMenuCommandsAndOpensWithCtrlE) {
    const QList<QAction*> actions = form->menuBar()->actions();
    // Stops the test here if the menu is too short, because the lines below index into the list.
    ASSERT_GE(actions.size(), 5);
    // The menu texts as shown, without their mnemonic marks.
    const auto shown = [](const QAction* action) { return QString(action->text()).remove('&'); };
    EXPECT_EQ(shown(actions[0]), QStringLiteral("Save as BMP"));
    EXPECT_EQ(shown(actions[1]), QStringLiteral("Terms Explained"));
    EXPECT_EQ(shown(actions[2]), QStringLiteral("About"));
    EXPECT_EQ(shown(actions[3]), QStringLiteral("Exit"));
    EXPECT_TRUE(actions.contains(form->Explain1));
    EXPECT_EQ(shown(form->Explain1), QStringLiteral("Explain"));
    EXPECT_EQ(form->Explain1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

    // The window object exists from the start and is merely hidden; Ctrl+E shows it.
    ASSERT_NE(windows->Explanation, nullptr);
    EXPECT_FALSE(windows->Explanation->isVisible());
    ExplanationWindow& window = OpenWithCtrlE();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Explanation"));
    // The start-up setting: level ground, a vertical bed 50 thick.
    EXPECT_EQ(window.RelationLabel->text(), QString::fromUtf8("Level ground: t = w · sin δ"));
    // sin 90° is 1, so the width equals the thickness and the pixel construction has no difference
    // to report.
    EXPECT_EQ(window.WidthLabel->text(), QString::fromUtf8("w = t / sin δ = 50 / sin 90° = 50.00"));
    EXPECT_EQ(window.MeasuredLabel->text(),
              QStringLiteral("Measured on the diagram: 50.00 (whole-pixel construction: +0.00)"));
    EXPECT_EQ(window.VerticalLabel->text(),
              QStringLiteral("Vertical thickness: none (the bed is vertical)"));

    // The main window stays usable while it is open.
    form->TrackBar1->DragTo(10);
    Settle();
    // The slider sets the ground slope at start-up, so a drag to 10 must land in SlopeAngle and
    // not in the dip.
    EXPECT_EQ(State().SlopeAngle, 10);
}

TEST_F(ExplanationWindowTest, FollowsEverySliderStepWithTheMainWindowsNumbers) {
    ExplanationWindow& window = OpenWithCtrlE();
    SetThroughControls(20, East, 45, East);
    EXPECT_EQ(window.Shown().Settings, (teaching::Setting{20, East, 45, East, 50}));
    EXPECT_EQ(window.RelationLabel->text(),
              QString::fromUtf8("Same direction: t = w · sin(δ − α)"));
    EXPECT_EQ(window.WidthLabel->text(),
              QString::fromUtf8("w = t / sin(δ − α) = 50 / sin(45° − 20°) = 118.31"));
    EXPECT_EQ(MainWindowWidth(*form), QStringLiteral("117.05"));
    EXPECT_EQ(window.MeasuredLabel->text(),
              QString::fromUtf8("Measured on the diagram: 117.05 (whole-pixel construction: "
                                "−1.26)"));

    // One step of the dip slider with the arrow key.
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, Qt::Key_Down);
    Settle();
    ASSERT_EQ(State().DipAngle, 46);
    EXPECT_EQ(window.Shown().Settings.Dip, 46);
    EXPECT_EQ(window.Shown().MeasuredWidth, State().OutcropWidth);
    EXPECT_TRUE(window.MeasuredLabel->text().contains(MainWindowWidth(*form)));
    EXPECT_EQ(window.Plot->CurrentSeries()->points(),
              QList<QPointF>{QPointF(46.0, State().OutcropWidth)});
}

TEST_F(ExplanationWindowTest, FollowsADirectionClickAndATypedValue) {
    ExplanationWindow& window = OpenWithCtrlE();
    SetThroughControls(20, East, 45, East);
    form->RadioGroup1->ClickItem(0);  // the dip now points left, against the slope
    Settle();
    EXPECT_EQ(window.Shown().Relation, teaching::RelationKind::Opposite);
    EXPECT_EQ(window.WidthLabel->text(),
              QString::fromUtf8("w = t / sin(δ + α) = 50 / sin(45° + 20°) = 55.17"));

    TypeOutcropWidth(QStringLiteral("120"));
    EXPECT_EQ(window.Shown().Settings.Thickness, 109);
    EXPECT_EQ(window.Shown().MeasuredWidth, State().OutcropWidth);
    EXPECT_TRUE(window.SettingsLabel->text().contains(QStringLiteral("True thickness t = 109")));
}

TEST_F(ExplanationWindowTest, PlotSeriesHoldTheCoresPoints) {
    ExplanationWindow& window = OpenWithCtrlE();
    SetThroughControls(30, West, 60, West);
    const teaching::WidthPlot expected =
        teaching::PlotWidthAgainstDip({30, West, 60, West, 50}, {800, 640});
    const WidthPlotView& plot = *window.Plot;

    ASSERT_EQ(expected.Curve.size(), 2u);
    EXPECT_EQ(plot.CurveSeries()[0]->points(), Points(expected.Curve[0]));
    EXPECT_EQ(plot.CurveSeries()[1]->points(), Points(expected.Curve[1]));
    EXPECT_EQ(plot.MeasuredSeries()->points(), Points(expected.Measured));
    EXPECT_EQ(plot.MeasuredCutSeries()->points(), Points(expected.MeasuredCut));
    EXPECT_FALSE(expected.MeasuredCut.empty());
    EXPECT_EQ(plot.MeasuredSeries()->count() + plot.MeasuredCutSeries()->count(), 91);
    EXPECT_EQ(plot.CurrentSeries()->points(), QList<QPointF>{QPointF(60.0, State().OutcropWidth)});
    EXPECT_EQ(plot.CurrentLine()->points(),
              (QList<QPointF>{QPointF(60.0, 0.0), QPointF(60.0, expected.WidthLimit)}));
    EXPECT_EQ(plot.DipAxis()->min(), 0.0);
    EXPECT_EQ(plot.DipAxis()->max(), 90.0);
    EXPECT_EQ(plot.WidthAxis()->max(), expected.WidthLimit);

    // Opposite ways the curve has one branch; the second series empties.
    form->RadioGroup1->ClickItem(1);
    Settle();
    EXPECT_EQ(plot.CurveSeries()[1]->count(), 0);
    EXPECT_EQ(plot.CurveSeries()[0]->count(), 361);
}

// Across the azimuth the plot shows the width along the front edge for every azimuth, the
// diagram's measurements every five degrees and the setting's azimuth; the texts of a turned
// strike say its attitude and apparent dips.
TEST_F(ExplanationWindowTest, PlotsAgainstTheAzimuthOfATurnedStrike) {
    ExplanationWindow& window = OpenWithCtrlE();
    SetThroughControls(20, East, 40, East);
    form->DipAzimuthDial->setValue(120);
    Settle();
    window.AzimuthPlotBox->setChecked(true);
    Settle();
    const DiagramSettings turned = WithDipAzimuth({20, East, 40, East, 50}, 120);
    const teaching::WidthPlot expected = teaching::PlotWidthAgainstAzimuthOf(turned, {800, 640});
    const WidthPlotView& plot = *window.Plot;
    EXPECT_EQ(plot.DipAxis()->max(), 360.0);
    ASSERT_FALSE(expected.Curve.empty());
    ASSERT_LE(expected.Curve.size(), WidthPlotView::kBranches);
    for (std::size_t i = 0; i < expected.Curve.size(); ++i) {
        EXPECT_EQ(plot.CurveSeries()[i]->points(), Points(expected.Curve[i])) << i;
    }
    EXPECT_EQ(plot.MeasuredSeries()->count() + plot.MeasuredCutSeries()->count(), 72);
    EXPECT_EQ(plot.CurrentSeries()->points(), QList<QPointF>{QPointF(120.0, State().OutcropWidth)});
    EXPECT_TRUE(window.SettingsLabel->text().contains(QStringLiteral("40/120")));
    EXPECT_TRUE(window.SettingsLabel->text().contains(QStringLiteral("030/40")));
    EXPECT_TRUE(window.ObliqueLabel->isVisibleTo(&window));
    EXPECT_TRUE(window.ObliqueLabel->text().contains(QStringLiteral("36.0\u00B0")));

    window.AzimuthPlotBox->setChecked(false);
    Settle();
    EXPECT_EQ(plot.DipAxis()->max(), 90.0);
}

// A width far larger, then far smaller, than the one before: the width axis keeps a few ticks
// at every step (with the old interval over the new range it would lay out millions).
TEST_F(ExplanationWindowTest, WidthAxisKeepsFewTicksAcrossFarApartWidths) {
    ExplanationWindow& window = OpenWithCtrlE();
    SetThroughControls(20, East, 45, East);
    for (const char* width : {"100", "50000000", "2", "100"}) {
        TypeOutcropWidth(QString::fromLatin1(width));
        const QValueAxis& axis = *window.Plot->WidthAxis();
        EXPECT_GT(axis.tickInterval(), 0.0) << width;
        EXPECT_LE(axis.max() / axis.tickInterval(), 12.0) << width;
    }
}

// The labels the width axis shows, as numbers, read from the chart's own items.
QList<double> ShownWidthLabels(WidthPlotView& plot) {
    const QValueAxis& axis = *plot.WidthAxis();
    QList<double> labels;
    for (const QGraphicsItem* item : plot.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || text->font() != axis.labelsFont()) {
            continue;
        }
        // The width axis' labels stand left of the plot area, one above another.
        if (text->mapToScene(text->boundingRect()).boundingRect().right() >
            plot.chart()->plotArea().left()) {
            continue;
        }
        bool number = false;
        const double value = text->toPlainText().toDouble(&number);
        if (number) {
            labels << value;
        }
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

// Every tick of the width axis has its label, in a plot of any size: the axis leaves out a
// label that would touch its neighbour, and once showed 0, 200, 300, 500.
TEST(WidthPlotAxis, LabelsEveryTickAtEverySize) {
    const teaching::WidthPlot data =
        teaching::PlotWidthAgainstDip({20, East, 35, East, 50}, {800, 640});
    for (const QSize size :
         {QSize(300, 200), QSize(300, 240), QSize(420, 300), QSize(600, 420), QSize(700, 900)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        WidthPlotView plot;
        plot.resize(size);
        plot.ShowPlot(data);
        plot.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
        QApplication::processEvents();
        const QValueAxis& axis = *plot.WidthAxis();
        QList<double> ticks;
        for (double tick = 0.0; tick <= axis.max() + 1e-9; tick += axis.tickInterval()) {
            ticks << tick;
        }
        EXPECT_GE(ticks.size(), 3);
        EXPECT_EQ(ShownWidthLabels(plot), ticks);
    }
}

TEST_F(ExplanationWindowTest, TextsAreSelectableNamedAndCopied) {
    ExplanationWindow& window = OpenWithCtrlE();
    SetThroughControls(45, East, 45, East);
    EXPECT_TRUE(window.SpecialCasesLabel->isVisible());
    EXPECT_TRUE(window.SpecialCasesLabel->text().startsWith(
        QStringLiteral("The bed is parallel to the ground surface")));
    EXPECT_TRUE(window.WidthLabel->text().endsWith(QStringLiteral("no finite width")));

    for (QLabel* label :
         {window.SettingsLabel, window.RelationLabel, window.WidthLabel, window.MeasuredLabel,
          window.VerticalLabel, window.MapWidthLabel, window.SpecialCasesLabel}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->textInteractionFlags(),
                  Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        EXPECT_FALSE(label->accessibleName().isEmpty());
        EXPECT_TRUE(label->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_FALSE(window.Plot->accessibleName().isEmpty());
    EXPECT_FALSE(window.CopyButton->accessibleName().isEmpty());

    window.CopyButton->click();
    EXPECT_EQ(QApplication::clipboard()->text(), window.AllText());
    EXPECT_TRUE(window.AllText().contains(window.MapWidthLabel->text()));
}

TEST_F(ExplanationWindowTest, NamesTheRuleOfVsCaseOfTheValleyTheGroundDialogSets) {
    ExplanationWindow& window = OpenWithCtrlE();
    SetThroughControls(0, East, 10, East);
    EXPECT_FALSE(window.RuleOfVsLabel->isVisibleTo(&window));
    form->Ground1->trigger();
    Settle();
    GroundDialog& dialog = *form->Ground();
    dialog.SideSlopeBox->setValue(20);
    dialog.GradientBox->setValue(10);
    dialog.FallsBox->setCurrentIndex(1);
    dialog.ValleyBox->setChecked(true);
    Settle();
    ASSERT_TRUE(State().Valley.has_value());
    // The bed dips east, across a valley falling south: its apparent dip along the floor is 0,
    // across it gentler than the sides.
    EXPECT_TRUE(window.RuleOfVsLabel->isVisibleTo(&window));
    EXPECT_TRUE(window.RuleOfVsLabel->text().startsWith(
        QStringLiteral("Rule of Vs: the bed dips downstream more gently than the floor falls")));
    EXPECT_TRUE(window.RelationLabel->text().contains(QStringLiteral("no single value")));
    EXPECT_FALSE(window.WidthLabel->isVisibleTo(&window));
    EXPECT_FALSE(window.MapWidthLabel->isVisibleTo(&window));
    EXPECT_TRUE(window.AllText().contains(window.RuleOfVsLabel->text()));
    EXPECT_TRUE(window.SettingsLabel->text().startsWith(QStringLiteral("Ground: a valley")));

    dialog.ValleyBox->setChecked(false);
    Settle();
    EXPECT_FALSE(window.RuleOfVsLabel->isVisibleTo(&window));
    EXPECT_TRUE(window.WidthLabel->isVisibleTo(&window));
    EXPECT_TRUE(window.SettingsLabel->text().startsWith(QStringLiteral("Ground slope")));
}

TEST_F(ExplanationWindowTest, HiddenWindowCatchesUpWhenShownAgain) {
    ExplanationWindow& window = OpenWithCtrlE();
    window.close();
    SetThroughControls(0, East, 30, West);
    EXPECT_NE(window.Shown().Settings.Dip, 30);
    form->Explain1->trigger();
    Settle();
    EXPECT_EQ(window.Shown().Settings, (teaching::Setting{0, East, 30, West, 50}));
    EXPECT_EQ(window.WidthLabel->text(),
              QString::fromUtf8("w = t / sin δ = 50 / sin 30° = 100.00"));
}

}  // namespace
}  // namespace korvalen::testing

// The explanation and practice panels beside the drawing: with a panel open the window still
// fits the screen, the whole block shows, every text of the panel shows whole, practice never
// covers the bed, and the side a panel is docked to is kept for the next start.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <optional>
#include <string>

#include "DisplayFixture.h"
#include "files/SurfaceImage.h"
#include "geometry/Direction.h"
#include "ui/DrawingSize.h"
#include "ui/ExplanationWindow.h"
#include "ui/PanelDock.h"
#include "ui/PracticeWindow.h"
#include "ui/ProgramSettings.h"
#include "ui/Translations.h"
#include "ui/WidthPlotView.h"

namespace korvalen::testing {
namespace {

using enum Direction;

class PanelTest : public DisplayTest {
  protected:
    void SetUp() override {
        // Every test starts with the panels on their first side.
        ProgramSettings().Clear();
        DisplayTest::SetUp();
    }

    void TearDown() override {
        DisplayTest::TearDown();
        ProgramSettings().Clear();
    }

    QRect Screen() const { return form->screen()->availableGeometry(); }

    static QRect OnScreen(const QWidget& widget) {
        return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
    }

    // The window inside the screen, its title bar too, and the whole drawing in the image
    // control, reduced where need be but never below half its size.
    void ExpectWindowAndDrawingFit() {
        EXPECT_TRUE(Screen().contains(form->frameGeometry()))
            << "window frame at " << form->frameGeometry().x() << "," << form->frameGeometry().y()
            << " " << form->frameGeometry().width() << "x" << form->frameGeometry().height();
        const QSize drawing = SurfaceImage(form->Surface()).size();
        EXPECT_GE(drawing.width(), MinimumDrawingSize(form->State()).width());
        EXPECT_GE(drawing.height(), MinimumDrawingSize(form->State()).height());
        const double scale = form->Image1->ViewScale();
        EXPECT_GE(scale, 0.5);
        EXPECT_LE(drawing.width() * scale, form->Image1->width() + 1e-9);
        EXPECT_LE(drawing.height() * scale, form->Image1->height() + 1e-9);
    }

    // A widget of a panel shows whole once the panel is scrolled to it (not at all where the
    // panel has room for everything), with at least the size it needs for its text, and
    // nothing of it needs scrolling sideways.
    static void ExpectShownWhole(const PanelDock& panel, QWidget& widget) {
        SCOPED_TRACE(widget.objectName().toStdString());
        ASSERT_TRUE(widget.isVisible());
        EXPECT_EQ(panel.Scroller()->horizontalScrollBar()->maximum(), 0);
        // Scrolled so that the widget's bottom, or its top where it is taller than the view,
        // is in view.
        QScrollBar& bar = *panel.Scroller()->verticalScrollBar();
        const int top = widget.mapTo(panel.Content(), QPoint(0, 0)).y();
        const int viewHeight = panel.Scroller()->viewport()->height();
        bar.setValue(std::min(top, top + widget.height() - viewHeight));
        const QWidget* view = panel.Scroller()->viewport();
        EXPECT_TRUE(OnScreen(*view).contains(OnScreen(widget)))
            << "at " << widget.mapTo(view, QPoint(0, 0)).x() << ","
            << widget.mapTo(view, QPoint(0, 0)).y() << " " << widget.width() << "x"
            << widget.height() << " of " << view->width() << "x" << view->height()
            << " content least " << panel.Content()->minimumSizeHint().width();
        const QSize least = widget.minimumSizeHint();
        EXPECT_GE(widget.width(), least.width());
        if (widget.hasHeightForWidth()) {
            EXPECT_GE(widget.height(), widget.heightForWidth(widget.width()));
        } else {
            EXPECT_GE(widget.height(), least.height());
        }
    }

    ExplanationWindow& OpenExplanation() {
        form->showMaximized();
        Settle();
        form->Explain1->trigger();
        Settle();
        QTest::qWait(50);
        Settle();
        return *qobject_cast<ExplanationWindow*>(form->ExplanationPanel->Content());
    }
};

struct Shown {
    std::string name;
    teaching::Setting setting;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.name;
}

class ExplanationPanel : public PanelTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(ExplanationPanel, FitsBesideTheWholeDrawingWithEveryTextWhole) {
    ExplanationWindow& explanation = OpenExplanation();
    form->ShowSetting(GetParam().setting, SliderTarget::Slope);
    Settle();
    QTest::qWait(50);
    Settle();
    PanelDock& panel = *form->ExplanationPanel;
    ASSERT_TRUE(panel.isVisible());
    EXPECT_FALSE(panel.isFloating());
    EXPECT_EQ(form->dockWidgetArea(&panel), Qt::RightDockWidgetArea);
    ExpectWindowAndDrawingFit();
    EXPECT_FALSE(OnScreen(panel).intersects(OnScreen(*form->Image1)));
    EXPECT_TRUE(Screen().contains(OnScreen(panel)));

    EXPECT_GE(explanation.font().pixelSize(), 14);
    EXPECT_EQ(explanation.Shown().Settings, GetParam().setting);
    for (QWidget* text : {static_cast<QWidget*>(explanation.SettingsLabel),
                          static_cast<QWidget*>(explanation.RelationLabel),
                          static_cast<QWidget*>(explanation.WidthLabel),
                          static_cast<QWidget*>(explanation.MeasuredLabel),
                          static_cast<QWidget*>(explanation.VerticalLabel),
                          static_cast<QWidget*>(explanation.MapWidthLabel),
                          static_cast<QWidget*>(explanation.CopyButton),
                          static_cast<QWidget*>(explanation.PlotBox)}) {
        ExpectShownWhole(panel, *text);
    }
    if (!explanation.SpecialCasesLabel->text().isEmpty()) {
        ExpectShownWhole(panel, *explanation.SpecialCasesLabel);
    }
    // The plot shows whole, scrolled to, and can be put away.
    ASSERT_NE(explanation.Plot, nullptr);
    ExpectShownWhole(panel, *explanation.Plot);
    explanation.PlotBox->setFocus();
    QTest::keyClick(explanation.PlotBox, Qt::Key_Space);
    EXPECT_FALSE(explanation.Plot->isVisible());
    EXPECT_FALSE(explanation.PlotBox->accessibleName().isEmpty());
    QTest::keyClick(explanation.PlotBox, Qt::Key_Space);
    EXPECT_TRUE(explanation.Plot->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Settings, ExplanationPanel,
                         ::testing::Values(Shown{"StartUp", {0, East, 90, East, 50}},
                                           Shown{"SlopeWithTheDip", {20, East, 35, East, 60}},
                                           Shown{"SlopeAgainstTheDip", {30, West, 60, East, 40}},
                                           Shown{"BedAlongTheGround", {25, East, 25, East, 50}},
                                           Shown{"LevelBed", {10, West, 0, East, 80}}),
                         [](const auto& param_info) { return param_info.param.name; });

// The drawing beside the explanation keeps one size whatever the panel says: a longer text
// scrolls in the panel. On the laptop that size is the full one, pixel for pixel; on the
// projector at scale 2 the drawing is shown at half size.
TEST_F(PanelTest, TheDrawingBesideTheExplanationKeepsOneSize) {
    OpenExplanation();
    std::optional<QSize> shown;
    for (const teaching::Setting& setting :
         {teaching::Setting{0, East, 90, East, 50}, teaching::Setting{10, West, 0, East, 80},
          teaching::Setting{25, East, 25, East, 50}, teaching::Setting{30, West, 60, East, 40},
          teaching::Setting{0, East, 90, East, 2147483647}}) {
        form->ShowSetting(setting, SliderTarget::Slope);
        Settle();
        QTest::qWait(20);
        Settle();
        ExpectWindowAndDrawingFit();
        if (!shown) {
            shown = form->Image1->size();
        }
        EXPECT_EQ(form->Image1->size(), *shown) << setting.Thickness;
    }
    const double expected = form->devicePixelRatioF() > 1.0 ? 0.5 : 1.0;
    EXPECT_NEAR(form->Image1->ViewScale(), expected, 0.01);
}

// A window made small by hand keeps the panel's text column: the window grows to hold it
// beside the drawing at half size, instead of squeezing the panel to a sliver.
TEST_F(PanelTest, ASmallWindowDoesNotSqueezeThePanel) {
    form->show();
    Settle();
    form->Explain1->trigger();
    Settle();
    form->resize(687, 440);
    Settle();
    QTest::qWait(50);
    Settle();
    PanelDock& panel = *form->ExplanationPanel;
    ASSERT_TRUE(panel.isVisible());
    EXPECT_GE(panel.Scroller()->viewport()->width(), panel.Content()->minimumSizeHint().width());
    EXPECT_EQ(panel.Scroller()->horizontalScrollBar()->maximum(), 0);
    ExpectWindowAndDrawingFit();
}

TEST_F(PanelTest, ExplainShowsAndHidesThePanel) {
    ExplanationWindow& explanation = OpenExplanation();
    EXPECT_TRUE(explanation.isVisible());
    QTest::keyClick(form, Qt::Key_E, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(form->ExplanationPanel->isVisible());
    EXPECT_FALSE(explanation.isVisible());
    // The drawing takes the room back.
    ExpectWindowAndDrawingFit();
    QTest::keyClick(form, Qt::Key_E, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(form->ExplanationPanel->isVisible());
    // Closing the panel hides the explanation.
    form->ExplanationPanel->close();
    Settle();
    EXPECT_FALSE(explanation.isVisible());
}

// Alt and a letter reaches one control only: the panels' controls keep clear of the menu's
// letters and of each other's.
TEST_F(PanelTest, EveryMnemonicOfTheMenuAndAPanelIsItsOwn) {
    form->showMaximized();
    Settle();
    for (QAction* open : {form->Explain1, form->Practice1}) {
        open->trigger();
        Settle();
        QStringList letters;
        const auto add = [&letters](const QString& text) {
            const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
            if (at >= 0) {
                letters << text.mid(at + 1, 1).toCaseFolded();
            }
        };
        for (const QAction* action : form->menuBar()->actions()) {
            add(action->text());
        }
        for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                add(button->text());
            }
        }
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (label->isVisible() && label->buddy() != nullptr) {
                add(label->text());
            }
        }
        EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
            << open->objectName().toStdString() << ": "
            << letters.join(QLatin1Char(' ')).toStdString();
    }
}

// The box around the bed's faces on the screen.
QRect BedOnScreen(const ImageControl& image, const DiagramState& state) {
    QRect bed;
    for (const FacePolygon* face : {&state.BedTop, &state.BedFront, &state.BedSide}) {
        for (std::size_t corner = 0; corner < 4; ++corner) {
            if ((*face)[corner] != TPoint{}) {
                const QPointF p = image.ControlPoint(QPoint((*face)[corner].X, (*face)[corner].Y));
                bed |= QRect(image.mapToGlobal(p.toPoint()), QSize(1, 1));
            }
        }
    }
    return bed;
}

class PracticePanel : public PanelTest, public ::testing::WithParamInterface<int> {};

// Problem after problem, and with its worked solution shown, the practice panel stays beside
// the drawing: it covers nothing of the block, the bed included, and keeps its place.
TEST_P(PracticePanel, NeverCoversTheBedOrTheBlock) {
    form->showMaximized();
    Settle();
    form->Practice1->trigger();
    Settle();
    PracticeWindow* practice = form->Practice();
    ASSERT_NE(practice, nullptr);
    practice->SeedBox->setValue(GetParam());
    Settle();
    QTest::qWait(50);
    Settle();
    PanelDock& panel = *form->PracticePanel;
    ASSERT_TRUE(panel.isVisible());
    const QRect placed = OnScreen(panel);
    for (int problem = 0; problem < 4; ++problem) {
        SCOPED_TRACE(problem);
        for (const bool solved : {false, true}) {
            if (solved) {
                practice->SolutionButton->click();
                Settle();
            }
            ExpectWindowAndDrawingFit();
            EXPECT_EQ(OnScreen(panel), placed);
            EXPECT_TRUE(Screen().contains(placed));
            const QRect bed = BedOnScreen(*form->Image1, form->State());
            ASSERT_FALSE(bed.isEmpty());
            EXPECT_FALSE(placed.intersects(bed));
            EXPECT_FALSE(placed.intersects(OnScreen(*form->Image1)));
            ExpectShownWhole(panel, *practice->ProblemLabel);
        }
        practice->NewProblemButton->click();
        Settle();
    }
    practice->close();
    Settle();
    EXPECT_FALSE(panel.isVisible());
}

// The heights, in device pixels, of the runs of rows of an image that hold blue ink, top to
// bottom: one run a line of text.
std::vector<int> BlueLineHeights(const QImage& image) {
    std::vector<int> heights;
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) {
            const QColor c = image.pixelColor(x, y);
            ink = c.blue() > 150 && c.red() < 120 && c.green() < 120;
        }
        if (ink) {
            ++run;
        } else if (run > 0) {
            heights.push_back(run);
            run = 0;
        }
    }
    if (run > 0) {
        heights.push_back(run);
    }
    return heights;
}

// A problem's givens on the reduced drawing of the projector at scale 2 are written again at
// least 12 logical pixels high over the drawing's own, which shown at half size would be some
// 5 pixels high; nothing else of the drawing changes, and nothing of the block is covered. At
// full size the drawing shows as it is.
TEST_P(PracticePanel, TheGivensOnTheDrawingAreReadable) {
    form->showMaximized();
    Settle();
    form->Practice1->trigger();
    Settle();
    form->Practice()->SeedBox->setValue(GetParam());
    Settle();
    QTest::qWait(50);
    Settle();
    ImageControl& image = *form->Image1;
    const QRect legend = image.LegendRect();
    if (image.ViewScale() >= 1.0) {
        EXPECT_TRUE(legend.isEmpty());
        return;
    }
    ASSERT_FALSE(legend.isEmpty());
    const double ratio = form->devicePixelRatioF();
    const QRect inDevice(legend.topLeft() * ratio, legend.size() * ratio);
    const QImage with = PaintedWhole();
    const std::vector<int> lines = BlueLineHeights(with.copy(inDevice));
    ASSERT_GE(lines.size(), 3u);
    for (const int height : lines) {
        EXPECT_GE(height / ratio, 12.0);
    }
    // Without the givens: under them only white and the drawing's own blue legend, no line of
    // the block; outside them the same pixels.
    image.SetLegend({});
    const QImage without = PaintedWhole();
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QColor c = without.pixelColor(x, y);
            if (inDevice.contains(x, y)) {
                ASSERT_FALSE(c.red() < 100 && c.green() < 100 && c.blue() < 100)
                    << "the givens cover the block at " << x << "," << y;
            } else {
                ASSERT_EQ(with.pixel(x, y), without.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// A language by its regional settings ("" for English) and its name in the test's name.
struct PanelLanguage {
    const char* locale;
    const char* name;
};

class PracticeInEveryLanguage : public PanelTest,
                                public ::testing::WithParamInterface<PanelLanguage> {
  protected:
    void TearDown() override {
        PanelTest::TearDown();
        RemoveTranslations();
        QLocale::setDefault(QLocale::c());
    }
};

// On either screen and in every language the practice panel needs no scrolling sideways,
// and the score and Close stay in view below whatever the panel scrolls.
TEST_P(PracticeInEveryLanguage, ScoreAndCloseInViewAndNoSidewaysScrolling) {
    if (*GetParam().locale != '\0') {
        windows.reset();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
        InstallTranslations(QLocale());
        windows = CreateApplicationWindows();
        form = windows->MainWindow.get();
    }
    form->showMaximized();
    Settle();
    form->Practice1->trigger();
    Settle();
    PracticeWindow& practice = *form->Practice();
    practice.SpecialBox->setChecked(true);
    practice.SeedBox->setValue(4711);
    Settle();
    QTest::qWait(50);
    Settle();
    const PanelDock& panel = *form->PracticePanel;
    for (int problem = 0; problem < 3; ++problem) {
        SCOPED_TRACE(problem);
        practice.SolutionButton->click();
        Settle();
        EXPECT_EQ(panel.Scroller()->horizontalScrollBar()->maximum(), 0)
            << "content least " << panel.Content()->minimumSizeHint().width() << " in "
            << panel.Scroller()->viewport()->width();
        for (const QWidget* shown : {static_cast<const QWidget*>(practice.ScoreLabel),
                                     static_cast<const QWidget*>(practice.CloseButton)}) {
            ASSERT_TRUE(shown->isVisible());
            EXPECT_TRUE(OnScreen(panel).contains(OnScreen(*shown)));
            EXPECT_TRUE(Screen().contains(OnScreen(*shown)))
                << "shown at " << OnScreen(*shown).x() << "," << OnScreen(*shown).y() << " "
                << OnScreen(*shown).width() << "x" << OnScreen(*shown).height() << ", window "
                << form->frameGeometry().width() << "x" << form->frameGeometry().height()
                << " on a screen of " << Screen().width() << "x" << Screen().height();
            EXPECT_GE(shown->width(), shown->minimumSizeHint().width());
        }
        practice.NewProblemButton->click();
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PracticeInEveryLanguage,
                         ::testing::Values(PanelLanguage{"", "English"},
                                           PanelLanguage{"de_DE", "German"},
                                           PanelLanguage{"es_ES", "Spanish"},
                                           PanelLanguage{"fr_FR", "French"},
                                           PanelLanguage{"pt_BR", "BrazilianPortuguese"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

INSTANTIATE_TEST_SUITE_P(Seeds, PracticePanel, ::testing::Values(1, 2, 3, 4711),
                         [](const auto& param_info) {
                             return "Seed" + std::to_string(param_info.param);
                         });

TEST_F(PanelTest, TheSideOfAPanelIsKeptForTheNextStart) {
    ExplanationWindow& first = OpenExplanation();
    ASSERT_TRUE(first.isVisible());
    EXPECT_EQ(form->dockWidgetArea(form->ExplanationPanel), Qt::RightDockWidgetArea);
    form->addDockWidget(Qt::BottomDockWidgetArea, form->ExplanationPanel);
    Settle();
    EXPECT_EQ(form->dockWidgetArea(form->ExplanationPanel), Qt::BottomDockWidgetArea);

    // A restart: new windows read the side back.
    windows.reset();
    windows = CreateApplicationWindows();
    form = windows->MainWindow.get();
    EXPECT_EQ(form->dockWidgetArea(form->ExplanationPanel), Qt::BottomDockWidgetArea);
    ExplanationWindow& again = OpenExplanation();
    ASSERT_TRUE(again.isVisible());
    ExpectWindowAndDrawingFit();
    EXPECT_FALSE(OnScreen(*form->ExplanationPanel).intersects(OnScreen(*form->Image1)));
    // It can float, and floating keeps the side it was docked to.
    form->ExplanationPanel->setFloating(true);
    Settle();
    EXPECT_EQ(form->ExplanationPanel->RememberedArea(), Qt::BottomDockWidgetArea);
}

}  // namespace
}  // namespace korvalen::testing

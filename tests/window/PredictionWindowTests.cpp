// Predict, then see, in the windows: the kind chosen in the practice window, the markers
// dragged on the drawing and moved by keys, the check scoring them with the verdict, the
// misses on the drawing and in the round's summary; the pictures those of a scene given the
// same steps.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <array>
#include <cmath>
#include <string>

#include "SettingSteps.h"
#include "files/SurfaceImage.h"
#include "geometry/ViewSide.h"
#include "scene/DiagramScene.h"
#include "sheets/InterfaceLanguage.h"
#include "teaching/Prediction.h"
#include "ui/ImageControl.h"
#include "ui/PracticeWindow.h"
#include "ui/RoundSummary.h"
#include "words/PredictionTexts.h"
#include "words/ProblemLabels.h"

namespace korvalen::testing {
namespace {

using teaching::ProblemKind;

class PredictionTest : public SettingWindowTest {
  protected:
    PracticeWindow& Open(int seed, int length) {
        form->Practice1->trigger();
        Settle();
        PracticeWindow& window = *form->Practice();
        window.LengthBox->setValue(length);
        window.FindBox->setCurrentIndex(
            window.FindBox->findData(static_cast<int>(ProblemKind::Predict)));
        window.SeedBox->setValue(seed);
        Settle();
        return window;
    }

    // Where a distance along the front edge lies on the image control.
    QPoint OnControl(double along) const {
        const teaching::EdgePoint e = teaching::FrontEdgePointAt(State(), along);
        auto x = static_cast<int>(std::lround(e.X));
        const teaching::Setting s = teaching::CurrentSetting(State());
        if (SeenFromWest(s.Slope, s.SlopeDirection)) {
            x = form->ImageWidth() - 1 - x;
        }
        return form->Image1->ControlPoint(QPoint(x, static_cast<int>(std::lround(e.Y)))).toPoint();
    }

    // A scene given the window's problem and the same markers.
    // With `tags`, checked: the misses written beside them.
    QImage SceneWith(const teaching::Problem& p, const DiagramScene::MarkerState& markers,
                     const std::array<std::string, 2>* tags = nullptr) const {
        DiagramScene scene(form->ImageWidth(), form->ImageHeight());
        scene.ShowSetting(p.Settings, form->Target());
        scene.StartPrediction(words::ProblemLabelsOf(InterfaceTextLanguage(), p).Legend);
        for (int i = 0; i < 2; ++i) {
            if (i == 1) {
                scene.SwitchMarker();
            }
            const teaching::EdgePoint e =
                teaching::FrontEdgePointAt(scene.State(), markers.Along[static_cast<size_t>(i)]);
            const auto x = static_cast<int>(std::lround(e.X));
            scene.DragMarker(scene.Surface().Mirrored() ? scene.Width() - 1 - x : x,
                             static_cast<int>(std::lround(e.Y)));
        }
        if (markers.Chosen == 0) {
            scene.SwitchMarker();
        }
        if (tags != nullptr) {
            scene.RevealPrediction((*tags)[0], (*tags)[1]);
        }
        return SurfaceImage(scene.Surface()).copy();
    }
};

TEST_F(PredictionTest, DragKeysAndCheckScoreTheCrossings) {
    PracticeWindow& window = Open(17, 1);
    const teaching::Problem p = window.Round()->Current();
    ASSERT_EQ(p.Find, ProblemKind::Predict);
    EXPECT_FALSE(window.AnswerEdit->isVisible());
    EXPECT_TRUE(window.CheckButton->isVisible());
    EXPECT_FALSE(window.CheckButton->accessibleName().isEmpty());
    EXPECT_TRUE(form->Image1->hasFocus());
    auto markers = *form->Markers();
    // The covered picture, as a scene draws it.
    EXPECT_EQ(DifferingPixels(Picture(), SceneWith(p, markers)), 0);

    // Each marker dragged onto a crossing: pressed on the edge near its start, then moved.
    const auto truth = *teaching::FrontEdgeCrossings(State());
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, OnControl(markers.Along[0]));
    QTest::mouseMove(form->Image1, OnControl(truth.Near));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, OnControl(truth.Near));
    Settle();
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, OnControl(markers.Along[1]));
    QTest::mouseMove(form->Image1, OnControl(truth.Far + 12));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, OnControl(truth.Far + 12));
    Settle();
    markers = *form->Markers();
    EXPECT_EQ(markers.Chosen, 1);
    EXPECT_NEAR(markers.Along[0], truth.Near, 1.0);
    EXPECT_NEAR(markers.Along[1], truth.Far + 12, 1.0);

    // Back by ten and two single pixels to the left along the edge as the picture shows it.
    const teaching::Setting s = teaching::CurrentSetting(State());
    const int towardsStart = SeenFromWest(s.Slope, s.SlopeDirection) ? Qt::Key_Right : Qt::Key_Left;
    QTest::keyClick(form->Image1, static_cast<Qt::Key>(towardsStart), Qt::ShiftModifier);
    QTest::keyClick(form->Image1, static_cast<Qt::Key>(towardsStart));
    QTest::keyClick(form->Image1, static_cast<Qt::Key>(towardsStart));
    Settle();
    EXPECT_EQ(form->Markers()->Along[1], markers.Along[1] - 12);
    QTest::keyClick(form->Image1, Qt::Key_Space);
    EXPECT_EQ(form->Markers()->Chosen, 0);
    markers = *form->Markers();
    EXPECT_EQ(DifferingPixels(Picture(), SceneWith(p, markers)), 0);

    // The check: right, the score, the outcrop drawn with the misses, the reason.
    QTest::mouseClick(window.CheckButton, Qt::LeftButton);
    Settle();
    const auto score = *window.Round()->Records().back().Prediction;
    EXPECT_TRUE(score.Right);
    const words::TextLanguage l = InterfaceTextLanguage();
    EXPECT_EQ(window.VerdictLabel->text(), ToQString(words::PredictionVerdictText(l, score)));
    EXPECT_EQ(window.Round()->Right(), 1);
    EXPECT_TRUE(form->Markers()->Revealed);
    EXPECT_TRUE(window.SolutionLabel->isVisible());
    EXPECT_TRUE(window.SolutionLabel->text().contains(QStringLiteral("w = ")));
    EXPECT_GT(DifferingPixels(Picture(), SceneWith(p, markers)), 500);
    const std::array<std::string, 2> tags{
        words::PredictionMissTag(l, score.NearMiss, score.NearPercent),
        words::PredictionMissTag(l, score.FarMiss, score.FarPercent)};
    EXPECT_EQ(DifferingPixels(Picture(), SceneWith(p, markers, &tags)), 0);

    // The summary keeps the misses.
    QTest::mouseClick(window.NewProblemButton, Qt::LeftButton);
    Settle();
    ASSERT_NE(window.Summary(), nullptr);
    const QString answer = window.Summary()->Table->item(0, 2)->text();
    EXPECT_TRUE(answer.contains(ToQString(words::PredictionMissesText(l, score))))
        << answer.toStdString();
    window.Summary()->close();
}

// A wrong guess counts as wrong; its misses show on the drawing.
TEST_F(PredictionTest, AGuessLeftWhereItStartedIsWrongAndShowsItsMisses) {
    PracticeWindow& window = Open(5, 0);
    const QImage before = Picture();
    window.CheckButton->click();
    Settle();
    const auto score = *window.Round()->Records().back().Prediction;
    EXPECT_FALSE(score.Right);
    EXPECT_TRUE(
        window.VerdictLabel->text().startsWith(QStringLiteral("Wrong: near crossing off by")));
    EXPECT_EQ(window.Round()->Counted(), 1);
    EXPECT_EQ(window.Round()->Right(), 0);
    EXPECT_GT(DifferingPixels(Picture(), before), 500);
    // Closing practice gives the drawing back without markers.
    window.close();
    Settle();
    EXPECT_FALSE(form->Markers().has_value());
}

}  // namespace
}  // namespace korvalen::testing

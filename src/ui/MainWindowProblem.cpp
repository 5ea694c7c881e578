// The main window while practice shows problems on it: a setting shown as if the user had
// made it, the problem's labels on the diagram, and what would give the answer away kept out
// of sight until the problems end.
#include <QAction>

#include "geometry/DiagramState.h"
#include "geometry/NumberText.h"
#include "sheets/DiagramTexts.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/ProblemFigure.h"
#include "sheets/TeachingTexts.h"
#include "ui/ExplanationWindow.h"
#include "ui/MainWindow.h"

namespace korvalen {

void TForm1::ShowSetting(const teaching::Setting& s, SliderTarget target) {
    // The setting as the user's steps would leave it, the slider on what it sets, then the
    // whole diagram drawn from it at once.
    FollowDrawingSize();
    Show(scene_.ShowSetting(s, target));
    emit DiagramChanged();
    ArrangePanel1();
}

void TForm1::ShowProblem(const teaching::Problem& p) {
    if (!problem_) {
        lengthTextBeforeProblems_ = StatusPanelText(2);
        explanationShownBeforeProblems_ = Explanation() != nullptr && Explanation()->isVisible();
        if (Explanation() != nullptr) {
            Explanation()->hide();
        }
        LockSettingControls(true);
    }
    problem_ = p;
    // The givens readable on the screen where the drawing is shown reduced.
    QStringList givens = ProblemLegend(p);
    givens << OutcropWidthTag(ProblemValueShown(p, true)) + QStringLiteral("   ") +
                  (teaching::Asks(p.Find, teaching::Quantity::TrueThickness)
                       ? AskedThicknessTag()
                       : ThicknessTag(ProblemValueShown(p, false)));
    Image1->SetLegend(givens);
    SetStatusPanelText(2, QString());
    ShowSetting(p.Settings, Target());
    LabelProblem();
}

void TForm1::EndProblems(const teaching::Setting& restored, SliderTarget target) {
    if (!problem_) {
        ShowSetting(restored, target);
        return;
    }
    problem_.reset();
    Image1->SetLegend({});
    LockSettingControls(false);
    scene_.ClearProblemLabels();
    ShowSetting(restored, target);
    SetStatusPanelText(2, lengthTextBeforeProblems_);
    if (explanationShownBeforeProblems_ && Explanation() != nullptr) {
        Explanation()->ShowWindow();
    }
}

void TForm1::LockSettingControls(bool locked) {
    for (QWidget* control : {static_cast<QWidget*>(TrackBar1), static_cast<QWidget*>(RadioGroup1),
                             static_cast<QWidget*>(RadioGroup2), static_cast<QWidget*>(Label3),
                             static_cast<QWidget*>(Label2)}) {
        control->setEnabled(!locked);
    }
    Explain1->setEnabled(!locked);
    Print1->setEnabled(!locked);
}

QString TForm1::ProblemValueCaption(bool width) const {
    return width ? OutcropWidthLabelText(ProblemValueShown(*problem_, true))
                 : ThicknessLabelText(ProblemValueShown(*problem_, false));
}

void TForm1::LabelProblem() {
    const teaching::Problem& p = *problem_;
    const bool thicknessAsked = teaching::Asks(p.Find, teaching::Quantity::TrueThickness);
    std::vector<std::string> legend;
    for (const QString& line : ProblemLegend(p)) {
        legend.push_back(line.toStdString());
    }
    // The scene keeps them on every paint of the diagram until the problems end.
    Show(scene_.ShowProblemLabels(
        OutcropWidthTag(ProblemValueShown(p, true)).toStdString(),
        (thicknessAsked ? AskedThicknessTag() : ThicknessTag(ProblemValueShown(p, false)))
            .toStdString(),
        legend));
}

}  // namespace korvalen

// The main window while practice shows problems on it: a setting shown as if the user had
// made it, the problem's labels on the diagram, and what would give the answer away kept out
// of sight until the problems end.
#include <QAction>

#include "geometry/DiagramState.h"
#include "sheets/InterfaceLanguage.h"
#include "teaching/ProblemKinds.h"
#include "teaching/ProblemKinds.h"
#include "ui/Application.h"
#include "ui/ExplanationWindow.h"
#include "ui/MainWindow.h"
#include "ui/MapWindow.h"
#include "words/ProblemLabels.h"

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
        MapWindow* map = windows_ != nullptr ? windows_->Map.get() : nullptr;
        mapShownBeforeProblems_ = map != nullptr && map->isVisible();
    }
    problem_ = p;
    // A problem read from a map shows its givens on the map (which stays as the user had it);
    // the map of any other problem would give its answer away and is put away.
    if (MapWindow* map = windows_ != nullptr ? windows_->Map.get() : nullptr) {
        const words::ProblemLabels labels = words::ProblemLabelsOf(InterfaceTextLanguage(), p);
        map->ShowGivens(labels.Map);
        Map1->setEnabled(labels.Map.has_value());
        if (!labels.Map) {
            map->hide();
        } else if (mapShownBeforeProblems_) {
            map->ShowWindow();
        }
    }
    // The givens readable on the screen where the drawing is shown reduced.
    Image1->SetLegend(ToQStringList(words::ProblemLabelsOf(InterfaceTextLanguage(), p).Givens()));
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
    markerHeld_ = false;
    Image1->setFocusPolicy(Qt::NoFocus);
    Image1->SetLegend({});
    // The setting's controls take input again with the update of the setting restored.
    scene_.ClearProblemLabels();
    ShowSetting(restored, target);
    SetStatusPanelText(2, lengthTextBeforeProblems_);
    if (explanationShownBeforeProblems_ && Explanation() != nullptr) {
        Explanation()->ShowWindow();
    }
    if (windows_ != nullptr && windows_->Map) {
        windows_->Map->ShowGivens(std::nullopt);
        if (mapShownBeforeProblems_) {
            windows_->Map->ShowWindow();
        }
    }
}

void TForm1::LockSettingControls(bool locked) {
    for (QWidget* control : {static_cast<QWidget*>(TrackBar1), static_cast<QWidget*>(RadioGroup1),
                             static_cast<QWidget*>(RadioGroup2), static_cast<QWidget*>(Label3),
                             static_cast<QWidget*>(Label2), static_cast<QWidget*>(DipAzimuthDial),
                             static_cast<QWidget*>(DipAzimuthLabel)}) {
        control->setEnabled(!locked);
    }
    Explain1->setEnabled(!locked);
    Ground1->setEnabled(!locked);
    // The map stays at hand for a problem read from a map, which shows its givens there.
    Map1->setEnabled(
        !locked ||
        (problem_ && words::ProblemLabelsOf(InterfaceTextLanguage(), *problem_).Map.has_value()));
    Print1->setEnabled(!locked);
}

QString TForm1::ProblemValueCaption(bool width) const {
    const words::TextLanguage language = InterfaceTextLanguage();
    return ToQString(width ? words::ProblemWidthLine(language, *problem_)
                           : words::ProblemThicknessLine(language, *problem_));
}

void TForm1::LabelProblem() {
    const words::ProblemLabels labels = words::ProblemLabelsOf(InterfaceTextLanguage(), *problem_);
    // A prediction: the markers instead of the labels, and the drawing takes the keys.
    const bool predict = teaching::KindRow(problem_->Find).MarkedOnDrawing;
    Image1->setFocusPolicy(predict ? Qt::StrongFocus : Qt::NoFocus);
    if (predict) {
        Show(scene_.StartPrediction(labels.Legend));
        return;
    }
    // The scene keeps them on every paint of the diagram until the problems end.
    Show(scene_.ShowProblemLabels(labels.WidthTag, labels.ThicknessTag, labels.Legend,
                                  labels.DipTag, labels.SymbolDip));
}

void TForm1::RevealPrediction(const QString& nearTag, const QString& farTag) {
    markerHeld_ = false;
    Show(scene_.RevealPrediction(nearTag.toStdString(), farTag.toStdString()));
}

bool TForm1::PredictionKey(const QKeyEvent& event) {
    const auto markers = scene_.Markers();
    if (!markers || markers->Revealed) {
        return false;
    }
    const int step = event.modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (event.key()) {
        case Qt::Key_Left:
            Show(scene_.StepMarker(-step));
            return true;
        case Qt::Key_Right:
            Show(scene_.StepMarker(step));
            return true;
        case Qt::Key_Space:
            Show(scene_.SwitchMarker());
            return true;
        default:
            return false;
    }
}

}  // namespace korvalen

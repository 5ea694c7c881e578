// Keyboard reach and the texts that screen readers give for the main window's controls.
#include <QLabel>

#include "geometry/DiagramState.h"
#include "sheets/DiagramTexts.h"
#include "sheets/TeachingTexts.h"
#include "ui/MainWindow.h"

namespace korvalen {

void TForm1::SetUpAccess() {
    // Tab runs through the two groups, the azimuth dial and the slider to the value lines, top
    // to bottom.
    setTabOrder(DipAzimuthDial, TrackBar1);
    setTabOrder(TrackBar1, Label3);
    setTabOrder(Label3, Label2);

    TrackBar1->setAccessibleName(tr("Angle"));
    RadioGroup2->setAccessibleName(tr("Set"));
    RadioGroup2->setAccessibleDescription(
        tr("What the slider sets: the ground slope or the dip of the bed"));
    RadioGroup1->setAccessibleName(tr("Direction"));
    RadioGroup1->setAccessibleDescription(
        tr("The direction of what the slider sets: to the left (west) or to the right (east)"));
    Label3->setAccessibleDescription(tr("Press Enter or Space to type the true thickness"));
    Label2->setAccessibleDescription(
        tr("Press Enter or Space to type the width of the outcrop, from which the true thickness "
           "is worked out"));
    Image1->setAccessibleName(tr("Block diagram"));
    statusPanels_.back()->setAccessibleName(tr("Length of the thickness line"));
    DescribeSlider();
    DescribeDrawing();
}

void TForm1::DescribeSlider() {
    const QString description = Target() == SliderTarget::Dip
                                    ? tr("Sets the dip of the bed, 0 to 90 degrees")
                                    : tr("Sets the ground slope, 0 to 90 degrees");
    if (TrackBar1->accessibleDescription() != description) {
        TrackBar1->setAccessibleDescription(description);
    }
}

void TForm1::DescribeDrawing() {
    // A problem's diagram is described by its question, which leaves out the answer.
    const QString summary = problem_ ? ProblemText(*problem_) : DrawingSummaryText(State());
    if (Image1->accessibleDescription() != summary) {
        Image1->setAccessibleDescription(summary);
    }
}

}  // namespace korvalen

#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "WindowFixture.h"
#include "geometry/Direction.h"
#include "ui/InputDialog.h"

namespace korvalen::testing {

// The program's windows with steps that change the setting through the main window's own
// controls, as a user would.
class SettingWindowTest : public WindowTest {
  protected:
    // Chooses what the slider sets, picks the direction and drags the slider: the slope
    // first, then the dip.
    void SetThroughControls(int slope, Direction slopeDirection, int dip, Direction dipDirection) {
        Choose(0, slopeDirection, slope);
        Choose(1, dipDirection, dip);
    }

    // Clicks the outcrop-width line, types Text into the entry dialog and presses OK.
    void TypeOutcropWidth(const QString& text) {
        WhenModal<Tinputdlg>([text](Tinputdlg* dialog) {
            dialog->Edit1->setText(text);
            dialog->OKBtn->click();
        });
        QTest::mouseClick(form->Label2, Qt::LeftButton);
        Settle();
    }

  private:
    void Choose(int target, Direction direction, int angle) {
        form->RadioGroup2->ClickItem(target);
        Settle();
        form->RadioGroup1->ClickItem(direction == Direction::West ? 0 : 1);
        Settle();
        form->TrackBar1->DragTo(angle);
        Settle();
    }
};

}  // namespace korvalen::testing

// The ground dialog: a valley chosen with its controls is drawn at once, the picture a fresh
// paint of it; a valley the block cannot show is refused with the reason and changes nothing;
// the plane again is today's picture.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "SettingSteps.h"
#include "geometry/Direction.h"
#include "ui/GroundDialog.h"

namespace korvalen::testing {
namespace {

using enum Direction;

class GroundDialogTest : public SettingWindowTest {
  protected:
    GroundDialog& Open() {
        form->Ground1->trigger();
        Settle();
        return *form->Ground();
    }
};

TEST_F(GroundDialogTest, AValleyIsDrawnAtOnceAndOneTooSteepIsRefused) {
    SetThroughControls(0, East, 40, East);
    const QImage plane = Picture();
    GroundDialog& dialog = Open();
    EXPECT_FALSE(State().Valley.has_value());
    dialog.SideSlopeBox->setValue(15);
    dialog.GradientBox->setValue(5);
    dialog.FallsBox->setCurrentIndex(1);
    dialog.ValleyBox->setChecked(true);
    Settle();
    ASSERT_TRUE(State().Valley.has_value());
    EXPECT_EQ(State().Valley->SideSlope, 15);
    EXPECT_EQ(State().Valley->FloorGradient, 5);
    EXPECT_EQ(State().Valley->Falls, ValleyFalls::South);
    EXPECT_TRUE(dialog.RefusalLabel->text().isEmpty());
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
    EXPECT_GT(DifferingPixels(Picture(), plane), 0);

    // Sides too steep for the view: refused, the valley drawn before stays.
    dialog.SideSlopeBox->setValue(60);
    Settle();
    EXPECT_FALSE(dialog.RefusalLabel->text().isEmpty());
    EXPECT_EQ(State().Valley->SideSlope, 15);

    dialog.ValleyBox->setChecked(false);
    Settle();
    EXPECT_FALSE(State().Valley.has_value());
    EXPECT_EQ(DifferingPixels(Picture(), plane), 0);
}

}  // namespace
}  // namespace korvalen::testing

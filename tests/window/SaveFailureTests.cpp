// A save that fails is reported with the system's reason and changes nothing else.
#include <QFileInfo>
#include <QMessageBox>

#include "WindowFixture.h"

namespace korvalen::testing {
namespace {

TEST_F(WindowTest, ClickOnAFullDiskReportsTheReasonAndKeepsPictureAndState) {
    // Every write to this device fails as on a full disk.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("prglogo.bmp")));
    form->TrackBar1->DragTo(25);
    Settle();
    QTest::mouseMove(form->Image1, QPoint(600, 400));  // off the bed: no labels are drawn
    const QImage before = Picture();
    const DiagramState state = State();

    QString message;
    WhenModal<QMessageBox>([&message](QMessageBox* box) {
        message = box->text();
        box->close();
    });
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(600, 400));
    Settle();
    EXPECT_EQ(message,
              QStringLiteral("Cannot write file \"prglogo.bmp\". No space left on device."));
    EXPECT_EQ(DifferingPixels(Picture(), before), 0);
    EXPECT_EQ(State().SlopeAngle, state.SlopeAngle);
    EXPECT_EQ(State().DipAngle, state.DipAngle);
    EXPECT_EQ(State().TrueThickness, state.TrueThickness);
    EXPECT_EQ(State().OutcropWidth, state.OutcropWidth);
    EXPECT_EQ(State().BedTop, state.BedTop);
    EXPECT_TRUE(QFileInfo(QStringLiteral("prglogo.bmp")).isSymLink());
}

}  // namespace
}  // namespace korvalen::testing

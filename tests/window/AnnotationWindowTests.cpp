/*
 * Checks the blue annotation that a mouse button held on the bed adds to the picture: present
 * while held, gone after the release, and kept in the bitmap the click saves. The tests send mouse
 * events to Image1, let the window settle, then count blue pixels or compare with Fresh().
 */
#include "WindowFixture.h"

namespace korvalen::testing {
namespace {

int BluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops alpha, and only exact blue counts, so blended edge pixels are left
            // out.
            count += (image.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu ? 1 : 0;
        }
    }
    return count;
}

TEST_F(WindowTest, HoldingTheButtonOnTheBedLabelsItUntilTheRelease) {
    QTest::mouseMove(form->Image1, QPoint(250, 120));
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(250, 120));
    Settle();
    EXPECT_GT(BluePixels(Picture()), 40);
    EXPECT_EQ(form->StatusPanelText(2), QStringLiteral("50"));

    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(250, 120));
    Settle();
    EXPECT_EQ(BluePixels(Picture()), 0);
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
    // The length in the panel outlasts the label.
    EXPECT_EQ(form->StatusPanelText(2), QStringLiteral("50"));
}

TEST_F(WindowTest, ClickOnTheBedSavesTheLabelledDrawing) {
    QTest::mouseMove(form->Image1, QPoint(150, 400));
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(150, 400));
    Settle();
    // Read after the release, when the picture on screen has already lost its label.
    const QImage saved(QStringLiteral("prglogo.bmp"), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_GT(BluePixels(saved), 40);
    EXPECT_EQ(BluePixels(Picture()), 0);
}

TEST_F(WindowTest, ReleaseAfterASlopeChangeRestoresTheDiagram) {
    form->TrackBar1->DragTo(15);
    Settle();
    QTest::mouseMove(form->Image1, QPoint(150, 400));
    QTest::mousePress(form->Image1, Qt::RightButton, {}, QPoint(150, 400));
    QTest::mouseRelease(form->Image1, Qt::RightButton, {}, QPoint(150, 400));
    Settle();
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
}

}  // namespace
}  // namespace korvalen::testing

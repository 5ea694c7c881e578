// Where a window goes so that it hides as little as it can of what must stay in view.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

#include "ui/WindowPlacement.h"

namespace korvalen {
namespace {

struct CornerCase {
    std::string name;
    std::vector<QRect> avoid;
    QPoint expected;
};

void PrintTo(const CornerCase& c, std::ostream* out) {
    *out << c.name;
}

class CornerChoice : public ::testing::TestWithParam<CornerCase> {};

// A 1366 x 768 screen below a 30-pixel panel, and a window of 500 x 400 with its frame.
const QRect kScreen(0, 30, 1366, 738);
const QSize kFrame(500, 400);
const QPoint kTopRight(866, 30);
const QPoint kBottomRight(866, 368);
const QPoint kTopLeft(0, 30);
const QPoint kBottomLeft(0, 368);

TEST_P(CornerChoice, TakesTheCornerThatCoversLeast) {
    EXPECT_EQ(LeastCoveringCorner(kScreen, kFrame, GetParam().avoid), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Laptop, CornerChoice,
    ::testing::Values(
        CornerCase{"NothingToAvoidTopRight", {}, kTopRight},
        CornerCase{"BlockInTheMiddleTiesKeepTopRight", {QRect(433, 200, 500, 400)}, kTopRight},
        CornerCase{"BlockToTheRight", {QRect(600, 100, 700, 600)}, kTopLeft},
        CornerCase{"BlockAtTheTopRight", {QRect(700, 30, 666, 300)}, kBottomRight},
        CornerCase{"BlockAtTheTopAndTheBottomRight",
                   {QRect(0, 30, 1366, 300), QRect(866, 368, 500, 400)},
                   kBottomLeft},
        CornerCase{"BlockAtTheTop", {QRect(0, 30, 1366, 300)}, kBottomRight},
        // The bed counts beside the block: the corner over a part of the block without the
        // bed wins over one with the bed, even when it covers more of the block.
        CornerCase{"BedAtTheLeftOfTheBlock",
                   {QRect(300, 150, 800, 600), QRect(300, 300, 250, 100)},
                   kTopRight},
        CornerCase{"BedAtTheRightOfTheBlock",
                   {QRect(300, 150, 800, 600), QRect(850, 300, 250, 100)},
                   kTopLeft}),
    [](const auto& param_info) { return param_info.param.name; });

TEST(CornerChoice, AWindowLargerThanTheScreenKeepsItsTopLeftOnIt) {
    EXPECT_EQ(LeastCoveringCorner(kScreen, QSize(2000, 1000), {}), kScreen.topLeft());
}

}  // namespace
}  // namespace korvalen

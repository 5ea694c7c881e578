#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DiagramFixture.h"
#include "geometry/BlockEdges.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "support/DirectionPrinter.h"

namespace korvalen {

inline void PrintTo(const BlockEdge& edge, std::ostream* out) {
    *out << (edge.Hidden ? "dotted" : "solid");
    for (const TPoint& p : edge.Points) {
        *out << ' ' << p;
    }
}

namespace {

using enum Direction;

BlockEdge Solid(std::vector<TPoint> points) {
    return {std::move(points), false};
}
BlockEdge Dotted(std::vector<TPoint> points) {
    return {std::move(points), true};
}

// While the ground surface's front edge ends on a side edge of the front face, the block has
// all its edges, drawn as they always were: the verticals at corners 0, 1 and 2, the hidden
// bottom-back and bottom-left edges as one dotted stroke, the hidden back-left vertical, and
// the visible bottom edges as one stroke.
class WholeBlockTest : public ::testing::TestWithParam<Direction> {};

TEST_P(WholeBlockTest, KeepsEveryEdgeUpTo41Degrees) {
    DiagramState d;
    for (std::int32_t slope = 0; slope <= 41; ++slope) {
        BuildDiagram(d, {.Slope = slope, .SlopeDirection = GetParam()});
        const FacePolygon& s = d.SurfacePlane;
        const FacePolygon& b = d.BasePlane;
        std::vector<BlockEdge> side;
        for (std::size_t i = 0; i < 3; ++i) {
            side.push_back(Solid({s[i], b[i]}));
        }
        side.push_back(Dotted({b[2], b[3], b[0]}));
        side.push_back(Dotted({s[3], b[3]}));
        const BlockOutline outline = BuildBlockOutline(d);
        EXPECT_EQ(outline.SideLines, side) << "slope " << slope;
        EXPECT_EQ(outline.BottomEdges, std::vector{Solid({b[0], b[1], b[2]})}) << "slope " << slope;
    }
}

INSTANTIATE_TEST_SUITE_P(BothDirections, WholeBlockTest, ::testing::Values(West, East),
                         [](const auto& param_info) {
                             return std::string(param_info.param == West ? "Left" : "Right");
                         });

// At 42 degrees the ground surface ends on the bottom corner of the front face: the two
// verticals there have no length, and the bottom edge that runs back from that corner lies
// along the ground surface's outline, so none of them is drawn. Steeper slopes cut away the
// block's corner on the down-slope side, with the edges that meet there; at 90 degrees
// nothing is left but the ground surface.
struct CutCase {
    const char* Name;
    std::int32_t Slope;
    korvalen::Direction Direction;
    std::vector<BlockEdge> SideLines;
    std::vector<BlockEdge> BottomEdges;
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.Name;
}

class CutBlockTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutBlockTest, DrawsOnlyTheEdgesOfWhatIsLeft) {
    DiagramState d;
    const CutCase& c = GetParam();
    BuildDiagram(d, {.Slope = c.Slope, .SlopeDirection = c.Direction});
    const BlockOutline outline = BuildBlockOutline(d);
    EXPECT_EQ(outline.SideLines, c.SideLines);
    EXPECT_EQ(outline.BottomEdges, c.BottomEdges);
}

// Where the ground slopes west by 27 degrees or more the block is seen from the west: it is
// drawn as the mirror image of the mirrored setting, whose edges the construction gives.
TEST(WestViewEdgesTest, AreTheMirroredSettingsEdges) {
    for (const std::int32_t slope : {27, 42, 43, 60, 90}) {
        DiagramState west;
        DiagramState east;
        BuildDiagram(west, {.Slope = slope, .SlopeDirection = West});
        BuildDiagram(east, {.Slope = slope, .SlopeDirection = East});
        EXPECT_EQ(BuildBlockOutline(west), BuildBlockOutline(east)) << slope;
    }
}

// In the 800 x 640 image: front face (50, 180) to (550, 630), back corners 200 right and 100
// up; at 60 degrees the ground surface's front edge ends on the bottom edge at X 310, at 43
// degrees at X 533. (A slope as steep to the west is seen from the west, below.)
INSTANTIATE_TEST_SUITE_P(
    SteepSlopes, CutBlockTest,
    ::testing::Values(
        CutCase{"Slope42Right",
                42,
                East,
                {Solid({{50, 180}, {50, 630}}), Dotted({{750, 530}, {250, 530}, {50, 630}}),
                 Dotted({{250, 80}, {250, 530}})},
                {Solid({{50, 630}, {550, 630}})}},
        CutCase{"Slope43Right",
                43,
                East,
                {Solid({{50, 180}, {50, 630}}), Dotted({{733, 530}, {250, 530}, {50, 630}}),
                 Dotted({{250, 80}, {250, 530}})},
                {Solid({{50, 630}, {533, 630}})}},
        CutCase{"Slope60Right",
                60,
                East,
                {Solid({{50, 180}, {50, 630}}), Dotted({{510, 530}, {250, 530}, {50, 630}}),
                 Dotted({{250, 80}, {250, 530}})},
                {Solid({{50, 630}, {310, 630}})}},
        CutCase{"Slope90RightLeavesOnlyTheGround", 90, East, {}, {}}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

}  // namespace
}  // namespace korvalen

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "DiagramFixture.h"
#include "geometry/BedConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/NumberText.h"

namespace korvalen {
namespace {

constexpr FacePolygon NoFace{};

// One setting in the 800 x 640 image and what the construction must give; unset fields
// are not checked.
struct BedCase {
    const char* Name = "";
    Setting Settings{};
    std::optional<LineSeg> Lower = std::nullopt;
    std::optional<LineSeg> Upper = std::nullopt;
    std::optional<TPoint> Top0 = std::nullopt;
    std::optional<TPoint> Top3 = std::nullopt;
    std::optional<FacePolygon> Top = std::nullopt;
    std::optional<FacePolygon> Front = std::nullopt;
    std::optional<FacePolygon> Side = std::nullopt;
    std::optional<std::string> Width = std::nullopt;  // the outcrop width, two-decimal text
};

void PrintTo(const BedCase& c, std::ostream* out) {
    *out << c.Name;
}

class BedConstructionTest : public ::testing::TestWithParam<BedCase> {};

TEST_P(BedConstructionTest, BuildsContactsFacesAndWidth) {
    const BedCase& c = GetParam();
    BuildDiagram(c.Settings);
    const DiagramState& d = Diagram;
    if (c.Lower) {
        EXPECT_EQ(d.LowerContact, *c.Lower);
    }
    if (c.Upper) {
        EXPECT_EQ(d.UpperContact, *c.Upper);
    }
    if (c.Top0) {
        EXPECT_EQ(d.BedTop[0], *c.Top0);
    }
    if (c.Top3) {
        EXPECT_EQ(d.BedTop[3], *c.Top3);
    }
    if (c.Top) {
        EXPECT_EQ(d.BedTop, *c.Top);
    }
    if (c.Front) {
        EXPECT_EQ(d.BedFront, *c.Front);
    }
    if (c.Side) {
        EXPECT_EQ(d.BedSide, *c.Side);
    }
    if (c.Width) {
        EXPECT_EQ(FormatTwoDecimals(d.OutcropWidth), *c.Width) << d.OutcropWidth;
    }
}

std::string CaseName(const ::testing::TestParamInfo<BedCase>& info) {
    return info.param.Name;
}

FacePolygon Face(TPoint a, TPoint b, TPoint c, TPoint d, TPoint e, TPoint f = {0, 0}) {
    return {{a, b, c, d, e, f}};
}

INSTANTIATE_TEST_SUITE_P(
    LevelGround, BedConstructionTest,
    ::testing::Values(
        BedCase{.Name = "Dip90Right",
                .Settings = {.Dip = 90, .DipDirection = 'R'},
                .Lower = LineSeg{121, 180, 121, 630},
                .Upper = LineSeg{171, 180, 171, 630},
                .Top = Face({121, 180}, {321, 80}, {371, 80}, {171, 180}, {121, 180}),
                .Front = Face({121, 180}, {171, 180}, {171, 630}, {121, 630}, {121, 180}),
                .Side = NoFace,
                .Width = "50.00"},
        BedCase{.Name = "Dip90Left",
                .Settings = {.Dip = 90, .DipDirection = 'L'},
                .Lower = LineSeg{479, 180, 479, 630},
                .Upper = LineSeg{429, 180, 429, 630},
                .Top0 = TPoint{479, 180},
                .Top3 = TPoint{429, 180},
                .Front = Face({479, 180}, {429, 180}, {429, 630}, {479, 630}, {479, 180}),
                .Side = NoFace,
                .Width = "50.00"},
        BedCase{.Name = "Dip60Right",
                .Settings = {.Dip = 60, .DipDirection = 'R'},
                .Front = Face({121, 180}, {178, 180}, {438, 630}, {381, 630}, {121, 180}),
                .Side = NoFace},
        BedCase{.Name = "Dip45Right",
                .Settings = {.Dip = 45, .DipDirection = 'R'},
                .Lower = LineSeg{121, 180, 439, 498},
                .Upper = LineSeg{156, 145, 474, 463},
                .Top0 = TPoint{121, 180},
                .Top3 = TPoint{191, 180},
                .Front = Face({121, 180}, {191, 180}, {550, 539}, {550, 609}, {121, 180}),
                .Side = Face({550, 539}, {750, 439}, {750, 509}, {550, 609}, {550, 539}),
                .Width = "70.00"},
        BedCase{.Name = "Dip45Left",
                .Settings = {.Dip = 45, .DipDirection = 'L'},
                .Front = Face({479, 180}, {409, 180}, {50, 539}, {50, 609}, {479, 180}),
                .Side = NoFace},
        BedCase{
            .Name = "Dip47RightInsertsBottomRightCorner",
            .Settings = {.Dip = 47, .DipDirection = 'R'},
            .Top3 = TPoint{190, 180},
            .Front = Face({121, 180}, {190, 180}, {550, 566}, {550, 630}, {541, 630}, {121, 180}),
            .Side = Face({550, 566}, {750, 466}, {750, 530}, {550, 630}, {550, 566}),
            .Width = "69.00"},
        BedCase{.Name = "Dip47LeftInsertsBottomLeftCorner",
                .Settings = {.Dip = 47, .DipDirection = 'L'},
                .Front = Face({479, 180}, {410, 180}, {50, 566}, {50, 630}, {59, 630}, {479, 180}),
                .Side = NoFace},
        BedCase{.Name = "Dip1RightUpperContactClampedRight",
                .Settings = {.Dip = 1, .DipDirection = 'R'},
                .Upper = LineSeg{122, 130, 572, 138},
                .Top = Face({126, 180}, {326, 80}, {750, 80}, {550, 180}, {126, 180}),
                .Front = Face({126, 180}, {550, 180}, {550, 180}, {550, 188}, {126, 180}),
                .Side = Face({550, 180}, {750, 80}, {750, 88}, {550, 188}, {550, 180}),
                .Width = "424.00"},
        BedCase{.Name = "Dip0Right",
                .Settings = {.Dip = 0, .DipDirection = 'R'},
                .Lower = LineSeg{121, 180, 571, 180},
                .Upper = LineSeg{121, 130, 571, 130},
                .Top = Face({50, 180}, {250, 80}, {750, 80}, {550, 180}, {50, 180}),
                .Front = Face({50, 180}, {550, 180}, {550, 180}, {550, 180}, {50, 180}),
                .Side = Face({550, 180}, {750, 80}, {750, 80}, {550, 180}, {550, 180}),
                .Width = "500.00"},
        BedCase{.Name = "Dip0Left",
                .Settings = {.Dip = 0, .DipDirection = 'L'},
                .Top = Face({50, 180}, {250, 80}, {750, 80}, {550, 180}, {50, 180}),
                .Front = Face({50, 180}, {550, 180}, {550, 180}, {550, 182}, {50, 180}),
                .Side = NoFace,
                .Width = "500.00"},
        BedCase{
            .Name = "Dip7Right", .Settings = {.Dip = 7, .DipDirection = 'R'}, .Width = "411.00"},
        BedCase{.Name = "Dip7Left", .Settings = {.Dip = 7, .DipDirection = 'L'}, .Width = "413.00"},
        BedCase{
            .Name = "Dip10Right", .Settings = {.Dip = 10, .DipDirection = 'R'}, .Width = "287.00"},
        BedCase{
            .Name = "Dip10Left", .Settings = {.Dip = 10, .DipDirection = 'L'}, .Width = "288.00"},
        BedCase{.Name = "ZeroThicknessMakesContactsCoincide",
                .Settings = {.Dip = 90, .Thickness = 0},
                .Top0 = TPoint{121, 180},
                .Top3 = TPoint{121, 180},
                .Width = "0.00"},
        BedCase{.Name = "ZeroThicknessAt45",
                .Settings = {.Dip = 45, .Thickness = 0},
                .Top3 = TPoint{121, 180},
                .Width = "0.00"},
        BedCase{.Name = "NegativeThicknessPutsUpperContactBelow",
                .Settings = {.Dip = 45, .DipDirection = 'R', .Thickness = -50},
                .Upper = LineSeg{86, 215, 404, 533},
                .Top3 = TPoint{51, 180},
                .Width = "70.00"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    SlopingGround, BedConstructionTest,
    ::testing::Values(
        BedCase{.Name = "Slope20Dip45BothRight",
                .Settings = {.Slope = 20, .SlopeDirection = 'R', .Dip = 45, .DipDirection = 'R'},
                .Top0 = TPoint{162, 221},
                .Top3 = TPoint{272, 261},
                .Width = "117.05"},
        BedCase{.Name = "Slope20Dip45BothLeft",
                .Settings = {.Slope = 20, .SlopeDirection = 'L', .Dip = 45, .DipDirection = 'L'},
                .Width = "117.05"},
        BedCase{.Name = "Slope20RightDip45Left",
                .Settings = {.Slope = 20, .SlopeDirection = 'R', .Dip = 45, .DipDirection = 'L'},
                .Width = "55.03"},
        BedCase{.Name = "Slope20LeftDip45Right",
                .Settings = {.Slope = 20, .SlopeDirection = 'L', .Dip = 45, .DipDirection = 'R'},
                .Width = "55.03"},
        BedCase{.Name = "Slope45Dip45BothRightClampedToOneCorner",
                .Settings = {.Slope = 45, .SlopeDirection = 'R', .Dip = 45, .DipDirection = 'R'},
                .Top0 = TPoint{500, 630},
                .Top3 = TPoint{500, 630},
                .Width = "0.00"},
        // At 42 degrees the ground surface ends exactly on the bottom-right corner, so the
        // right edge has no length; the upper contact held at that corner still ends there.
        BedCase{
            .Name = "Slope42Dip47BothRightUpperContactHeldAtBottomCorner",
            .Settings = {.Slope = 42, .SlopeDirection = 'R', .Dip = 47, .DipDirection = 'R'},
            .Top = Face({493, 579}, {693, 479}, {750, 530}, {550, 630}, {493, 579}),
            .Front = Face({493, 579}, {550, 630}, {550, 630}, {550, 630}, {540, 630}, {493, 579}),
            .Side = Face({550, 630}, {750, 530}, {750, 530}, {550, 630}, {550, 630})},
        BedCase{
            .Name = "Slope60Dip70BothRightComparesWithSurfaceCorner",
            .Settings = {.Slope = 60, .SlopeDirection = 'R', .Dip = 70, .DipDirection = 'R'},
            .Front = Face({242, 512}, {310, 630}, {310, 630}, {550, 630}, {285, 630}, {242, 512}),
            .Side = Face({310, 630}, {510, 530}, {750, 530}, {550, 630}, {310, 630})}),
    CaseName);

// A contact meeting the front edge's line left of the ground surface is held at its left
// end, the mirror of the hold at the right end.
INSTANTIATE_TEST_SUITE_P(
    LeftEndHold, BedConstructionTest,
    ::testing::Values(
        // Not the exact mirror of dip 1 to the right (126, width 424): the nudged start of
        // the horizontal front edge lies at its left end, which moves the lower contact's
        // meeting point by a few pixels.
        BedCase{.Name = "Dip1LeftUpperContactClampedLeft",
                .Settings = {.Dip = 1, .DipDirection = 'L'},
                .Top = Face({478, 180}, {678, 80}, {250, 80}, {50, 180}, {478, 180}),
                .Front = Face({478, 180}, {50, 180}, {50, 180}, {50, 188}, {478, 180}),
                .Side = NoFace,
                .Width = "428.00"},
        BedCase{.Name = "Dip6LeftStillClamped",
                .Settings = {.Dip = 6, .DipDirection = 'L'},
                .Top3 = TPoint{50, 180}}),
    CaseName);

// Both contacts held at the same end of the ground surface: the bed lies above the ground
// across the whole block and has no section.
INSTANTIATE_TEST_SUITE_P(
    BedAboveGround, BedConstructionTest,
    ::testing::Values(
        BedCase{.Name = "Slope45Dip45BothRight",
                .Settings = {.Slope = 45, .SlopeDirection = 'R', .Dip = 45, .DipDirection = 'R'},
                .Top = Face({500, 630}, {700, 530}, {700, 530}, {500, 630}, {500, 630}),
                .Front = Face({500, 630}, {500, 630}, {500, 630}, {500, 630}, {500, 630}),
                .Side = NoFace,
                .Width = "0.00"},
        BedCase{.Name = "Slope20Dip10BothLeft",
                .Settings = {.Slope = 20, .SlopeDirection = 'L', .Dip = 10, .DipDirection = 'L'},
                .Top = Face({550, 180}, {750, 80}, {750, 80}, {550, 180}, {550, 180}),
                .Front = Face({550, 180}, {550, 180}, {550, 180}, {550, 180}, {550, 180}),
                .Side = NoFace,
                .Width = "0.00"},
        BedCase{.Name = "Slope20Dip10BothRight",
                .Settings = {.Slope = 20, .SlopeDirection = 'R', .Dip = 10, .DipDirection = 'R'},
                .Top = Face({50, 180}, {250, 80}, {250, 80}, {50, 180}, {50, 180}),
                .Front = Face({50, 180}, {50, 180}, {50, 180}, {50, 180}, {50, 180}),
                .Side = NoFace,
                .Width = "0.00"},
        BedCase{.Name = "Slope30Dip20BothRight",
                .Settings = {.Slope = 30, .SlopeDirection = 'R', .Dip = 20, .DipDirection = 'R'},
                .Front = Face({50, 180}, {50, 180}, {50, 180}, {50, 180}, {50, 180}),
                .Side = NoFace,
                .Width = "0.00"},
        BedCase{.Name = "Slope90RightDip45Right",
                .Settings = {.Slope = 90, .SlopeDirection = 'R', .Dip = 45, .DipDirection = 'R'},
                .Front = Face({50, 180}, {50, 180}, {50, 180}, {50, 180}, {50, 180}),
                .Side = NoFace,
                .Width = "0.00"},
        BedCase{.Name = "Slope90LeftDip90Left",
                .Settings = {.Slope = 90, .SlopeDirection = 'L', .Dip = 90, .DipDirection = 'L'},
                .Front = Face({550, 630}, {550, 630}, {550, 630}, {550, 630}, {550, 630}),
                .Side = NoFace,
                .Width = "0.00"}),
    CaseName);

TEST(FrontBedPolyTest, ArgumentDoesNotChangeTheSection) {
    for (const std::int32_t dip : {0, 1, 45, 47, 90}) {
        BuildDiagram({.Dip = dip});
        const FacePolygon built = Diagram.BedFront;
        for (const std::int32_t argument : {-2147483647 - 1, -90, 0, 13, 90, 2147483647}) {
            CalculateFrontBedPoly(argument);
            EXPECT_EQ(Diagram.BedFront, built) << dip << " / " << argument;
        }
    }
}

TEST(LowerContactStartTest, OneSeventhInFromTheCornerOppositeTheDip) {
    BuildDiagram({.DipDirection = 'R'}, 1024, 700);
    EXPECT_EQ(Diagram.LowerContact.X1, 162 + 71);
    EXPECT_EQ(Diagram.LowerContact.Y1, 240);
    Diagram.DipDirection = 'L';
    PlaceLowerContactStart();
    EXPECT_EQ(Diagram.LowerContact.X1, 662 - 71);
    EXPECT_EQ(Diagram.LowerContact.Y1, 240);
}

TEST(BedExtremeThicknessTest, ThicknessAtTheRangeLimitsSaturates) {
    BuildDiagram({.Dip = 0, .Thickness = -2147483647 - 1});
    EXPECT_EQ(Diagram.UpperContact.Y1, 2147483647);
    BuildDiagram({.Dip = 90, .Thickness = 2147483647});
    EXPECT_EQ(Diagram.UpperContact.X1, 2147483647);
    EXPECT_EQ(Diagram.BedTop[3], Diagram.SurfacePlane[1]);
}

}  // namespace
}  // namespace korvalen

namespace korvalen {
namespace {

// The block drawn in a narrower image is the same figure moved left: the bed's faces must
// move with it, also when the block starts left of the image's first column.
TEST(NarrowImageTest, FacesMoveWithTheBlock) {
    for (const Setting setting :
         {Setting{}, Setting{0, 'R', 60, 'R', 50}, Setting{0, 'R', 47, 'L', 50},
          Setting{20, 'R', 45, 'R', 50}, Setting{30, 'L', 80, 'R', 50}}) {
        BuildDiagram(setting, 800, 640);
        const DiagramState wide = Diagram;
        BuildDiagram(setting, 500, 640);
        const std::int32_t shift = wide.FrontTopLeft.X - Diagram.FrontTopLeft.X;
        ASSERT_EQ(shift, 150);
        ASSERT_LT(Diagram.FrontTopLeft.X, 0);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(Diagram.BedFront[i].X + shift, wide.BedFront[i].X) << "entry " << i;
            EXPECT_EQ(Diagram.BedFront[i].Y, wide.BedFront[i].Y) << "entry " << i;
        }
        EXPECT_EQ(Diagram.OutcropWidth, wide.OutcropWidth);
    }
}

}  // namespace
}  // namespace korvalen

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "DiagramFixture.h"
#include "geometry/BedConstruction.h"
#include "geometry/DiagramState.h"
#include "geometry/Direction.h"
#include "geometry/NumberText.h"
#include "geometry/Primitives.h"

namespace korvalen {
namespace {

using enum Direction;

// All points are zero; this is what a face must hold when the bed does not reach it.
constexpr FacePolygon NoFace{};

// One setting in the 800 x 640 image and what the construction must give; unset fields
// are not checked.
struct BedCase {
    const char* Name = "";
    // Designated initializers must follow the order of declaration, here as in Setting. Fields a
    // row leaves out keep Setting's defaults, and the expected values rely on them: Dip90Right
    // gives no thickness and expects a width of 50, and the SlopingGround rows build on the same
    // 50.
    Setting Settings{};
    std::optional<LineSeg> Lower = std::nullopt;
    std::optional<LineSeg> Upper = std::nullopt;
    // Entry 0 of the ground polygon is where the lower contact meets the ground's front edge and
    // entry 3 is where the upper one does. The outcrop width is the distance between them: (162,
    // 221) and (272, 261) are 110 and 40 apart, which gives 117.05.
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
    DiagramState d;
    const BedCase& c = GetParam();
    BuildDiagram(d, c.Settings);
    if (SeenFromWest(c.Settings.Slope, c.Settings.SlopeDirection)) {
        // The mirror image of the mirrored setting's picture: the same construction.
        DiagramState drawn;
        BuildDiagram(drawn, AsDrawn(c.Settings));
        EXPECT_EQ(d.LowerContact, drawn.LowerContact);
        EXPECT_EQ(d.UpperContact, drawn.UpperContact);
        EXPECT_EQ(d.BedTop, drawn.BedTop);
        EXPECT_EQ(d.BedFront, drawn.BedFront);
        EXPECT_EQ(d.BedSide, drawn.BedSide);
        EXPECT_EQ(d.OutcropWidth, drawn.OutcropWidth);
    }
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

// GoogleTest accepts only letters, digits and underscores in these names and refuses empty or
// duplicate ones, so each row needs a unique Name of that form.
std::string CaseName(const ::testing::TestParamInfo<BedCase>& info) {
    return info.param.Name;
}

// A four-cornered face repeats its first point as the fifth and leaves the sixth at (0, 0). A
// five-cornered one uses all six entries, with the closing point last. That happens at dip 47 to
// the right, where the upper contact leaves through the side at (550, 566) and the lower one
// through the bottom at (541, 630), so the corner (550, 630) has to be inserted between them.
FacePolygon Face(TPoint a, TPoint b, TPoint c, TPoint d, TPoint e, TPoint f = {0, 0}) {
    return {{a, b, c, d, e, f}};
}

INSTANTIATE_TEST_SUITE_P(
    LevelGround, BedConstructionTest,
    ::testing::Values(
        BedCase{.Name = "Dip90Right",
                .Settings = {.Dip = 90, .DipDirection = East},
                .Lower = LineSeg{121, 180, 121, 630},
                .Upper = LineSeg{171, 180, 171, 630},
                .Top = Face({121, 180}, {321, 80}, {371, 80}, {171, 180}, {121, 180}),
                .Front = Face({121, 180}, {171, 180}, {171, 630}, {121, 630}, {121, 180}),
                .Side = NoFace,
                .Width = "50.00"},
        BedCase{.Name = "Dip90Left",
                .Settings = {.Dip = 90, .DipDirection = West},
                .Lower = LineSeg{479, 180, 479, 630},
                .Upper = LineSeg{429, 180, 429, 630},
                .Top0 = TPoint{479, 180},
                .Top3 = TPoint{429, 180},
                .Front = Face({479, 180}, {429, 180}, {429, 630}, {479, 630}, {479, 180}),
                .Side = NoFace,
                .Width = "50.00"},
        BedCase{.Name = "Dip60Right",
                .Settings = {.Dip = 60, .DipDirection = East},
                .Front = Face({121, 180}, {178, 180}, {438, 630}, {381, 630}, {121, 180}),
                .Side = NoFace},
        BedCase{.Name = "Dip45Right",
                .Settings = {.Dip = 45, .DipDirection = East},
                .Lower = LineSeg{121, 180, 439, 498},
                .Upper = LineSeg{156, 145, 474, 463},
                .Top0 = TPoint{121, 180},
                .Top3 = TPoint{191, 180},
                .Front = Face({121, 180}, {191, 180}, {550, 539}, {550, 609}, {121, 180}),
                .Side = Face({550, 539}, {750, 439}, {750, 509}, {550, 609}, {550, 539}),
                .Width = "70.00"},
        BedCase{.Name = "Dip45Left",
                .Settings = {.Dip = 45, .DipDirection = West},
                .Front = Face({479, 180}, {409, 180}, {50, 539}, {50, 609}, {479, 180}),
                .Side = NoFace},
        BedCase{
            .Name = "Dip47RightInsertsBottomRightCorner",
            .Settings = {.Dip = 47, .DipDirection = East},
            .Top3 = TPoint{190, 180},
            .Front = Face({121, 180}, {190, 180}, {550, 566}, {550, 630}, {541, 630}, {121, 180}),
            .Side = Face({550, 566}, {750, 466}, {750, 530}, {550, 630}, {550, 566}),
            .Width = "69.00"},
        BedCase{.Name = "Dip47LeftInsertsBottomLeftCorner",
                .Settings = {.Dip = 47, .DipDirection = West},
                .Front = Face({479, 180}, {410, 180}, {50, 566}, {50, 630}, {59, 630}, {479, 180}),
                .Side = NoFace},
        BedCase{
            .Name = "Dip7Right", .Settings = {.Dip = 7, .DipDirection = East}, .Width = "411.00"},
        BedCase{
            .Name = "Dip7Left", .Settings = {.Dip = 7, .DipDirection = West}, .Width = "413.00"},
        BedCase{
            .Name = "Dip10Right", .Settings = {.Dip = 10, .DipDirection = East}, .Width = "287.00"},
        BedCase{
            .Name = "Dip10Left", .Settings = {.Dip = 10, .DipDirection = West}, .Width = "288.00"},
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
                .Settings = {.Dip = 45, .DipDirection = East, .Thickness = -50},
                .Upper = LineSeg{86, 215, 404, 533},
                .Top3 = TPoint{51, 180},
                .Width = "70.00"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    SlopingGround, BedConstructionTest,
    ::testing::Values(
        BedCase{.Name = "Slope20Dip45BothRight",
                .Settings = {.Slope = 20, .SlopeDirection = East, .Dip = 45, .DipDirection = East},
                .Top0 = TPoint{162, 221},
                .Top3 = TPoint{272, 261},
                .Width = "117.05"},
        BedCase{.Name = "Slope20Dip45BothLeft",
                .Settings = {.Slope = 20, .SlopeDirection = West, .Dip = 45, .DipDirection = West},
                .Width = "117.05"},
        BedCase{.Name = "Slope20RightDip45Left",
                .Settings = {.Slope = 20, .SlopeDirection = East, .Dip = 45, .DipDirection = West},
                .Width = "55.03"},
        BedCase{.Name = "Slope20LeftDip45Right",
                .Settings = {.Slope = 20, .SlopeDirection = West, .Dip = 45, .DipDirection = East},
                .Width = "55.03"}),
    CaseName);

// Where the construction from the top edge does not show the whole outcrop (a contact held at
// an end of the ground surface's front edge, a horizontal bed above sloping ground), the bed
// is placed again with the middle of its outcrop at the middle of the edge: an outcrop that
// fits shows whole, a wider one covers the whole ground surface with the section between the
// ground and the contact beneath it, and a bed parallel to the ground forms the surface with
// its lower contact the thickness beneath it.
INSTANTIATE_TEST_SUITE_P(
    PlacedAgain, BedConstructionTest,
    ::testing::Values(
        BedCase{.Name = "Dip1RightCoversTheEdge",
                .Settings = {.Dip = 1, .DipDirection = East},
                .Top = Face({50, 180}, {250, 80}, {750, 80}, {550, 180}, {50, 180}),
                .Front = Face({50, 201}, {50, 180}, {550, 180}, {550, 210}, {50, 201}),
                .Side = Face({550, 180}, {750, 80}, {750, 110}, {550, 210}, {550, 180}),
                .Width = "500.00"},
        BedCase{.Name = "Dip6LeftFitsFromTheMiddle",
                .Settings = {.Dip = 6, .DipDirection = West},
                .Top = Face({539, 180}, {739, 80}, {261, 80}, {61, 180}, {539, 180}),
                .Front = Face({539, 180}, {61, 180}, {50, 181}, {50, 231}, {539, 180}),
                .Side = NoFace,
                .Width = "478.00"},
        BedCase{.Name = "Dip0OnLevelGroundFormsTheSurface",
                .Settings = {.Dip = 0, .DipDirection = West},
                .Lower = LineSeg{50, 230, 550, 230},
                .Upper = LineSeg{50, 180, 550, 180},
                .Top = Face({50, 180}, {250, 80}, {750, 80}, {550, 180}, {50, 180}),
                .Front = Face({50, 230}, {50, 180}, {550, 180}, {550, 230}, {50, 230}),
                .Side = Face({550, 180}, {750, 80}, {750, 130}, {550, 230}, {550, 180}),
                .Width = "500.00"},
        BedCase{.Name = "Slope45Dip45BothRightFormsTheSurface",
                .Settings = {.Slope = 45, .SlopeDirection = East, .Dip = 45, .DipDirection = East},
                .Lower = LineSeg{15, 215, 465, 665},
                .Top = Face({50, 180}, {250, 80}, {700, 530}, {500, 630}, {50, 180}),
                .Front = Face({50, 250}, {50, 180}, {500, 630}, {430, 630}, {50, 250}),
                .Side = NoFace,
                .Width = "636.40"},
        BedCase{.Name = "Slope45Dip45BothLeftSeenFromTheWest",
                .Settings = {.Slope = 45, .SlopeDirection = West, .Dip = 45, .DipDirection = West}},
        BedCase{.Name = "Slope90LeftDip90LeftSeenFromTheWest",
                .Settings = {.Slope = 90, .SlopeDirection = West, .Dip = 90, .DipDirection = West}},
        BedCase{.Name = "Slope42Dip47BothRight",
                .Settings = {.Slope = 42, .SlopeDirection = East, .Dip = 47, .DipDirection = East},
                .Top = Face({87, 213}, {287, 113}, {713, 497}, {513, 597}, {87, 213}),
                .Front = Face({87, 213}, {513, 597}, {544, 630}, {476, 630}, {87, 213}),
                .Side = NoFace,
                .Width = "573.53"},
        BedCase{.Name = "Slope60Dip70BothRight",
                .Settings = {.Slope = 60, .SlopeDirection = East, .Dip = 70, .DipDirection = East},
                .Top = Face({108, 280}, {308, 180}, {452, 430}, {252, 530}, {108, 280}),
                .Front = Face({108, 280}, {252, 530}, {288, 630}, {235, 630}, {108, 280}),
                .Side = NoFace,
                .Width = "288.51"},
        BedCase{.Name = "Slope60Dip30BothRightRunsUpTheDip",
                .Settings = {.Slope = 60, .SlopeDirection = East, .Dip = 30, .DipDirection = East},
                .Top = Face({205, 448}, {405, 348}, {355, 262}, {155, 362}, {205, 448}),
                .Front = Face({205, 448}, {155, 362}, {50, 301}, {50, 359}, {205, 448}),
                .Side = NoFace,
                .Width = "99.48"},
        BedCase{.Name = "Slope45Dip20BothLeftSeenFromTheWest",
                .Settings = {.Slope = 45, .SlopeDirection = West, .Dip = 20, .DipDirection = West}},
        BedCase{.Name = "Slope30Dip0HorizontalBedRunsLevelIntoTheBlock",
                .Settings = {.Slope = 30, .SlopeDirection = East, .Dip = 0, .DipDirection = East},
                .Top = Face({343, 350}, {543, 250}, {457, 199}, {257, 299}, {343, 350}),
                .Front = Face({343, 350}, {257, 299}, {50, 299}, {50, 350}, {343, 350}),
                .Side = NoFace,
                .Width = "99.98"},
        BedCase{.Name = "Slope70LeftDip90RightSeenFromTheWest",
                .Settings = {.Slope = 70, .SlopeDirection = West, .Dip = 90, .DipDirection = East}},
        BedCase{.Name = "Slope90Dip45BothRightOnlyOutcrops",
                .Settings = {.Slope = 90, .SlopeDirection = East, .Dip = 45, .DipDirection = East},
                .Top = Face({50, 440}, {250, 340}, {250, 270}, {50, 370}, {50, 440}),
                .Front = Face({50, 440}, {50, 370}, {50, 370}, {50, 440}, {50, 440}),
                .Side = NoFace,
                .Width = "70.00"}),
    CaseName);

// Settings whose bed used to be shown nowhere: the re-placed bed's outcrop has its middle at the
// middle of the ground surface's front edge, it has a section of some area, and its outcrop width
// follows the relation the program teaches, to within the whole-pixel placing of the contacts
// (about a pixel each, magnified by 1 / sin of the angle between bed and ground).
struct MissedBed {
    const char* Name;
    // Bed and ground must not be parallel here, because the test divides by the sine of the angle
    // between them. The thickness must be positive and the outcrop must fit on the ground's front
    // edge, or the width would no longer be thickness / sine.
    Setting Settings;
};

void PrintTo(const MissedBed& missed, std::ostream* out) {
    *out << missed.Name;
}

// Shoelace formula, left doubled. Five entries suffice for both kinds of face: with four corners
// the fifth entry repeats the first and adds nothing, and with five corners the modulo closes the
// outline from entry 4 to entry 0. Converting to double before multiplying keeps large coordinates
// from overflowing.
double TwiceArea(const FacePolygon& face) {
    double sum = 0.0;
    for (std::size_t i = 0; i < 5; ++i) {
        const TPoint a = face[i];
        const TPoint b = face[(i + 1) % 5];
        sum += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    return std::fabs(sum);
}

// Distance of a point from the unbounded line through a contact.
double FromLine(TPoint p, const LineSeg& line) {
    // The cross product divided by the line's length. For the contact (121, 180) to (439, 498) and
    // the point (191, 180) this is 318 * 70 / 449.7 = 49.5. A contact of zero length would give
    // NaN, which fails the comparisons in the test below.
    const double dx = line.X2 - line.X1;
    const double dy = line.Y2 - line.Y1;
    return std::fabs(dx * (p.Y - line.Y1) - dy * (p.X - line.X1)) / std::hypot(dx, dy);
}

class MissedBedTest : public ::testing::TestWithParam<MissedBed> {};

TEST_P(MissedBedTest, CrossesTheGroundAtItsMiddleWithTheTaughtWidth) {
    DiagramState d;
    BuildDiagram(d, GetParam().Settings);
    // Seen from the west, the construction is the mirrored setting's.
    const Setting s = AsDrawn(GetParam().Settings);
    const TPoint edgeMiddle = MidPoint(d.SurfacePlane[0], d.SurfacePlane[1]);
    const TPoint outcropMiddle = MidPoint(d.BedTop[0], d.BedTop[3]);
    EXPECT_LE(std::abs(outcropMiddle.X - edgeMiddle.X), 1);
    EXPECT_LE(std::abs(outcropMiddle.Y - edgeMiddle.Y), 1);
    EXPECT_GT(TwiceArea(d.BedFront), 100.0);
    EXPECT_GT(TwiceArea(d.BedTop), 100.0);
    const double between = s.SlopeDirection == s.DipDirection ? s.Dip - s.Slope : s.Dip + s.Slope;
    const double sine = std::fabs(std::sin(between * std::acos(-1.0) / 180.0));
    EXPECT_NEAR(d.OutcropWidth, s.Thickness / sine, 2.0 / sine);

    // The section is bounded by the two contacts, entries 0 and 3 on the lower one and 1 and
    // 2 on the upper one, so that the annotation's thickness line, drawn at right angles from
    // the middle of the upper contact's trace, ends on the lower contact.
    EXPECT_LE(FromLine(d.BedFront[0], d.LowerContact), 1.0);
    EXPECT_LE(FromLine(d.BedFront[3], d.LowerContact), 1.0);
    EXPECT_LE(FromLine(d.BedFront[1], d.UpperContact), 1.0);
    EXPECT_LE(FromLine(d.BedFront[2], d.UpperContact), 1.0);
    const TPoint middle = MidPoint(d.BedFront[1], d.BedFront[2]);
    const double across = (s.Dip + 90) * std::acos(-1.0) / 180.0;
    const double toward = s.DipDirection == East ? 1.0 : -1.0;
    const double footX = middle.X + toward * std::cos(across) * s.Thickness;
    const double footY = middle.Y + std::sin(across) * s.Thickness;
    const LineSeg lower = d.LowerContact;
    EXPECT_LE(std::fabs((lower.X2 - lower.X1) * (footY - lower.Y1) -
                        (lower.Y2 - lower.Y1) * (footX - lower.X1)) /
                  std::hypot(lower.X2 - lower.X1, lower.Y2 - lower.Y1),
              1.5);
}

INSTANTIATE_TEST_SUITE_P(
    UsedToShowNothing, MissedBedTest,
    ::testing::Values(
        MissedBed{"Slope40Dip30BothRight",
                  {.Slope = 40, .SlopeDirection = East, .Dip = 30, .DipDirection = East}},
        MissedBed{"Slope60Dip30BothRight",
                  {.Slope = 60, .SlopeDirection = East, .Dip = 30, .DipDirection = East}},
        MissedBed{"Slope45Dip20BothLeft",
                  {.Slope = 45, .SlopeDirection = West, .Dip = 20, .DipDirection = West}},
        MissedBed{"Slope70LeftDip90Right",
                  {.Slope = 70, .SlopeDirection = West, .Dip = 90, .DipDirection = East}},
        MissedBed{"Slope60Dip30BothRightThickness100",
                  {.Slope = 60,
                   .SlopeDirection = East,
                   .Dip = 30,
                   .DipDirection = East,
                   .Thickness = 100}}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

// Besides ignoring its argument, the function must be repeatable: it runs six times on one state,
// and each result must equal the section BuildDiagram made.
TEST(FrontBedPolyTest, ArgumentDoesNotChangeTheSection) {
    DiagramState d;
    for (const std::int32_t dip : {45, 47, 60, 90}) {
        BuildDiagram(d, {.Dip = dip});
        // This has to be a copy, since a reference would follow the recalculated face and compare
        // it with itself.
        const FacePolygon built = d.BedFront;
        for (const std::int32_t argument : {-2147483647 - 1, -90, 0, 13, 90, 2147483647}) {
            CalculateFrontBedPoly(d, argument);
            EXPECT_EQ(d.BedFront, built) << dip << " / " << argument;
        }
    }
}

TEST(LowerContactStartTest, OneSeventhInFromTheCornerOppositeTheDip) {
    DiagramState d;
    BuildDiagram(d, {.DipDirection = East}, 1024, 700);
    EXPECT_EQ(d.LowerContact.X1, 162 + 71);
    EXPECT_EQ(d.LowerContact.Y1, 240);
    d.DipDirection = West;
    PlaceLowerContactStart(d);
    EXPECT_EQ(d.LowerContact.X1, 662 - 71);
    EXPECT_EQ(d.LowerContact.Y1, 240);
}

TEST(BedExtremeThicknessTest, ThicknessAtTheRangeLimitsSaturates) {
    DiagramState d;
    // The upper contact lies the thickness above the lower one, so a thickness of -2147483648 puts
    // it that far below. Added to a row inside the image this exceeds 32 bits, and the result must
    // stop at the largest value and not wrap to a negative row.
    BuildDiagram(d, {.Dip = 0, .Thickness = -2147483647 - 1});
    EXPECT_EQ(d.UpperContact.Y1, 2147483647);
    // A bed far wider than the block covers the whole ground surface.
    BuildDiagram(d, {.Dip = 90, .Thickness = 2147483647});
    // Entry 3 is held at the far end of the ground's front edge, and entry 0 sits at the near end
    // and not at the usual seventh.
    EXPECT_EQ(d.BedTop[3], d.SurfacePlane[1]);
    EXPECT_EQ(d.BedTop[0], d.SurfacePlane[0]);
}

}  // namespace
}  // namespace korvalen

namespace korvalen {
namespace {

// The block drawn in a narrower image is the same figure moved left: the bed's faces must
// move with it, also when the block starts left of the image's first column.
TEST(NarrowImageTest, FacesMoveWithTheBlock) {
    DiagramState d;
    for (const Setting setting :
         {Setting{}, Setting{0, East, 60, East, 50}, Setting{0, East, 47, West, 50},
          Setting{20, East, 45, East, 50}, Setting{30, West, 80, East, 50}}) {
        BuildDiagram(d, setting, 800, 640);
        const DiagramState wide = d;
        BuildDiagram(d, setting, 500, 640);
        const std::int32_t shift = wide.FrontTopLeft.X - d.FrontTopLeft.X;
        ASSERT_EQ(shift, 150);
        ASSERT_LT(d.FrontTopLeft.X, 0);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(d.BedFront[i].X + shift, wide.BedFront[i].X) << "entry " << i;
            EXPECT_EQ(d.BedFront[i].Y, wide.BedFront[i].Y) << "entry " << i;
        }
        EXPECT_EQ(d.OutcropWidth, wide.OutcropWidth);
    }
}

}  // namespace
}  // namespace korvalen
